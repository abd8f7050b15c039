// The GUI kit: a thin layer over the Windows API, for one thread and one main window.
// This is its whole interface; the other headers in this directory are its own.
//
// Controls live until their window is destroyed. After that their ids stay safe to use: an
// operation on a destroyed control does nothing, and a question gets false or the empty string.
#pragma once

#include <climits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gui {

// Controls

enum class ControlId {};
using ControlIds = std::vector<ControlId>;
inline constexpr ControlId noParent{};

enum class ControlType { WINDOW, MENU, MENUITEM, GROUP, LTEXT, RADIO, EDITTEXT, PUSHBUTTON };

// In pixels, from the top-left corner of the parent's client area. A window's size is its outer
// size. Menus and their items have no bounds.
struct Bounds {
    int left, top, width, height;
};

// As a window's left and top: the system places the window.
inline constexpr int useDefault = INT_MIN;

// A window starts hidden, everything else visible and enabled. If the creation fails, the program
// ends with a message box and a non-zero exit code.
ControlId createEx(ControlType type, const wchar_t* caption, ControlId parent, Bounds bounds = {});

// Hiding or disabling the control that has the keyboard focus moves the focus to its window.
void setVisible(const ControlIds& ids, bool visible);
void setEnable(const ControlIds& ids, bool enabled);

void setCheck(ControlId id, bool checked);
bool isChecked(ControlId id);
std::wstring getText(ControlId id);

// Does nothing unless the control is visible and enabled. An edit field selects its whole text
// whenever it receives the focus.
void setFocus(ControlId id);

// Paints a window now, for a caller that is about to block the thread.
void repaint(ControlId id);

// Events

enum class EventCode {
    CLICK, // a menu item chosen, a push button pressed, a radio button checked by a click
    CLOSE, // a close request on a window; the handler cannot cancel it
};
using EventData = std::span<const int>; // a single 0 for a button's CLICK, otherwise empty
using EventHandler = void (*)(ControlId, EventCode, EventData);

void attachEventHandler(ControlId id, EventCode event, EventHandler handler);

// The message loop

// Shows the window as the main window and dispatches messages until it has been closed.
void WinMain(ControlId window);

bool hasMainWindow();
void closeMainWindow();

// Dispatches at most one pending message, and does not wait for one.
void doEvents();

// Sleeps until a message is pending.
void waitForMessage();

// Folders

// Shows the system's folder tree under a line of text. Returns the chosen folder's full path, or
// the empty string if the user cancels or chooses anything but a file-system folder.
std::wstring chooseFolder(const wchar_t* title);

struct Failure {
    std::wstring reason; // in the system's words
};

// Makes the folder, given by its full path, the process's current directory.
[[nodiscard]] std::optional<Failure> setCurrentFolder(const std::wstring& path);

// The message box

// One OK button and no icon; owned by the thread's active window if there is one.
void showMessage(const std::wstring& text, const wchar_t* title);

} // namespace gui
