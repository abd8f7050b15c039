/*
 * Remembers the control that last had the keyboard focus, gives the focus back to it when the
 * window receives it, and moves it on Tab. childProcedure reports focus changes here, and the
 * message loop offers each key message to handleTabKey before dispatching it.
 */
#include "platform/gui/focus.h"

#include <algorithm>

namespace gui {
namespace {

ControlId lastFocused{};

bool canTakeFocus(const Control& control) {
    return isEnabled(control) && IsWindowVisible(control.window);
}

bool isTabStop(const Control& control) {
    using enum ControlType;
    return (control.type == EDITTEXT || control.type == PUSHBUTTON || control.type == RADIO) &&
           canTakeFocus(control);
}

// Tab stops follow one another in order of creation, round and round.
void focusNextTabStop(const Control& from, bool backwards) {
    ControlIds stops;
    for (const Control& control : allControls()) {
        // The starting point is listed even if it is no tab stop, because the search below must
        // find it.
        if (&control == &from || isTabStop(control))
            stops.push_back(control.id);
    }
    if (backwards)
        std::ranges::reverse(stops);
    // With stops 1, 2, 3, Tab on 3 reaches the end and wraps to 1. Backwards the list is 3, 2, 1,
    // so 1 wraps to 3.
    const auto next = std::ranges::find(stops, from.id) + 1;
    setFocus(next == stops.end() ? stops.front() : *next);
}

} // namespace

void setFocus(ControlId id) {
    const Control* control = findControl(id);
    if (control && canTakeFocus(*control))
        SetFocus(control->window);
}

void onFocusReceived(const Control& control) {
    lastFocused = control.id;
    if (control.type == ControlType::EDITTEXT) // AutoSelect: typing replaces the text
        SendMessageW(control.window, EM_SETSEL, 0, -1);
}

void restoreFocus() {
    setFocus(lastFocused);
}

void giveUpFocus(HWND control) {
    // Forgotten before the focus moves: otherwise the window would hand it straight back through
    // restoreFocus.
    if (windowOf(lastFocused) == control)
        lastFocused = {};
    if (GetFocus() == control)
        SetFocus(GetAncestor(control, GA_ROOT));
}

bool handleTabKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    const Control* from = findControl(message.hwnd);
    if (!from)
        return false;
    // Windows draws no focus rectangles until it is told that the keyboard is in use.
    SendMessageW(message.hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    focusNextTabStop(*from, GetKeyState(VK_SHIFT) < 0);
    return true;
}

} // namespace gui
