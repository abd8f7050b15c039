// The background for a control that overlaps its group box's frame.
//
// A plain brush would erase the frame under the control, and a hollow one would never erase an old
// focus rectangle. This brush is a picture of the piece of the group box that the control covers.
#pragma once

#include "platform/gui/control_table.h"

namespace gui {

GdiObject<HBRUSH> createGroupBackdrop(HWND group, HWND child);

} // namespace gui
