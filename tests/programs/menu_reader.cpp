// Wine lets no process read another's menus. This library is a WH_CALLWNDPROC hook, which the
// system loads into the other process, and reads them there.

#include <windows.h>

#include <string>

namespace {

std::wstring describe(HMENU menu) {
    std::wstring text;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t caption[64] = L"";
        GetMenuStringW(menu, position, caption, std::size(caption), MF_BYPOSITION);
        text += caption;
        if (GetMenuState(menu, position, MF_BYPOSITION) & MF_GRAYED)
            text += L" (disabled)";
        if (HMENU submenu = GetSubMenu(menu, position))
            text += L'{' + describe(submenu) + L'}';
        text += L';';
    }
    return text;
}

} // namespace

// On a WM_NULL whose wParam is a window, sets that window's text to the receiver's menu bar.
extern "C" __declspec(dllexport) LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_NULL && sent->wParam) {
        SendMessageW(reinterpret_cast<HWND>(sent->wParam), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(describe(GetMenu(sent->hwnd)).c_str()));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
