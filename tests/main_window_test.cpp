// The executable, its window at rest, and how it ends.

#include "tests/support/desktop.h"
#include "tests/support/scratch.h"
#include "tests/support/tarnwick.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace {

using namespace support;
using Bounds = std::array<LONG, 4>; // left, top, width, height

Bounds boundsIn(HWND parent, HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

TEST(Executable, IsASmall32BitGuiProgramWithItsManifest) {
    std::ifstream file(std::filesystem::path(builtProgram(L"tarnwick.exe")), std::ios::binary);
    const std::string image(std::istreambuf_iterator<char>(file), {});
    EXPECT_LE(image.size(), 320'000U);
    EXPECT_NE(image.find(R"(level="asInvoker")"), std::string::npos);
    EXPECT_NE(image.find(R"(Common-Controls" version="6.0.0.0")"), std::string::npos);

    const auto* stub = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(&image.at(stub->e_lfanew));
    EXPECT_EQ(headers->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(headers->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST(MainWindow, StartsAloneWithThePanelLaidOutButHidden) {
    const Tarnwick app;
    EXPECT_EQ(visibleWindows(app.id()), std::vector{app.window});
    EXPECT_EQ(textOf(app.window), L"Tarnwick");
    EXPECT_EQ(boundsIn(nullptr, app.window)[2], 545);
    EXPECT_EQ(boundsIn(nullptr, app.window)[3], 200);

    EXPECT_EQ(descendantsOf(app.window).size(), 7U);
    EXPECT_TRUE(app.isPanelHidden());
    EXPECT_EQ(boundsIn(app.window, app.group), (Bounds{220, 8, 300, 28}));
    EXPECT_EQ(boundsIn(app.window, app.label), (Bounds{20, 12, 180, 20}));
    EXPECT_EQ(boundsIn(app.group, app.systemCommand), (Bounds{0, 4, 145, 20}));
    EXPECT_EQ(boundsIn(app.group, app.runAProgram), (Bounds{148, 4, 145, 20}));
    EXPECT_EQ(boundsIn(app.window, app.field), (Bounds{20, 44, 500, 20}));
    EXPECT_EQ(boundsIn(app.window, app.go), (Bounds{20, 90, 88, 28}));
    EXPECT_EQ(boundsIn(app.window, app.cancel), (Bounds{392, 90, 88, 28}));
}

TEST(MainWindow, HasTwoMenusOfOneItemEach) {
    const Tarnwick app;
    EXPECT_EQ(menusOf(app.window),
              L"Drop-In To A Directory{Choose Directory For Dropping-in;};"
              L"Send A Command To A Directory{Choose Directory For A Command;};");
}

TEST(MainWindow, ClosingItEndsTheProgramWithZero) {
    const Tarnwick app;
    press(VK_MENU, VK_F4);
    EXPECT_EQ(app.waitForExitCode(), 0U);
}

TEST(MainWindow, ClosingItDuringThePanelsWaitRunsNothing) {
    const Scratch scratch;
    const Tarnwick app;
    app.openPanel(scratch.directory);
    app.setLine(L"probe");
    press(VK_MENU, VK_F4);
    EXPECT_EQ(app.waitForExitCode(), 0U);
    EXPECT_FALSE(scratch.hasReport());
}

TEST(MainWindow, ACloseRequestUnderTheFolderDialogEndsTheProgramToo) {
    const Tarnwick app;
    app.openFolderDialog(Menu::DropIn);
    PostMessageW(app.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(app.waitForExitCode(), 0U);
}

TEST(MainWindow, OutlivesADropOfFiles) {
    const Tarnwick app;
    ASSERT_TRUE(PostMessageW(app.window, WM_DROPFILES, 0, 0));
    PostMessageW(app.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(app.waitForExitCode(), 0U);
}

TEST(Kit, AFailedCreationSaysWhatAndWhyAndEndsTheProgram) {
    const Program program(builtProgram(L"failed_creation.exe"));
    EXPECT_EQ(program.dismissMessage().text,
              L"Cannot create control 1, \"Orphan\".\n\nInvalid window handle.");
    EXPECT_NE(program.waitForExitCode(), 0U);
}

} // namespace
