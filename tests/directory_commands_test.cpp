// Both commands from end to end: menu, folder dialog, panel, child process, message box.

#include "tests/support/desktop.h"
#include "tests/support/scratch.h"
#include "tests/support/tarnwick.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace support;

const Message success{L"Slick!", L"That seemed to work"};
const Message failure{L"Bummer!", L"No luck with that command"};

// In no single 8-bit code page.
const std::wstring foreignName = L"\u0141\u00F3d\u017A \u044F \u5DE5";

// Moves the Desktop folder while it lives, which is how a network path gets into Wine's tree.
class RedirectedDesktop {
public:
    explicit RedirectedDesktop(const std::wstring& path) { pointTo(path); }
    ~RedirectedDesktop() { pointTo(LR"(%USERPROFILE%\Desktop)"); }

private:
    static void pointTo(const std::wstring& path) {
        RegSetKeyValueW(HKEY_CURRENT_USER,
                        LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)",
                        L"Desktop", REG_EXPAND_SZ, path.c_str(),
                        (path.size() + 1) * sizeof(wchar_t));
    }
};

class Commands : public testing::Test {
protected:
    void waitForProbe() const {
        waitFor("the probe", [&] { return scratch.hasReport(); });
    }

    void expectNothingStarted() const {
        app.waitUntilIdle();
        EXPECT_TRUE(app.isPanelHidden());
        EXPECT_FALSE(scratch.hasReport());
    }

    void expectRefusal(const Words& phrases) const {
        const Message message = app.dismissMessage();
        EXPECT_EQ(message.title, L"Bummer!");
        for (const std::wstring& phrase : phrases)
            EXPECT_NE(message.text.find(phrase), std::wstring::npos) << message;
        expectNothingStarted();
    }

    void expectBlankWindow() const {
        EXPECT_TRUE(eventually([&] {
            const std::vector<DWORD> pixels = pixelsOf(app.window);
            return std::ranges::count(pixels, pixels.front()) == std::ssize(pixels);
        }));
    }

