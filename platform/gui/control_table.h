// The kit's record of every window, menu, menu item and control.
#pragma once

#include "platform/gui/gui.h"

#include <windows.h>

#include <deque>
#include <memory>
#include <type_traits>

namespace gui {

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

// The window and menu handles belong to the top-level window, which destroys them with itself.
struct Control {
    ControlId id{};
    ControlType type{};
    HWND window = nullptr; // null for menus and their items
    HMENU menu = nullptr;  // a menu's own handle; for an item, that of its menu

    EventHandler onClick = nullptr;
    EventHandler onClose = nullptr;

    bool closing = false;              // windows only
    WNDPROC systemProcedure = nullptr; // child controls only
    GdiObject<HBRUSH> backdrop{};      // children of a group box only
};

// Set by WinMain.
inline ControlId mainWindow{};

// In order of creation. Records are never moved or removed, so a reference outlasts any handler.
std::deque<Control>& allControls();

Control& addControl(ControlType type);

// These give null for a control that does not exist, or does not any more.
Control* findControl(ControlId id);
Control* findControl(HWND window);
HWND windowOf(ControlId id);

// Drops the handles that have gone with their window.
void forgetDestroyedControls();

// Whether the control exists and takes input.
bool isEnabled(const Control& control);

} // namespace gui
