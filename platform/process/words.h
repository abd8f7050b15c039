// From a typed line to words, and from words to a command line. Pure functions of text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace process {

using Arguments = std::span<const std::wstring>;

// Splits at blanks, tabs and line feeds. A word that begins with a double quote runs to the next
// one, or to the end of the line, and loses both; what follows begins a new word. A double quote
// inside a word is an ordinary character, and there are no escapes.
std::vector<std::wstring> splitWords(std::wstring_view line);

std::wstring inQuotes(const std::wstring& text);

// The command line from which a program's runtime reads back exactly these arguments.
std::wstring programCommandLine(const std::wstring& path, Arguments arguments);

// The command with which cmd.exe hands exactly these arguments to a batch file; nothing if the
// path or an argument holds a character that no quoting gets past cmd.exe unchanged.
std::optional<std::wstring> batchCommandLine(const std::wstring& path, Arguments arguments);

} // namespace process
