// A running program. It ends with this object, along with all that it has started.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace support {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct Message {
    std::wstring title;
    std::wstring text;
    bool operator==(const Message&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Message& message);

class Program {
public:
    explicit Program(const std::wstring& path);
    ~Program();

    HANDLE handle() const { return process.get(); }
    DWORD id() const { return GetProcessId(handle()); }

    HWND waitForWindow() const;
    HWND findDialog() const;
    HWND waitForDialog() const;

    // Waits for a message box with one OK button and no other, reads it and closes it.
    Message dismissMessage() const;

    // The processes that the program has started and that still run, console hosts included.
    DWORD descendantCount() const;

    // Processor time so far, in seconds.
    double processorTime() const;

    DWORD waitForExitCode() const;

private:
    DWORD jobSize() const;

    Handle job;
    Handle process;
    Handle thread;
};

} // namespace support
