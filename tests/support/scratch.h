// Files and environment for one test, and what the probe program reports from there.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

using Words = std::vector<std::wstring>;

// The full path of a program that was built along with the tests.
std::wstring builtProgram(const std::wstring& name);

// The words of a command line, as the platform's own parser reads them.
Words parseCommandLine(const std::wstring& line);

struct Report {
    std::wstring program;
    std::wstring directory;
    std::wstring commandLine;
    std::wstring console; // "none", "own" or "shared"

    Words arguments() const;
};

// An empty directory, current while this lives. The probe can be started by its bare name.
// Variables that are set through it are put back afterwards.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Names count from the scratch directory. Each of these returns the full path.
    std::wstring path(const std::wstring& name) const;
    std::wstring addDirectory(const std::wstring& name) const;
    std::wstring addProbe(const std::wstring& name) const;
    std::wstring addFile(const std::wstring& name, const std::string& content) const;

    // Null removes the variable.
    void setVariable(const wchar_t* name, const wchar_t* value);

    bool hasReport() const;
    // Reads and removes the report, which lets a holding probe end. All empty if no probe has run.
    Report takeReport() const;

    const std::wstring directory = LR"(C:\scratch)";
    // Served by a directory that scripts/test puts into the Wine prefix.
    const std::wstring networkDirectory = LR"(\\server\share)";

private:
    const std::wstring reportPath = path(L"report");
    std::map<std::wstring, std::optional<std::wstring>> savedVariables;
};

} // namespace support
