// Running a command line and waiting for it. What is started inherits the current directory and
// the environment, and a console program gets a console window of its own.
//
// The interpreter is the program that ComSpec names, else the system directory's cmd.exe.
#pragma once

#include <cstddef>
#include <string>

namespace process {

// In UTF-16 units. A longer line is not run.
inline constexpr std::size_t maxLineLength = 1039;

enum class Refusal {
    None,
    LineTooLong,
    NetworkDirectory, // cmd.exe would leave it and run the command in the Windows directory
};

// Hands the line, unchanged, to the interpreter. Tells nothing about how the interpreter fared.
[[nodiscard]] Refusal system(const std::wstring& line);

// The line for system() that opens an interactive "cmd". It names cmd.exe by its full path,
// because the interpreter looks for a bare name in the current directory first.
std::wstring cmdCommand();

inline constexpr int notStarted = -1;

// Starts the program that the line's first word names, with the other words as its arguments.
// Returns its exit code, or notStarted.
int system_exec(const std::wstring& line);

} // namespace process
