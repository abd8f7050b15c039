// The two menu commands. Each has the user choose a directory and makes it the current directory,
// which whatever is started then inherits. Each returns only when its run has ended.
#pragma once

#include "launcher/controls.h"

namespace launcher {

// Opens the command interpreter in the chosen directory.
void MenuItem_102_onClick(gui::ControlId, gui::EventCode, gui::EventData);

// Asks for one command line and runs it in the chosen directory.
void MenuItem_104_onClick(gui::ControlId, gui::EventCode, gui::EventData);

} // namespace launcher
