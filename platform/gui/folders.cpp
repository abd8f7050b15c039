// The folder dialog and the current directory.

#include "platform/gui/control_table.h"
#include "platform/gui/messages.h"
#include "platform/gui/shell.h"

namespace gui {
namespace {

constexpr DWORD longestPath = 32768;

// The shell's dialog needs COM.
class ComScope {
public:
    ComScope() = default;
    ~ComScope() {
        if (SUCCEEDED(result))
            shell::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    const HRESULT result = shell::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
};

struct ShellDeleter {
    void operator()(void* memory) const { shell::CoTaskMemFree(memory); }
};

// The tree on Windows shows a zip file as if it were a folder.
bool isFile(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Windows drops the dots and blanks that end a name, and would enter "work" in place of "work.".
bool isTakenLiterally(const std::wstring& path) {
    std::vector<wchar_t> resolved(longestPath);
    GetFullPathNameW(path.c_str(), longestPath, resolved.data(), nullptr);
    return path == resolved.data();
}

} // namespace

std::wstring chooseFolder(const wchar_t* title) {
    const ComScope com;
    BROWSEINFOW dialog{};
    dialog.hwndOwner = windowOf(mainWindow);
    dialog.lpszTitle = title;
    const std::unique_ptr<ITEMIDLIST, ShellDeleter> item{shell::SHBrowseForFolderW(&dialog)};

    // With room for any path, one that is too long to enter is not mistaken for Cancel.
    std::vector<wchar_t> path(longestPath);
    if (!item ||
        !shell::SHGetPathFromIDListEx(item.get(), path.data(), longestPath, GPFIDL_DEFAULT))
        return {};
    return isFile(path.data()) ? L"" : path.data();
}

std::optional<Failure> setCurrentFolder(const std::wstring& path) {
    if (!isTakenLiterally(path))
        return Failure{describeError(ERROR_INVALID_NAME)};
    if (!SetCurrentDirectoryW(path.c_str()))
        return Failure{describeError(GetLastError())};
    return std::nullopt;
}

} // namespace gui
