#include "platform/process/process.h"

#include "platform/process/search.h"
#include "platform/process/words.h"

#include <windows.h>

#include <memory>

namespace process {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The program is a full path, so the system does no searching of its own.
int runAndWait(const std::wstring& program, std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE, nullptr, nullptr, &startup, &started))
        return notStarted;
    const Handle child{started.hProcess};
    const Handle thread{started.hThread};

    DWORD exitCode = 0;
    if (WaitForSingleObject(child.get(), INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(child.get(), &exitCode))
        return notStarted;
    return static_cast<int>(exitCode);
}

int runInterpreter(const std::wstring& arguments) {
    const auto interpreter = findInterpreter();
    if (!interpreter)
        return notStarted;
    return runAndWait(*interpreter, inQuotes(*interpreter) + L' ' + arguments);
}

int runBatchFile(const std::wstring& path, Arguments arguments) {
    const auto command = batchCommandLine(path, arguments);
    if (!command || inNetworkDirectory())
        return notStarted;
    // /v:OFF leaves exclamation marks alone, /d skips the registry's AutoRun commands, which could
    // change the directory, and /s takes off exactly the outer pair of quotes.
    return runInterpreter(L"/e:ON /v:OFF /d /s /c " + inQuotes(*command));
}

} // namespace

Refusal system(const std::wstring& line) {
    if (line.size() > maxLineLength)
        return Refusal::LineTooLong;
    if (inNetworkDirectory())
        return Refusal::NetworkDirectory;
    runInterpreter(L"/c " + line);
    return Refusal::None;
}

std::wstring cmdCommand() {
    return inQuotes(systemCmdPath());
}

int system_exec(const std::wstring& line) {
    const std::vector<std::wstring> words = splitWords(line);
    if (line.size() > maxLineLength || words.empty())
        return notStarted;
    const auto program = findProgram(words.front());
    if (!program)
        return notStarted;
    const Arguments arguments = std::span(words).subspan(1);
    if (isBatchFile(*program))
        return runBatchFile(*program, arguments);
    return runAndWait(*program, programCommandLine(*program, arguments));
}

} // namespace process
