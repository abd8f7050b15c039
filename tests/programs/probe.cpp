// A console program that reports how it was started to the file that PROBE_REPORT names: its own
// path, its directory, its command line and its console's state, each ended by a null character.
//
// With "--exit N" it ends with that code. With "--hold" it stays until the report is deleted.

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const wchar_t* consoleState() {
    DWORD sharers[2];
    if (!GetConsoleWindow())
        return L"none";
    return GetConsoleProcessList(sharers, 2) == 1 ? L"own" : L"shared";
}

} // namespace

int main(int count, char** arguments) {
    wchar_t self[MAX_PATH];
    wchar_t directory[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    GetCurrentDirectoryW(MAX_PATH, directory);
    std::wstring report;
    for (const wchar_t* field :
         std::initializer_list<const wchar_t*>{self, directory, GetCommandLineW(), consoleState()})
        report.append(field).push_back(L'\0');

    // The report appears whole or not at all.
    const std::wstring path = _wgetenv(L"PROBE_REPORT");
    const std::wstring draft = path + L".draft";
    HANDLE file = CreateFileW(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, report.data(), report.size() * sizeof(wchar_t), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);

    if (count == 2 && std::strcmp(arguments[1], "--hold") == 0) {
        while (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            Sleep(20);
    }
    return count == 3 && std::strcmp(arguments[1], "--exit") == 0 ? std::atoi(arguments[2]) : 0;
}