    // Away from where console windows open.
    void moveWindowAside() const {
        SetWindowPos(app.window, nullptr, 700, 600, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }

    bool areMenuItemsDisabled() const {
        const std::wstring menus = menusOf(app.window);
        return menus.find(L"Dropping-in (disabled)") != std::wstring::npos &&
               menus.find(L"For A Command (disabled)") != std::wstring::npos;
    }

    Scratch scratch;
    Tarnwick app;
};

TEST_F(Commands, DropInOpensTheRealInterpreterInTheChosenDirectory) {
    const std::wstring directory = scratch.addDirectory(foreignName);
    scratch.addProbe(foreignName + L"\\cmd.com");
    scratch.addProbe(foreignName + L"\\cmd.exe");
    scratch.addFile(foreignName + L"\\cmd.bat", "@probe impostor\n");
    moveWindowAside();
    app.chooseDirectory(Menu::DropIn, directory);

    HWND console = waitFor("a console", findConsoleWindow);
    expectBlankWindow();
    SetForegroundWindow(console);
    waitFor("the console's turn", [&] { return GetForegroundWindow() == console; });
    type(L"probe typed\r");
    waitForProbe();
    const Report report = scratch.takeReport();
    EXPECT_EQ(report.directory, directory);
    EXPECT_EQ(report.arguments(), Words{L"typed"});

    type(L"exit\r");
    app.waitUntilIdle();
}

TEST_F(Commands, SystemCommandGoesThroughTheInterpreterAndSaysNothing) {
    const std::wstring directory = scratch.addDirectory(foreignName);
    app.send(directory, app.systemCommand, L"probe %OS% \u5DE5 >output& exit 1");
    app.waitUntilIdle();
    const Report report = scratch.takeReport();
    EXPECT_EQ(report.directory, directory);
    EXPECT_EQ(report.arguments(), (Words{L"Windows_NT", L"\u5DE5"}));
    EXPECT_TRUE(std::filesystem::exists(directory + L"\\output"));
}

TEST_F(Commands, RunAProgramStartsItDirectlyInEachChosenDirectory) {
    for (const std::wstring& name : {foreignName, std::wstring(L"second")}) {
        const std::wstring program = scratch.addProbe(name + L"\\probe.exe");
        app.send(scratch.path(name), app.runAProgram, L"probe %OS% \"\u5DE5 b\" >output");
        EXPECT_EQ(app.dismissMessage(), success);
        const Report report = scratch.takeReport();
        EXPECT_EQ(report.program, program);
        EXPECT_EQ(report.directory, scratch.path(name));
        EXPECT_EQ(report.arguments(), (Words{L"%OS%", L"\u5DE5 b", L">output"}));
    }
}

TEST_F(Commands, RunAProgramReportsEveryFailureAlike) {
    for (const wchar_t* line : {L"probe --exit 1", L"nowhere", L"  "}) {
        app.send(scratch.directory, app.runAProgram, line);
        EXPECT_EQ(app.dismissMessage(), failure) << line;
    }
    EXPECT_EQ(scratch.takeReport().arguments(), (Words{L"--exit", L"1"}));
}

TEST_F(Commands, TheWindowIsCleanDuringARunAndTheMessageComesAfterIt) {
    moveWindowAside();
    app.send(scratch.directory, app.runAProgram, L"probe --hold");
    waitForProbe();
    expectBlankWindow();
    EXPECT_FALSE(app.findDialog());
    scratch.takeReport();
    EXPECT_EQ(app.dismissMessage(), success);
}

TEST_F(Commands, NoneStartsInsideAnother) {
    const FolderDialog dialog = app.openFolderDialog(Menu::Command);
    EXPECT_TRUE(areMenuItemsDisabled());
    dialog.selectFolder(scratch.directory);
    dialog.answer(IDOK);
    app.waitForFocus(app.field);
    EXPECT_TRUE(areMenuItemsDisabled());

    // Not even from a choice that was already on its way.
    for (WPARAM anyItem = 1; anyItem <= 12; ++anyItem)
        PostMessageW(app.window, WM_COMMAND, anyItem, 0);
    app.chooseMode(app.runAProgram);
    click(app.go);
    app.waitForDialog();
    EXPECT_TRUE(areMenuItemsDisabled());
    EXPECT_EQ(app.dismissMessage(), failure);
    app.waitUntilIdle();
}

TEST_F(Commands, EndSilentlyWhenNoDirectoryIsChosen) {
    for (const Menu menu : {Menu::DropIn, Menu::Command}) {
        const FolderDialog cancelled = app.openFolderDialog(menu);
        EXPECT_TRUE(FindWindowExW(cancelled.window, nullptr, L"Static", L"Select Directory"));
        EXPECT_FALSE(IsWindowEnabled(app.window));
        cancelled.selectFolder(scratch.directory);
        cancelled.answer(IDCANCEL);
        expectNothingStarted();

        const FolderDialog notAFolder = app.openFolderDialog(menu);
        notAFolder.selectItem({L"My Computer"});
        notAFolder.answer(IDOK);
        expectNothingStarted();
    }
}

TEST_F(Commands, EndSilentlyWhenTheChosenItemIsAFile) {
    // Wine's tree lists no zip files, so the item becomes a file once it is listed.
    const std::wstring archive = scratch.addDirectory(L"archive.zip");
    const FolderDialog dialog = app.openFolderDialog(Menu::DropIn);
    dialog.selectFolder(archive);
    ASSERT_TRUE(RemoveDirectoryW(archive.c_str()));
    scratch.addFile(L"archive.zip", "");
    dialog.answer(IDOK);
    expectNothingStarted();
}

TEST_F(Commands, RefuseADirectoryThatCannotBeEntered) {
    for (const Menu menu : {Menu::DropIn, Menu::Command}) {
        const std::wstring directory = scratch.addDirectory(L"gone");
        const FolderDialog dialog = app.openFolderDialog(menu);
        dialog.selectFolder(directory);
        ASSERT_TRUE(RemoveDirectoryW(directory.c_str()));
        dialog.answer(IDOK);
        expectRefusal({directory, L"not found"});
    }
}

TEST_F(Commands, RefuseADirectoryWhoseNameWindowsWouldTakeForAnother) {
    scratch.addDirectory(L"twin");
    for (const wchar_t* name : {L"twin.", L"twin "}) {
        app.chooseDirectory(Menu::DropIn, scratch.addDirectory(name));
        expectRefusal({scratch.path(name)});
    }
}

TEST_F(Commands, RefuseToStartTheInterpreterInANetworkPath) {
    const RedirectedDesktop desktop(scratch.networkDirectory);
    for (const Menu menu : {Menu::DropIn, Menu::Command}) {
        const FolderDialog dialog = app.openFolderDialog(menu);
        dialog.selectItem({});
        dialog.answer(IDOK);
        if (menu == Menu::Command) {
            app.waitForFocus(app.field);
            app.setLine(L"probe");
            click(app.go);
        }
        expectRefusal({scratch.networkDirectory, L"mapped drive"});
    }
}

TEST_F(Commands, RefuseALineTooLongForTheInterpreterAndKeepIt) {
    const std::wstring line = L"probe " + std::wstring(1034, L'x');
    app.send(scratch.directory, app.systemCommand, line);
    expectRefusal({L"1039"});
    EXPECT_EQ(textOf(app.field), line);
}

} // namespace
