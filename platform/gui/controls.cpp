// Creating controls, and reading and changing their state.

#include "platform/gui/control_table.h"
#include "platform/gui/events.h"
#include "platform/gui/focus.h"
#include "platform/gui/messages.h"

#include <algorithm>

namespace gui {
namespace {

// Lets createWindow pass useDefault on unchanged, while gui.h does without windows.h.
static_assert(useDefault == CW_USEDEFAULT);

struct ChildKind {
    ControlType type;
    const wchar_t* windowClass;
    DWORD style; // besides WS_CHILD and WS_VISIBLE
    DWORD extendedStyle;
};

// createChild uses its search result unchecked, so each type that create() sends there needs a
// row. BS_AUTORADIOBUTTON has the system move the check mark between the radio buttons in a group
// box.
constexpr ChildKind childKinds[] = {
    {ControlType::GROUP, L"Button", WS_CLIPSIBLINGS | WS_TABSTOP | BS_GROUPBOX, WS_EX_TRANSPARENT},
    {ControlType::LTEXT, L"Static", WS_CLIPSIBLINGS | SS_NOTIFY, 0},
    {ControlType::RADIO, L"Button", WS_TABSTOP | BS_AUTORADIOBUTTON | BS_NOTIFY, WS_EX_TRANSPARENT},
    {ControlType::EDITTEXT, L"Edit",
     WS_CLIPSIBLINGS | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL,
     WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES},
    {ControlType::PUSHBUTTON, L"Button", WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON, 0},
};

HFONT createMessageFont() {
    NONCLIENTMETRICSW metrics{};
    // The system call fails unless the structure states its own size.
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return nullptr; // the controls then keep the system font
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

ATOM registerWindowClass() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system brush, which nobody has to delete.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"KitWindow";
    return RegisterClassW(&windowClass);
}

// Each of these fills in the control's handle, or returns false with the thread's last error set.

bool createWindow(Control& control, const wchar_t* caption, Bounds at) {
    // Registered once, on the first window. If that fails, the atom is 0 and the creation below
    // fails too.
    static const ATOM windowClass = registerWindowClass();
    // Without WS_VISIBLE the window stays hidden until WinMain shows it.
    control.window = CreateWindowExW(WS_EX_ACCEPTFILES, MAKEINTATOM(windowClass), caption,
                                     WS_OVERLAPPEDWINDOW, at.left, at.top, at.width, at.height,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return control.window != nullptr;
}

bool createMenu(Control& control, const wchar_t* caption, HWND window) {
    // The first menu gives the window its menu bar; later ones find it there and are appended.
    if (!GetMenu(window) && !SetMenu(window, CreateMenu()))
        return false;
    control.menu = CreatePopupMenu();
    const auto submenu = reinterpret_cast<UINT_PTR>(control.menu);
    // With MF_POPUP the submenu's handle takes the place of a command id. The bar is not redrawn
    // by itself after a change, hence DrawMenuBar.
    return submenu && AppendMenuW(GetMenu(window), MF_POPUP, submenu, caption) &&
           DrawMenuBar(window);
}

bool createMenuItem(Control& control, const wchar_t* caption, HMENU menu) {
    control.menu = menu;
    // The control's id serves as the command id. WM_COMMAND brings it back in its low word, and
    // setEnable and isEnabled address the item by it.
    return AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(control.id), caption);
}

bool createChild(Control& control, const wchar_t* caption, HWND parent, Bounds at) {
    // One font for all child controls. WM_SETFONT does not hand over ownership, so the font has to
    // outlive them.
    static const GdiObject<HFONT> font{createMessageFont()};
    const ChildKind& kind = *std::ranges::find(childKinds, control.type, &ChildKind::type);
    control.window = CreateWindowExW(
        kind.extendedStyle, kind.windowClass, caption, WS_CHILD | WS_VISIBLE | kind.style, at.left,
        at.top, at.width, at.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!control.window)
        return false;
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    // From here on childProcedure gets the messages first and passes them to the procedure saved
    // here. It looks the control up by its window handle without a null check, so control.window
    // has to be set before this.
    control.systemProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        control.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(childProcedure)));
    return control.systemProcedure != nullptr;
}

bool create(Control& control, const wchar_t* caption, const Control* parent, Bounds at) {
    if (control.type == ControlType::WINDOW)
        return createWindow(control, caption, at);
    if (!parent) {
        // createEx reports the thread's last error, and no system call has set one on this path.
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    switch (control.type) {
    case ControlType::MENU:
        return createMenu(control, caption, parent->window);
    case ControlType::MENUITEM:
        return createMenuItem(control, caption, parent->menu);
    default:
        return createChild(control, caption, parent->window, at);
    }
}

} // namespace

ControlId createEx(ControlType type, const wchar_t* caption, ControlId parent, Bounds bounds) {
    // The record comes first because a menu item needs its id during creation.
    Control& control = addControl(type);
    if (!create(control, caption, findControl(parent), bounds)) {
        // Read before the text is built, since other calls could overwrite the error.
        const DWORD error = GetLastError();
        const std::wstring number = std::to_wstring(static_cast<int>(control.id));
        stopProgram(L"Cannot create control " + number + L", \"" + caption + L"\".", error);
    }
    return control.id;
}

void setVisible(const ControlIds& ids, bool visible) {
    for (const ControlId id : ids) {
        if (HWND window = windowOf(id)) {
            // The focus leaves first, so that a hidden control does not go on receiving keys.
            if (!visible)
                giveUpFocus(window);
            ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
        }
    }
}

void setEnable(const ControlIds& ids, bool enabled) {
    for (const ControlId id : ids) {
        if (HWND window = windowOf(id)) {
            if (!enabled)
                giveUpFocus(window);
            // Menus and their items have no window, and neither does a destroyed control. The
            // lookup in the other branch tells them apart: it finds nothing for a destroyed one.
            EnableWindow(window, enabled);
        } else if (const Control* item = findControl(id)) {
            EnableMenuItem(item->menu, static_cast<UINT>(id), enabled ? MF_ENABLED : MF_GRAYED);
        }
    }
}

void setCheck(ControlId id, bool checked) {
    if (HWND window = windowOf(id))
        SendMessageW(window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool isChecked(ControlId id) {
    HWND window = windowOf(id);
    return window && SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::wstring getText(ControlId id) {
    HWND window = windowOf(id);
    if (!window)
        return {};
    // One character more than the length, for the terminating null. The reported length may be too
    // high, so the text is then cut to what was copied: for "dir" the buffer holds 4 characters
    // and ends up with 3.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

void repaint(ControlId id) {
    HWND window = windowOf(id);
    if (!window)
        return;
    // RDW_UPDATENOW paints before the call returns, and RDW_ALLCHILDREN includes the controls.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Wine holds what was painted back from the screen until the thread looks at its queue.
    MSG unused{};
    // PM_NOREMOVE leaves the message in the queue, so nothing is lost by looking.
    PeekMessageW(&unused, window, WM_PAINT, WM_PAINT, PM_NOREMOVE | PM_QS_PAINT);
}

} // namespace gui
