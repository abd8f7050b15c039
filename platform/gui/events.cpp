#include "platform/gui/events.h"

#include "platform/gui/control_table.h"
#include "platform/gui/focus.h"
#include "platform/gui/group_backdrop.h"

#include <utility>

namespace gui {
namespace {

void raiseClick(const Control& control, EventData data) {
    // A click can still be in the queue when its control is disabled.
    if (control.onClick && isEnabled(control))
        control.onClick(control.id, EventCode::CLICK, data);
}

void onMenuChoice(ControlId id) {
    const Control* item = findControl(id);
    if (item && item->type == ControlType::MENUITEM)
        raiseClick(*item, {});
}

void onNotification(HWND sender, WORD code) {
    const Control* button = findControl(sender);
    if (!button || code != BN_CLICKED)
        return;
    // An unchecked radio button also reports a click when it merely receives the focus.
    if (button->type == ControlType::RADIO && !isChecked(button->id))
        return;
    constexpr int data[] = {0};
    raiseClick(*button, data);
}

void onCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam)
        onNotification(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    else
        onMenuChoice(static_cast<ControlId>(LOWORD(wParam)));
}

void onCloseRequest(Control* control) {
    if (!control || std::exchange(control->closing, true))
        return;
    if (control->onClose)
        control->onClose(control->id, EventCode::CLOSE, {});
    DestroyWindow(control->window);
    forgetDestroyedControls();
    // Ends a message box's or a dialog's loop, should one be running.
    if (!hasMainWindow())
        PostQuitMessage(0);
}

} // namespace

void attachEventHandler(ControlId id, EventCode event, EventHandler handler) {
    if (Control* control = findControl(id))
        (event == EventCode::CLICK ? control->onClick : control->onClose) = handler;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
    case WM_COMMAND:
        onCommand(wParam, lParam);
        return 0;
    case WM_CLOSE:
        onCloseRequest(findControl(window));
        return 0;
    case WM_SETFOCUS:
    case WM_SIZE: // a window that gets the focus while minimised cannot pass it on until restored
        if (GetFocus() == window)
            restoreFocus();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK childProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const Control& control = *findControl(window);
    const LRESULT result =
        CallWindowProcW(control.systemProcedure, window, message, wParam, lParam);
    switch (message) {
    case WM_SETFOCUS:
        onFocusReceived(control);
        break;
    // A group box gets these two from the buttons in it, and does not pass them on.
    case WM_COMMAND:
        onCommand(wParam, lParam);
        break;
    case WM_CTLCOLORSTATIC:
        if (Control* child = findControl(reinterpret_cast<HWND>(lParam))) {
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            child->backdrop = createGroupBackdrop(window, child->window);
            return reinterpret_cast<LRESULT>(child->backdrop.get());
        }
        break;
    }
    return result;
}

} // namespace gui
