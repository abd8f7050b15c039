// A batch file goes through the interpreter, which must take its path and arguments as data.

#include "platform/process/process.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using namespace support;

// Shows the probe the first two arguments just as the batch file got them, quotes and all.
constexpr const char* script = "@probe [%1] [%2]\n";

std::wstring received(const Scratch& scratch) {
    const std::wstring line = scratch.takeReport().commandLine;
    return line.substr(std::min(line.find(L'['), line.size()));
}

TEST(BatchFile, GetsEachWordUnchangedAndPlainWordsWithoutQuotes) {
    const Scratch scratch;
    scratch.addFile(L"build.bat", script);
    const auto expectToArrive = [&](const std::wstring& word, const std::wstring& as) {
        EXPECT_EQ(process::system_exec(L"build \"" + word + L"\" next"), 0) << word;
        EXPECT_EQ(received(scratch), L'[' + as + L"] [next]");
    };
    for (const wchar_t* plain : {L"release", L"/x:-1", LR"(C:\*.c\)", L"!OS!", L"\u044F\u5DE5"})
        expectToArrive(plain, plain);
    for (const std::wstring word : {L"", L"a b\\", L"a\tb", L"a&b", L"a|b", L">b", L"<b", L"a^b",
                                    L"(a)", L"a,b", L"a;b", L"a=b", L"a\u00A0b", L"a\u3000b"})
        expectToArrive(word, L'"' + word + L'"');
}

TEST(BatchFile, IsNotStartedWithWhatTheInterpreterWouldChange) {
    const Scratch scratch;
    scratch.addFile(L"build.bat", script);
    scratch.addFile(LR"(%OS%\build.bat)", script);
    scratch.addFile(LR"(Windows_NT\build.bat)", script);
    for (const wchar_t* line : {L"build %OS%", L"build 50%", L"build a\"&probe", L"build \"a\nb\"",
                                L"build a\rb", LR"(%OS%\build)"}) {
        EXPECT_EQ(process::system_exec(line), process::notStarted) << line;
        EXPECT_EQ(scratch.takeReport().program, L"") << line;
    }
}

TEST(BatchFile, IsRecognisedUnderEverySpellingAndInAnyFolder) {
    const Scratch scratch;
    const std::wstring folder = scratch.addDirectory(L"r&d (1) ^!OS!");
    scratch.addFile(LR"(r&d (1) ^!OS!\build.bat)", script);
    scratch.addFile(LR"(r&d (1) ^!OS!\make.cmd)", script);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));
    for (const std::wstring name :
         {L"build", L"BUILD.BAT", L"make.cmd", L"build.bat.", L"\"make.CMD . \""}) {
        EXPECT_EQ(process::system_exec(name + L" a&b"), 0) << name;
        EXPECT_EQ(received(scratch), LR"(["a&b"] [])") << name;
    }
}

} // namespace
