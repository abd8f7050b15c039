#include "tests/support/desktop.h"

#include <bit>

namespace support {
namespace {

BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

void sendKey(BYTE key, DWORD flags) {
    keybd_event(key, static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags, 0);
}

} // namespace

std::wstring textOf(HWND window) {
    std::wstring text(4096, L'\0');
    text.resize(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, std::size(name));
    return name;
}

std::vector<HWND> descendantsOf(HWND window) {
    std::vector<HWND> windows;
    EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> visibleWindows(DWORD processId) {
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return !IsWindowVisible(window) || (processId && owner != processId);
    });
    return windows;
}

HWND findWindow(DWORD processId, const std::wstring& classPart) {
    for (HWND window : visibleWindows(processId)) {
        if (classOf(window).find(classPart) != std::wstring::npos)
            return window;
    }
    return nullptr;
}

std::wstring menusOf(HWND window) {
    static HMODULE reader = LoadLibraryW(L"menu_reader.dll");
    HHOOK hook =
        SetWindowsHookExW(WH_CALLWNDPROC, std::bit_cast<HOOKPROC>(GetProcAddress(reader, "hook")),
                          reader, GetWindowThreadProcessId(window, nullptr));
    HWND answer = CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, {}, nullptr);
    SendMessageTimeoutW(window, WM_NULL, reinterpret_cast<WPARAM>(answer), 0, SMTO_NORMAL, 10'000,
                        nullptr);
    const std::wstring menus = textOf(answer);
    DestroyWindow(answer);
    UnhookWindowsHookEx(hook);
    return menus;
}

std::vector<DWORD> pixelsOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{};
    ClientToScreen(window, &origin);

    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = client.right;
    format.bmiHeader.biHeight = -client.bottom;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(canvas, bitmap);
    BitBlt(canvas, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    const auto* first = static_cast<const DWORD*>(bits);
    std::vector<DWORD> pixels(first, first + client.right * client.bottom);
    DeleteDC(canvas);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Each event names its place: the display's late report of an earlier move can shift the cursor.
void click(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    const int x = MulDiv(area.left + area.right, 0x8000, GetSystemMetrics(SM_CXSCREEN));
    const int y = MulDiv(area.top + area.bottom, 0x8000, GetSystemMetrics(SM_CYSCREEN));
    for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
        mouse_event(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | button, x, y, 0, 0);
}

void press(BYTE key) {
    sendKey(key, 0);
    sendKey(key, KEYEVENTF_KEYUP);
}

void press(BYTE modifier, BYTE key) {
    sendKey(modifier, 0);
    press(key);
    sendKey(modifier, KEYEVENTF_KEYUP);
}

void type(const std::wstring& text) {
    for (const wchar_t character : text) {
        const SHORT key = VkKeyScanW(character);
        if (HIBYTE(key) == 1)
            press(VK_SHIFT, LOBYTE(key));
        else
            press(LOBYTE(key));
    }
}

HWND findConsoleWindow() {
    return findWindow(0, L"Console");
}

} // namespace support
