// How the kit words and reports its own failures.
#pragma once

#include <windows.h>

#include <string>

namespace gui {

// The system's text for an error code.
std::wstring describeError(DWORD error);

// Shows what failed and the system's reason, and ends the process with a non-zero exit code.
[[noreturn]] void stopProgram(const std::wstring& failure, DWORD error);

} // namespace gui
