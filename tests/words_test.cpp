/*
 * Checks both directions of command line handling: splitting a typed line into words, and building
 * a line from a path and arguments. The first uses a table of cases, the second reads each built
 * line back with the platform's parser.
 */
#include "platform/process/words.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

namespace {

using support::Words;

TEST(Words, ALineIsSplitAtBlanksAndQuotes) {
    // A quote counts as a delimiter only at a word's edge, so a"b c"d gives a"b and c"d. A
    // backslash does not escape: "a\" ends at its second quote.
    const struct {
        std::wstring line;
        Words words;
    } cases[] = {
        {L"", {}},
        {L" \t\n", {}},
        {L"  a  b\tc\nd ", {L"a", L"b", L"c", L"d"}},
        {LR"("a b" c)", {L"a b", L"c"}},
        {LR"(a "b  c )", {L"a", L"b  c "}},
        {LR"("a"b"c" "d""e")", {L"a", LR"(b"c")", L"d", L"e"}},
        {LR"(a"b c"d)", {LR"(a"b)", LR"(c"d)"}},
        {LR"("" a ")", {L"", L"a", L""}},
        {LR"("a\" b\ c)", {LR"(a\)", LR"(b\)", L"c"}},
        {L"a>b | c\rd", {L"a>b", L"|", L"c\rd"}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(process::splitWords(line), words) << line;
}

// Every word of up to five of the characters that matter to the parser.
TEST(Words, ThePlatformsParserReadsEveryArgumentBackUnchanged) {
    // The list grows while it is read: each word shorter than five gets five longer ones, 3906 in
    // all with the empty word. Lengths never decrease, so the first word of five ends the loop.
    Words words{L""};
    for (std::size_t i = 0; words[i].size() < 5; ++i) {
        for (const wchar_t character : std::wstring(L"a \t\"\\"))
            words.push_back(words[i] + character);
    }
    const std::wstring path = LR"(C:\my tools\a.exe)";
    for (const std::wstring& word : words) {
        // The blank in the path calls for quoting too, and the word after shows whether a badly
        // quoted argument runs on into its neighbour.
        const std::wstring line = process::programCommandLine(path, Words{word, L"next"});
        ASSERT_EQ(support::parseCommandLine(line), (Words{path, word, L"next"})) << line;
    }
}

} // namespace
