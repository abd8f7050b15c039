// Start-up: create the window, bind the handlers, run until the window is closed.

#include "launcher/command_panel.h"
#include "launcher/controls.h"
#include "launcher/directory_commands.h"

namespace launcher {
namespace {

// The close request has already marked the window as closing when this runs, so the second
// WM_CLOSE sent from here returns at once. The window is destroyed after the handler returns.
void Window1_onClose(gui::ControlId, gui::EventCode, gui::EventData) {
    gui::closeMainWindow();
}

void createControls() {
    using enum gui::ControlType;
    using gui::createEx, gui::useDefault;

    // Parents come before their children, because createEx ends the program if it cannot find the
    // parent. The order of creation is also the Tab order.
    Window1 = createEx(WINDOW, L"Tarnwick", gui::noParent, {useDefault, useDefault, 545, 200});

    DropInMenu = createEx(MENU, L"Drop-In To A Directory", Window1);
    MenuItem_102 = createEx(MENUITEM, L"Choose Directory For Dropping-in", DropInMenu);
    CommandMenu = createEx(MENU, L"Send A Command To A Directory", Window1);
    MenuItem_104 = createEx(MENUITEM, L"Choose Directory For A Command", CommandMenu);

    ModeGroup = createEx(GROUP, L"", Window1, {220, 8, 300, 28});
    PromptLabel = createEx(LTEXT, L"Type command - Click Go", Window1, {20, 12, 180, 20});
    // Bounds count from the group box: 0, 4 here is 220, 12 in the window.
    Radio11 = createEx(RADIO, L"System Command", ModeGroup, {0, 4, 145, 20});
    Radio12 = createEx(RADIO, L"Run A Program", ModeGroup, {148, 4, 145, 20});
    CommandEdit = createEx(EDITTEXT, L"Command here", Window1, {20, 44, 500, 20});
    PushButton8 = createEx(PUSHBUTTON, L"Go", Window1, {20, 90, 88, 28});
    PushButton9 = createEx(PUSHBUTTON, L"Cancel", Window1, {392, 90, 88, 28});

    gui::setCheck(Radio11, true);
    // Controls are created visible, so the panel is hidden before WinMain shows the window.
    hideCommandPanel();
}

void bindHandlers() {
    using enum gui::EventCode;
    using gui::attachEventHandler;

    attachEventHandler(Window1, CLOSE, Window1_onClose);
    attachEventHandler(MenuItem_102, CLICK, MenuItem_102_onClick);
    attachEventHandler(MenuItem_104, CLICK, MenuItem_104_onClick);
    attachEventHandler(Radio11, CLICK, Radio11_onClick);
    attachEventHandler(Radio12, CLICK, Radio12_onClick);
    attachEventHandler(PushButton8, CLICK, PushButton8_onClick);
    attachEventHandler(PushButton9, CLICK, PushButton9_onClick);
}

} // namespace
} // namespace launcher

int main() {
    // Controls must exist before binding, since attachEventHandler ignores an unknown id.
    launcher::createControls();
    launcher::bindHandlers();
    gui::WinMain(launcher::Window1);
    return 0;
}
