#include "platform/gui/messages.h"

#include "platform/gui/gui.h"

#include <cstdlib>
#include <iterator>

namespace gui {

void showMessage(const std::wstring& text, const wchar_t* title) {
    MessageBoxW(GetActiveWindow(), text.c_str(), title, MB_OK);
}

std::wstring describeError(DWORD error) {
    wchar_t buffer[512];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, buffer, std::size(buffer), nullptr);
    std::wstring text(buffer, length);
    text.erase(text.find_last_not_of(L" \r\n") + 1);
    return text.empty() ? L"System error " + std::to_wstring(error) + L"." : text;
}

void stopProgram(const std::wstring& failure, DWORD error) {
    const std::wstring text = failure + L"\n\n" + describeError(error);
    MessageBoxW(nullptr, text.c_str(), L"Fatal error", MB_OK | MB_ICONERROR);
    ExitProcess(EXIT_FAILURE);
}

} // namespace gui
