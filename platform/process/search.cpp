#include "platform/process/search.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <vector>

namespace process {
namespace {

using Paths = std::vector<std::wstring>;

constexpr std::size_t maxPathLength = MAX_PATH - 1;
constexpr const wchar_t* programExtensions[] = {L".com", L".exe", L".bat"};

// Calls a system function that fills a buffer, or else returns the size that it needs.
template <typename Function>
std::wstring systemText(Function fill) {
    std::wstring text(fill(nullptr, 0), L'\0');
    text.resize(fill(text.data(), text.size()));
    return text;
}

std::wstring environmentVariable(const wchar_t* name) {
    return systemText(std::bind_front(GetEnvironmentVariableW, name));
}

// Resolves the path as the system does on opening it, which drops trailing dots and blanks too.
std::wstring fullPath(const std::wstring& path) {
    return systemText([&](wchar_t* buffer, DWORD size) {
        return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
    });
}

bool isSlash(wchar_t character) {
    return character == L'\\' || character == L'/';
}

bool hasDrive(const std::wstring& path) {
    return path.size() >= 2 && path[1] == L':';
}

bool isNetworkPath(const std::wstring& path) {
    return path.size() >= 2 && isSlash(path[0]) && isSlash(path[1]);
}

bool isFullPath(const std::wstring& path) {
    return isNetworkPath(path) || (hasDrive(path) && isSlash(path[2]));
}

// The end of the path's last name, from its last dot on; empty if it has no dot.
const wchar_t* extensionOf(const std::wstring& path) {
    const std::size_t last = path.find_last_of(L"./\\");
    return last != std::wstring::npos && path[last] == L'.' ? &path[last] : L"";
}

bool hasExtension(const std::wstring& path, const wchar_t* extension) {
    return _wcsicmp(extensionOf(path), extension) == 0;
}

// Sees a file whose path is too long as well, lest a namesake later in the search run in its place.
bool isFile(std::wstring path) {
    if (path.size() > maxPathLength)
        path = isNetworkPath(path) ? LR"(\\?\UNC)" + path.substr(1) : LR"(\\?\)" + path;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The entries of PATH, less their quotes, between which a semicolon is part of the name.
Paths pathDirectories() {
    Paths directories(1);
    bool quoted = false;
    for (const wchar_t character : environmentVariable(L"PATH")) {
        if (character == L'"')
            quoted = !quoted;
        else if (character == L';' && !quoted)
            directories.emplace_back();
        else
            directories.back() += character;
    }
    std::erase(directories, L"");
    return directories;
}

Paths spellingsOf(const std::wstring& name) {
    if (std::ranges::any_of(programExtensions, std::bind_front(hasExtension, name)))
        return {name};
    Paths spellings;
    if (!hasExtension(name, L""))
        spellings.push_back(name);
    for (const wchar_t* extension : programExtensions)
        spellings.push_back(name + extension);
    return spellings;
}

// An empty directory stands for the name itself.
std::optional<std::wstring> findIn(const Paths& directories, const std::wstring& name) {
    const Paths spellings = spellingsOf(name);
    for (std::wstring directory : directories) {
        if (!directory.empty() && !isSlash(directory.back()))
            directory += L'\\';
        for (const std::wstring& spelling : spellings) {
            const std::wstring path = fullPath(directory + spelling);
            if (isFile(path))
                return path.size() <= maxPathLength ? std::optional(path) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::wstring> findProgram(const std::wstring& name) {
    if (name.empty())
        return std::nullopt;
    Paths directories = isSlash(name.front()) || hasDrive(name) ? Paths{} : pathDirectories();
    directories.insert(directories.begin(), L"");
    return findIn(directories, name);
}

std::optional<std::wstring> findInterpreter() {
    std::wstring name = environmentVariable(L"ComSpec");
    std::erase(name, L'"');
    if (name.empty())
        return systemCmdPath();
    if (isFullPath(name))
        return findProgram(name);
    Paths directories = pathDirectories();
    std::erase_if(directories, std::not_fn(isFullPath));
    directories.insert(directories.begin(), systemText(GetSystemDirectoryW));
    return findIn(directories, name);
}

std::wstring systemCmdPath() {
    return systemText(GetSystemDirectoryW) + L"\\cmd.exe";
}

bool isBatchFile(const std::wstring& path) {
    return hasExtension(path, L".bat") || hasExtension(path, L".cmd");
}

bool inNetworkDirectory() {
    return isNetworkPath(fullPath(L"."));
}

} // namespace process
