// Finding the file to run. Every path that comes out of here is full and normalised.
#pragma once

#include <optional>
#include <string>

namespace process {

// Looks under the name itself and then, unless it begins with either slash or a drive, in each
// directory of PATH. In each place, a name that ends in .com, .exe or .bat is tried as it is; any
// other is tried with those three appended, after being tried as it is if it has an extension.
// The first file found decides: if its path is longer than 259 characters, the result is nothing.
std::optional<std::wstring> findProgram(const std::wstring& name);

// The program that ComSpec names, else the system directory's cmd.exe. The current directory is
// never searched: a ComSpec that is not a full path counts from the system directory, then from
// the full paths in PATH.
std::optional<std::wstring> findInterpreter();

std::wstring systemCmdPath();

// For a path from findProgram: whether Windows would run it through the interpreter.
bool isBatchFile(const std::wstring& path);

// Whether the current directory has the form \\server\share rather than a drive letter.
bool inNetworkDirectory();

} // namespace process
