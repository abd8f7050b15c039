#include "platform/process/words.h"

#include <algorithm>
#include <cwctype>

namespace process {
namespace {

constexpr std::wstring_view separators = L" \t\n";

bool holdsAnyOf(std::wstring_view text, std::wstring_view characters) {
    return text.find_first_of(characters) != std::wstring_view::npos;
}

// A program's runtime takes backslashes literally except before a quote, where a pair stands for
// one backslash and a single one escapes the quote.
std::wstring quoteForProgram(const std::wstring& word) {
    if (!word.empty() && !holdsAnyOf(word, L" \t\n\""))
        return word;
    std::wstring escaped;
    std::size_t backslashes = 0;
    for (const wchar_t character : word) {
        if (character == L'"')
            escaped.append(backslashes + 1, L'\\');
        escaped += character;
        backslashes = character == L'\\' ? backslashes + 1 : 0;
    }
    return inQuotes(escaped.append(backslashes, L'\\'));
}

// Even between quotes, cmd.exe expands percent signs, ends the command at a line feed and drops a
// carriage return and Ctrl+Z. An inner quote would end the quoting, or arrive doubled.
bool survivesInterpreter(const std::wstring& word) {
    return !holdsAnyOf(word, L"%\"\n\r\x1A");
}

// Outside quotes, cmd.exe acts on its operators and splits a batch file's arguments at commas,
// semicolons, equals signs and every kind of space. Other words stay bare, since batch files
// compare %1 with them.
std::wstring quoteForBatchFile(const std::wstring& word) {
    const bool plain = !word.empty() && !holdsAnyOf(word, L"&|<>^(),;=") &&
                       std::ranges::none_of(word, [](wchar_t c) { return std::iswspace(c); });
    return plain ? word : inQuotes(word);
}

std::wstring join(const std::wstring& path, Arguments arguments,
                  std::wstring (*quote)(const std::wstring&)) {
    std::wstring line = inQuotes(path);
    for (const std::wstring& argument : arguments)
        line += L' ' + quote(argument);
    return line;
}

} // namespace

std::vector<std::wstring> splitWords(std::wstring_view line) {
    std::vector<std::wstring> words;
    std::size_t start = line.find_first_not_of(separators);
    while (start != std::wstring_view::npos) {
        const bool quoted = line[start] == L'"';
        if (quoted)
            ++start;
        const std::size_t end =
            std::min(line.find_first_of(quoted ? L"\"" : separators, start), line.size());
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(separators, end + 1);
    }
    return words;
}

std::wstring inQuotes(const std::wstring& text) {
    return L'"' + text + L'"';
}

std::wstring programCommandLine(const std::wstring& path, Arguments arguments) {
    return join(path, arguments, quoteForProgram);
}

std::optional<std::wstring> batchCommandLine(const std::wstring& path, Arguments arguments) {
    if (!survivesInterpreter(path) || !std::ranges::all_of(arguments, survivesInterpreter))
        return std::nullopt;
    return join(path, arguments, quoteForBatchFile);
}

} // namespace process
