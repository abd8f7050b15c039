/*
 * Shows a set of controls in the main window and runs a message loop of its own until a button
 * stores an answer in panelAnswer. The button handlers run from within doEvents, and the loop
 * picks the answer up right after.
 */
#include "launcher/command_panel.h"

#include <utility>

namespace launcher {
namespace {

gui::ControlIds commandPanel() {
    return {PromptLabel, CommandEdit, PushButton8, PushButton9, ModeGroup, Radio11, Radio12};
}

void showCommandPanel() {
    gui::setEnable(commandPanel(), true);
    gui::setVisible(commandPanel(), true);
    // Comes last, because setFocus ignores a control that is still hidden or disabled.
    gui::setFocus(CommandEdit);
}

PanelAnswer waitForAnswer() {
    for (;;) {
        gui::doEvents();
        // Taking the answer resets it to None, so the next prompt does not start with this one's.
        const PanelAnswer answer = std::exchange(panelAnswer, PanelAnswer::None);
        if (!gui::hasMainWindow())
            return PanelAnswer::Cancel;
        if (answer != PanelAnswer::None)
            return answer;
        gui::waitForMessage();
    }
}

} // namespace

void hideCommandPanel() {
    gui::setEnable(commandPanel(), false);
    gui::setVisible(commandPanel(), false);
}

std::wstring promptForCommand() {
    showCommandPanel();
    std::wstring line = waitForAnswer() == PanelAnswer::Go ? gui::getText(CommandEdit) : L"";
    hideCommandPanel();
    return line;
}

void PushButton8_onClick(gui::ControlId, gui::EventCode, gui::EventData) {
    panelAnswer = PanelAnswer::Go;
}

void PushButton9_onClick(gui::ControlId, gui::EventCode, gui::EventData) {
    panelAnswer = PanelAnswer::Cancel;
}

void Radio11_onClick(gui::ControlId, gui::EventCode, gui::EventData) {
    gui::setFocus(CommandEdit);
}

void Radio12_onClick(gui::ControlId, gui::EventCode, gui::EventData) {
    gui::setFocus(CommandEdit);
}

} // namespace launcher
