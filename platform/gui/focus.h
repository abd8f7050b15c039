// Where the keyboard focus goes.
#pragma once

#include "platform/gui/control_table.h"

namespace gui {

void onFocusReceived(const Control& control);

// For a window that has received the focus: passes it on to the control that had it last.
void restoreFocus();

// For a control that is about to be hidden or disabled: hands the focus to its top-level window.
void giveUpFocus(HWND control);

// Moves the focus if the message is Tab or Shift+Tab in one of the kit's windows, and says whether
// it was. The system's dialog navigation would not do: it skips an unchecked radio button, and
// turns Enter and Escape into commands.
bool handleTabKey(const MSG& message);

} // namespace gui
