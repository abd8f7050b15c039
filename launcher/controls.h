// What the launcher's files share. There is one thread, so nothing here needs a lock.
#pragma once

#include "platform/gui/gui.h"

#include <string>

namespace launcher {

// Set once at start-up.
inline gui::ControlId Window1;
inline gui::ControlId DropInMenu;
inline gui::ControlId MenuItem_102; // drop in to a directory
inline gui::ControlId CommandMenu;
inline gui::ControlId MenuItem_104; // send a command to a directory
inline gui::ControlId ModeGroup;
inline gui::ControlId PromptLabel;
inline gui::ControlId Radio11; // System Command
inline gui::ControlId Radio12; // Run A Program
inline gui::ControlId CommandEdit;
inline gui::ControlId PushButton8; // Go
inline gui::ControlId PushButton9; // Cancel

enum class PanelAnswer { None = 0, Go = 1, Cancel = 2 };

// Carries the answer from the panel's buttons to its wait.
inline PanelAnswer panelAnswer = PanelAnswer::None;

// What the last folder choice returned; empty if it gave no folder.
inline std::wstring chosenDir;

} // namespace launcher
