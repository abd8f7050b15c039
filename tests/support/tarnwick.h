// The shipped tarnwick.exe, worked from outside as a user would work it.
#pragma once

#include "tests/support/folder_dialog.h"
#include "tests/support/program.h"

#include <string>

namespace support {

// In the menu bar's order.
enum class Menu { DropIn, Command };

class Tarnwick : public Program {
public:
    // Starts it and waits until its window is active.
    Tarnwick();

    // Chooses the menu's one item with the keyboard.
    FolderDialog openFolderDialog(Menu menu) const;
    void chooseDirectory(Menu menu, const std::wstring& directory) const;

    // Goes as far as a waiting panel, with the focus in its field.
    void openPanel(const std::wstring& directory) const;
    void setLine(const std::wstring& line) const;
    void chooseMode(HWND mode) const;
    // Goes as far as a click on Go.
    void send(const std::wstring& directory, HWND mode, const std::wstring& line) const;

    // Waits until the command has ended, message box and console windows included.
    void waitUntilIdle() const;

    HWND focus() const;
    void waitForFocus(HWND control) const;
    bool isPanelHidden() const;

    HWND window;
    HWND group, label, systemCommand, runAProgram, field, go, cancel;

private:
    HWND control(const std::wstring& caption) const;
};

} // namespace support
