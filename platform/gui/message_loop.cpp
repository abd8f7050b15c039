// The message loop, in pieces that a handler can use for a wait of its own. Every such loop runs
// for as long as there is a main window, so a close ends them all, however they are nested.

#include "platform/gui/control_table.h"
#include "platform/gui/focus.h"
#include "platform/gui/shell.h"

namespace gui {

void WinMain(ControlId window) {
    mainWindow = window;
    ShowWindow(windowOf(window), SW_SHOWNORMAL);
    setFocus(window);
    while (hasMainWindow()) {
        waitForMessage();
        doEvents();
    }
}

bool hasMainWindow() {
    return windowOf(mainWindow) != nullptr;
}

void closeMainWindow() {
    if (HWND window = windowOf(mainWindow))
        SendMessageW(window, WM_CLOSE, 0, 0);
}

void doEvents() {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return;
    if (message.message == WM_QUIT) {
        closeMainWindow();
    } else if (message.message == WM_DROPFILES) { // nothing uses dropped files, so free their list
        shell::DragFinish(reinterpret_cast<HDROP>(message.wParam));
    } else if (!handleTabKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void waitForMessage() {
    // Unlike WaitMessage, this also returns for a message that an earlier look has left queued.
    if (MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
        WAIT_FAILED)
        closeMainWindow();
}

} // namespace gui
