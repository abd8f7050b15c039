/*
 * Handles the two menu items: a folder choice, then a run in that folder, with message boxes for
 * the outcome. Both handlers hold a MenuLock and enter the directory first. One goes straight to
 * the interpreter, the other asks through the command panel and lets the radio buttons decide
 * between interpreter and program.
 */
#include "launcher/directory_commands.h"

#include "launcher/command_panel.h"
#include "platform/process/process.h"

namespace launcher {
namespace {

// Keeps both menu items disabled while it lives. A command started inside another would change
// the directory under the one that is waiting.
class MenuLock {
public:
    MenuLock() { gui::setEnable(items, false); }
    // If the main window was closed meanwhile, the items no longer exist and this does nothing.
    ~MenuLock() { gui::setEnable(items, true); }
    MenuLock(const MenuLock&) = delete;
    MenuLock& operator=(const MenuLock&) = delete;

private:
    const gui::ControlIds items{MenuItem_102, MenuItem_104};
};

void showBadNews(const std::wstring& text) {
    gui::showMessage(text, L"Bummer!");
}

// True if the user chose a directory and it is now the current one.
bool chooseAndEnterDirectory() {
    chosenDir = gui::chooseFolder(L"Select Directory");
    if (chosenDir.empty())
        return false;
    const auto failure = gui::setCurrentFolder(chosenDir);
    if (failure)
        showBadNews(L"Cannot enter the directory\n" + chosenDir + L"\n\n" + failure->reason);
    return !failure;
}

void runThroughInterpreter(const std::wstring& line) {
    // The run blocks this thread, so the window is painted beforehand.
    gui::repaint(Window1);
    switch (process::system(line)) {
    case process::Refusal::None:
        break;
    case process::Refusal::LineTooLong:
        showBadNews(L"The command line is too long. The limit is " +
                    std::to_wstring(process::maxLineLength) + L" characters.");
        break;
    case process::Refusal::NetworkDirectory:
        showBadNews(L"The command interpreter cannot work in the network path\n" + chosenDir +
                    L"\n\nUse a mapped drive: give the share a drive letter and choose the "
                    L"directory there.");
        break;
    }
}

void runAsProgram(const std::wstring& line) {
    gui::repaint(Window1);
    if (process::system_exec(line) == 0)
        gui::showMessage(L"That seemed to work", L"Slick!");
    else
        showBadNews(L"No luck with that command");
}

} // namespace

void MenuItem_102_onClick(gui::ControlId, gui::EventCode, gui::EventData) {
    const MenuLock lock;
    if (chooseAndEnterDirectory())
        runThroughInterpreter(process::cmdCommand());
}

void MenuItem_104_onClick(gui::ControlId, gui::EventCode, gui::EventData) {
    const MenuLock lock;
    if (!chooseAndEnterDirectory())
        return;
    const std::wstring line = promptForCommand();
    // Cancel, a closed window and Go on an empty field all end here. The current directory stays
    // changed.
    if (line.empty())
        return;
    // Hiding the panel leaves the check marks alone, so the mode can still be read.
    if (gui::isChecked(Radio11))
        runThroughInterpreter(line);
    else
        runAsProgram(line);
}

} // namespace launcher
