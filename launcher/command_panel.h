// The prompt for one command line. It lives in the main window and shows only while it asks.
#pragma once

#include "launcher/controls.h"

#include <string>

namespace launcher {

void hideCommandPanel();

// Shows the panel and waits for an answer, dispatching messages meanwhile. Returns the field's
// text after Go, and the empty string after Cancel or when the main window is closed.
// The field and the mode buttons keep their state from one call to the next.
std::wstring promptForCommand();

void PushButton8_onClick(gui::ControlId, gui::EventCode, gui::EventData);
void PushButton9_onClick(gui::ControlId, gui::EventCode, gui::EventData);
void Radio11_onClick(gui::ControlId, gui::EventCode, gui::EventData);
void Radio12_onClick(gui::ControlId, gui::EventCode, gui::EventData);

} // namespace launcher
