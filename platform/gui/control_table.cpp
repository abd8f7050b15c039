/*
 * Keeps a record for each created control and finds it by id or window handle. A record outlives
 * its control: once its handles are cleared, lookups treat it as missing, though it keeps its
 * place and its id is not reused.
 */
#include "platform/gui/control_table.h"

#include <algorithm>

namespace gui {
namespace {

template <typename Key>
Control* findBy(Key Control::*field, Key key) {
    const auto found = std::ranges::find(allControls(), key, field);
    return found != allControls().end() && (found->window || found->menu) ? &*found : nullptr;
}

} // namespace

std::deque<Control>& allControls() {
    static std::deque<Control> controls;
    return controls;
}

Control& addControl(ControlType type) {
    // Ids start at 1, so noParent, which is 0, matches no record.
    const auto id = static_cast<ControlId>(allControls().size() + 1);
    return allControls().emplace_back(Control{.id = id, .type = type});
}

Control* findControl(ControlId id) {
    return findBy(&Control::id, id);
}

Control* findControl(HWND window) {
    // Menu records have a null window, so a search for null could return one of them.
    return window ? findBy(&Control::window, window) : nullptr;
}

HWND windowOf(ControlId id) {
    const Control* control = findControl(id);
    return control ? control->window : nullptr;
}

void forgetDestroyedControls() {
    for (Control& control : allControls()) {
        if (!IsWindow(control.window))
            control.window = nullptr;
        if (!IsMenu(control.menu))
            control.menu = nullptr;
    }
}

bool isEnabled(const Control& control) {
    if (control.type == ControlType::MENUITEM)
        return !(GetMenuState(control.menu, static_cast<UINT>(control.id), MF_BYCOMMAND) &
                 MF_GRAYED);
    return control.window && IsWindowEnabled(control.window);
}

} // namespace gui
