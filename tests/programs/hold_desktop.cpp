// Wine shuts its desktop down whenever no program is using it. Run once, this returns when the
// desktop is up and leaves a copy of itself behind, which keeps it up from one test to the next.

#include <windows.h>

int main(int argumentCount, char**) {
    GetDesktopWindow();
    if (argumentCount > 1)
        Sleep(INFINITE);

    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    wchar_t line[] = L"hold_desktop stay";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION copy{};
    return !CreateProcessW(self, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &copy);
}
