#include "tests/support/program.h"

#include "tests/support/desktop.h"
#include "tests/support/wait.h"

#include <filesystem>
#include <ostream>

namespace support {

std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << std::filesystem::path(message.title + L": " + message.text).string();
}

Program::Program(const std::wstring& path) : job(CreateJobObjectW(nullptr, nullptr)) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &started))
        throw std::runtime_error("cannot start the program");
    process.reset(started.hProcess);
    thread.reset(started.hThread);
    AssignProcessToJobObject(job.get(), handle());
    ResumeThread(thread.get());
}

Program::~Program() {
    TerminateJobObject(job.get(), 1);
    eventually([&] { return jobSize() == 0; });
}

HWND Program::waitForWindow() const {
    return waitFor("a window", [&] {
        const std::vector<HWND> windows = visibleWindows(id());
        return windows.empty() ? nullptr : windows.front();
    });
}

HWND Program::findDialog() const {
    return findWindow(id(), L"#32770");
}

HWND Program::waitForDialog() const {
    return waitFor("a dialog", [&] { return findDialog(); });
}

Message Program::dismissMessage() const {
    HWND box = waitForDialog();
    Message message{textOf(box), {}};
    std::vector<HWND> buttons;
    for (HWND child : descendantsOf(box)) {
        if (IsWindowVisible(child) && classOf(child) == L"Button")
            buttons.push_back(child);
        else if (classOf(child) == L"Static")
            message.text += textOf(child);
    }
    if (buttons.size() != 1 || textOf(buttons.front()) != L"OK")
        throw std::runtime_error("the dialog is not a message box with one OK button");
    PostMessageW(box, WM_COMMAND, GetDlgCtrlID(buttons.front()), 0);
    waitFor("the message box to close", [&] { return !IsWindow(box); });
    return message;
}

DWORD Program::jobSize() const {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounts{};
    QueryInformationJobObject(job.get(), JobObjectBasicAccountingInformation, &accounts,
                              sizeof accounts, nullptr);
    return accounts.ActiveProcesses;
}

DWORD Program::descendantCount() const {
    return jobSize() - 1;
}

double Program::processorTime() const {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(thread.get(), &created, &exited, &kernel, &user))
        throw std::runtime_error("cannot read the processor time");
    const auto seconds = [](FILETIME time) {
        return (time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

DWORD Program::waitForExitCode() const {
    waitFor("the program to end",
            [&] { return WaitForSingleObject(handle(), 0) == WAIT_OBJECT_0; });
    DWORD code = 0;
    GetExitCodeProcess(handle(), &code);
    return code;
}

} // namespace support
