// The panel in the shipped program, under the real mouse and keyboard.

#include "tests/support/desktop.h"
#include "tests/support/scratch.h"
#include "tests/support/tarnwick.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace {

using namespace support;

class Panel : public testing::Test {
protected:
    Panel() { app.openPanel(scratch.directory); }

    bool fieldIsFocusedAndSelected() const {
        return app.focus() == app.field &&
               SendMessageW(app.field, EM_GETSEL, 0, 0) == MAKELRESULT(0, textOf(app.field).size());
    }

    // The checked mode button; null unless there is exactly one.
    HWND mode() const {
        const bool system = SendMessageW(app.systemCommand, BM_GETCHECK, 0, 0);
        const bool program = SendMessageW(app.runAProgram, BM_GETCHECK, 0, 0);
        return system == program ? nullptr : system ? app.systemCommand : app.runAProgram;
    }

    void typeAndExpect(const std::wstring& keys, const std::wstring& text) const {
        type(keys);
        EXPECT_TRUE(eventually([&] { return textOf(app.field) == text; })) << textOf(app.field);
    }

    void expectToEndSilently(HWND button) const {
        click(button);
        app.waitUntilIdle();
        EXPECT_TRUE(app.isPanelHidden());
        EXPECT_EQ(app.focus(), app.window);
        EXPECT_FALSE(scratch.hasReport());
    }

    Scratch scratch;
    Tarnwick app;
};

TEST_F(Panel, OpensReadyForTypingInSystemCommandMode) {
    for (HWND control : descendantsOf(app.window))
        EXPECT_TRUE(IsWindowVisible(control) && IsWindowEnabled(control)) << textOf(control);
    EXPECT_EQ(mode(), app.systemCommand);
    EXPECT_TRUE(fieldIsFocusedAndSelected());
    typeAndExpect(L"dir", L"dir");
}

TEST_F(Panel, CancelRunsNothingAndTheNextWaitRemembersTextAndMode) {
    app.chooseMode(app.runAProgram);
    typeAndExpect(L" probe  x ", L" probe  x ");
    expectToEndSilently(app.cancel);

    app.openPanel(scratch.directory);
    EXPECT_EQ(textOf(app.field), L" probe  x ");
    EXPECT_TRUE(fieldIsFocusedAndSelected());
    EXPECT_EQ(mode(), app.runAProgram);
}

TEST_F(Panel, GoWithAnEmptyFieldEndsSilently) {
    app.chooseMode(app.runAProgram);
    app.setLine(L"");
    expectToEndSilently(app.go);
}

TEST_F(Panel, AClickOnEitherModeButtonChecksItAndReturnsToTheField) {
    for (HWND button : {app.systemCommand, app.runAProgram, app.systemCommand}) {
        app.setLine(L"unselected");
        ASSERT_FALSE(fieldIsFocusedAndSelected());
        click(button);
        EXPECT_TRUE(eventually([&] { return mode() == button && fieldIsFocusedAndSelected(); }));
    }
}

TEST_F(Panel, EnterAndEscapeDoNotAnswer) {
    typeAndExpect(L"probe", L"probe");
    press(VK_RETURN);
    press(VK_ESCAPE);
    typeAndExpect(L" x", L"probe x");
    EXPECT_FALSE(app.isPanelHidden());
}

TEST_F(Panel, CanBeWorkedWithTabAndSpaceAlone) {
    for (HWND next : {app.go, app.cancel, app.systemCommand, app.runAProgram, app.field}) {
        press(VK_TAB);
        app.waitForFocus(next);
    }
    for (HWND next : {app.runAProgram, app.systemCommand, app.cancel, app.go, app.field}) {
        press(VK_SHIFT, VK_TAB);
        app.waitForFocus(next);
    }
    EXPECT_EQ(mode(), app.systemCommand);

    press(VK_SHIFT, VK_TAB);
    press(VK_SPACE);
    type(L"probe");
    press(VK_TAB);
    press(VK_SPACE);
    EXPECT_EQ(app.dismissMessage().title, L"Slick!");
}

TEST_F(Panel, GetsTheFocusBackAfterAnotherWindowHadIt) {
    press(VK_TAB);
    app.waitForFocus(app.go);

    const Program other(builtProgram(L"bare_window.exe"));
    HWND otherWindow = other.waitForWindow();
    // A window is visible before it has activated itself, which would take the focus once more.
    ASSERT_EQ(WaitForInputIdle(other.handle(), 30'000), 0u);
    for (const bool minimised : {false, true}) {
        SetForegroundWindow(otherWindow);
        SendMessageW(otherWindow, WM_NULL, 0, 0); // answered when it has dealt with its activation
        waitFor("the focus to leave", [&] { return !app.focus(); });
        if (minimised)
            SendMessageW(app.window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        SetForegroundWindow(app.window);
        waitFor("the focus to return", [&] { return app.focus(); });
        SendMessageW(app.window, WM_SYSCOMMAND, SC_RESTORE, 0);
        app.waitForFocus(app.go);
    }
}

TEST_F(Panel, WaitsWithoutUsingTheProcessor) {
    const double before = app.processorTime();
    Sleep(2000); // the span that is measured
    EXPECT_LT(app.processorTime() - before, 0.2);
}

TEST_F(Panel, TheModeButtonsLeaveTheGroupsFrameUnbroken) {
    RECT client{};
    GetClientRect(app.window, &client);
    // The top edge passes behind both buttons. It is the row that is one colour all the way.
    const auto isEdgeUnbroken = [&] {
        const std::vector<DWORD> pixels = pixelsOf(app.window);
        for (int y = 12; y < 20; ++y) {
            const auto row = std::span(pixels).subspan(y * client.right + 225, 290);
            if (row[0] != pixels[0] && std::ranges::count(row, row[0]) == 290)
                return true;
        }
        return false;
    };
    // Each button paints itself anew as it is clicked.
    app.chooseMode(app.runAProgram);
    app.chooseMode(app.systemCommand);
    EXPECT_TRUE(eventually(isEdgeUnbroken));
}

} // namespace
