/*
 * Gives a test an empty directory, a changed environment and a way to read the probe's report. The
 * constructor empties and enters the directory, and the add methods fill it, creating parent
 * directories as needed. Variables are changed through setVariable, whose saved values the
 * destructor puts back. Directory and environment belong to the whole process, so only one Scratch
 * may live at a time.
 */
#include "tests/support/scratch.h"

#include "tests/support/wait.h"

#include <shellapi.h>

#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

// An empty variable reads as a missing one, since both give length 0. The buffer holds the longest
// value Windows allows, 32767 characters and a zero.
std::optional<std::wstring> variable(const wchar_t* name) {
    std::wstring value(32768, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), value.size()));
    return value.empty() ? std::nullopt : std::optional(value);
}

// In this form a path may be of any length, and its names may end in a dot or a blank.
std::wstring verbatim(const std::wstring& path) {
    return LR"(\\?\)" + path;
}

void removeTree(const std::wstring& path) {
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW(verbatim(path + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name != L"." && name != L"..")
                removeTree(path + L'\\' + name);
        } while (FindNextFileW(search, &entry));
        // An open search would keep the directory from being removed.
        FindClose(search);
    }
    // The first call fails on a directory, and the second removes it, emptied by now. Failures are
    // not reported; the constructor's loop notices them.
    if (!DeleteFileW(verbatim(path).c_str()))
        RemoveDirectoryW(verbatim(path).c_str());
}

// The last name is left out: C:\scratch\a\b.exe tries C:, C:\scratch and C:\scratch\a. A failure
// on one that exists is ignored.
void createParents(const std::wstring& path) {
    for (auto end = path.find(L'\\'); end != std::wstring::npos; end = path.find(L'\\', end + 1))
        CreateDirectoryW(verbatim(path.substr(0, end)).c_str(), nullptr);
}

} // namespace

std::wstring builtProgram(const std::wstring& name) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return fs::path(self).replace_filename(name);
}

Words parseCommandLine(const std::wstring& line) {
    int count = 0;
    wchar_t** parsed = CommandLineToArgvW(line.c_str(), &count);
    Words words(parsed, parsed + count);
    // Pointers and strings share one block, so this frees both, once the words are copied.
    LocalFree(parsed);
    return words;
}

Words Report::arguments() const {
    const Words words = parseCommandLine(commandLine);
    return {words.begin() + 1, words.end()};
}

Scratch::Scratch() {
    waitFor("an empty scratch directory", [&] {
        removeTree(directory);
        // Succeeds only when the old tree is gone, so a file still held open leads to another
        // round.
        return CreateDirectoryW(directory.c_str(), nullptr);
    });
    SetCurrentDirectoryW(directory.c_str());
    setVariable(L"PROBE_REPORT", reportPath.c_str());
    setVariable(L"PATH", (builtProgram(L"") + L';' + variable(L"PATH").value_or(L"")).c_str());
}

Scratch::~Scratch() {
    // A current directory cannot be removed, and the next Scratch has to remove this one.
    SetCurrentDirectoryW(L"C:\\");
    for (const auto& [name, value] : savedVariables)
        SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr);
}

std::wstring Scratch::path(const std::wstring& name) const {
    return directory + L'\\' + name;
}

std::wstring Scratch::addDirectory(const std::wstring& name) const {
    createParents(path(name) + L'\\');
    return path(name);
}

std::wstring Scratch::addProbe(const std::wstring& name) const {
    createParents(path(name));
    if (!CopyFileW(builtProgram(L"probe.exe").c_str(), verbatim(path(name)).c_str(), TRUE))
        throw std::runtime_error("cannot copy the probe");
    return path(name);
}

std::wstring Scratch::addFile(const std::wstring& name, const std::string& content) const {
    createParents(path(name));
    if (!(std::ofstream(fs::path(path(name))) << content))
        throw std::runtime_error("cannot write a file");
    return path(name);
}

void Scratch::setVariable(const wchar_t* name, const wchar_t* value) {
    // Only the first call for a name saves, so repeated changes still end in the original value.
    savedVariables.try_emplace(name, variable(name));
    SetEnvironmentVariableW(name, value);
}

bool Scratch::hasReport() const {
    return fs::exists(reportPath);
}

Report Scratch::takeReport() const {
    Report report;
    std::ifstream file(fs::path(reportPath), std::ios::binary);
    for (std::wstring* field :
         {&report.program, &report.directory, &report.commandLine, &report.console}) {
        // A zero unit ends each field. Without a file the first read fails and all fields stay
        // empty.
        for (wchar_t unit = 0; file.read(reinterpret_cast<char*>(&unit), sizeof unit) && unit;)
            *field += unit;
    }
    file.close();
    waitFor("the report to go", [&] { return DeleteFileW(reportPath.c_str()) || !hasReport(); });
    return report;
}

} // namespace support
