// Asks the kit for a button in a parent that does not exist.

#include "platform/gui/gui.h"

int main() {
    gui::createEx(gui::ControlType::PUSHBUTTON, L"Orphan", gui::ControlId{99});
}
