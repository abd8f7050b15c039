/*
 * Drives the program through its window with keys, clicks and messages. The steps build on each
 * other: send opens the panel through the folder dialog, fills the field, picks a mode and clicks
 * Go. The program works in its own process, so the steps wait for a visible result, such as the
 * focus, before the next input goes out.
 */
#include "tests/support/tarnwick.h"

#include "tests/support/desktop.h"
#include "tests/support/scratch.h"
#include "tests/support/wait.h"

#include <algorithm>

namespace support {

// The window must be found before the controls, because control searches its descendants.
Tarnwick::Tarnwick()
    : Program(builtProgram(L"tarnwick.exe")), window(waitForWindow()), group(control(L"")),
      label(control(L"Type command - Click Go")), systemCommand(control(L"System Command")),
      runAProgram(control(L"Run A Program")), field(control(L"Command here")), go(control(L"Go")),
      cancel(control(L"Cancel")) {
    waitForFocus(window);
}

// The caption must match exactly, and the first match wins.
HWND Tarnwick::control(const std::wstring& caption) const {
    for (HWND child : descendantsOf(window)) {
        if (textOf(child) == caption)
            return child;
    }
    throw std::runtime_error("a control is missing");
}

FolderDialog Tarnwick::openFolderDialog(Menu menu) const {
    waitUntilIdle();
    SetForegroundWindow(window); // there is no window manager to do that after a console
    waitForFocus(window);
    // F10 enters the menu bar at its first menu, DropIn; one step right reaches Command. Down then
    // opens the menu and Return takes its item.
    press(VK_F10);
    if (menu == Menu::Command)
        press(VK_RIGHT);
    press(VK_DOWN);
    press(VK_RETURN);
    return FolderDialog(*this);
}

void Tarnwick::chooseDirectory(Menu menu, const std::wstring& directory) const {
    const FolderDialog dialog = openFolderDialog(menu);
    dialog.selectFolder(directory);
    dialog.answer(IDOK);
}

void Tarnwick::openPanel(const std::wstring& directory) const {
    chooseDirectory(Menu::Command, directory);
    waitForFocus(field);
}

void Tarnwick::setLine(const std::wstring& line) const {
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void Tarnwick::chooseMode(HWND mode) const {
    click(mode);
    // Waiting for the check mark and then the focus keeps a following click on Go from overtaking
    // the mode change.
    waitFor("the mode", [&] { return SendMessageW(mode, BM_GETCHECK, 0, 0); });
    waitForFocus(field);
}

void Tarnwick::send(const std::wstring& directory, HWND mode, const std::wstring& line) const {
    openPanel(directory);
    setLine(line);
    chooseMode(mode);
    click(go);
}

void Tarnwick::waitUntilIdle() const {
    waitFor("the command to end", [&] {
        // An empty menu text counts as busy, as does a single disabled menu.
        const std::wstring menus = menusOf(window);
        return !menus.empty() && menus.find(L"(disabled)") == std::wstring::npos;
    });
    // A console window can appear after its program has ended, and take the keyboard.
    waitFor("the consoles to close", [&] { return descendantCount() == 0; });
}

// GetFocus would only see the calling thread's windows, so the window's own thread is asked.
HWND Tarnwick::focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void Tarnwick::waitForFocus(HWND control) const {
    waitFor("the focus", [&] { return GetForegroundWindow() == window && focus() == control; });
}

bool Tarnwick::isPanelHidden() const {
    return std::ranges::all_of(descendantsOf(window), [](HWND child) {
        // Both bits are compared: a child that is visible and disabled fails, and so does one that
        // is hidden but enabled. It reads the child's own style, whatever its parent's state.
        return (GetWindowLongW(child, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_DISABLED;
    });
}

} // namespace support
