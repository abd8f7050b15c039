// The process services, with real files and real children.

#include "platform/process/process.h"
#include "platform/process/search.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using namespace support;
using process::notStarted, process::Refusal;

std::wstring padded(std::wstring text, std::size_t length) {
    text.resize(length, L'\u044F');
    return text;
}

TEST(Search, FindsTheRightFile) {
    const struct {
        std::wstring name;
        Words files;
        const wchar_t* path;
        std::wstring found; // empty for nothing
    } cases[] = {
        // Extensions
        {L"a", {L"a", L"a.bat", L"a.exe", L"a.com"}, L"", L"a.com"},
        {L"a", {L"a.bat", L"a.exe"}, L"", L"a.exe"},
        {L"a", {L"a.bat", L"a.cmd"}, L"", L"a.bat"},
        {L"a", {L"a", L"a.cmd"}, L"", L""},
        {L"a.v2", {L"a.v2", L"a.v2.com"}, L"", L"a.v2"},
        {L"a.v2", {L"a.v2.exe", L"a.exe"}, L"", L"a.v2.exe"},
        {L"a.EXE", {L"a.exe.com", L"a.com"}, L"", L""},
        {LR"(d.v2\a)", {LR"(d.v2\a)", LR"(d.v2\a.exe)"}, L"", LR"(d.v2\a.exe)"},
        // What is no program
        {L"a", {LR"(a.com\file)", L"a.exe"}, L"", L"a.exe"},
        {L"a*", {L"ab.exe"}, L"", L""},
        {L"", {L".exe"}, L"", L""},
        // PATH
        {L"a", {L"a.bat", LR"(p\a.com)"}, L"p", L"a.bat"},
        {L"a", {LR"(p\a.bat)", LR"(q\a.com)"}, LR"(none;C:\scratch\p\;q)", LR"(p\a.bat)"},
        {L"a", {LR"(p\a.exe\file)", LR"(q\a.exe)"}, L"p;q", LR"(q\a.exe)"},
        {L"a", {LR"(p; q\a.exe)"}, LR"(none;"C:\scratch\p; q")", LR"(p; q\a.exe)"},
        {LR"(scratch\a)", {L"a.exe", LR"(p\scratch\a.exe)"}, LR"(;"";p)", LR"(p\scratch\a.exe)"},
        // Names that say where they start
        {LR"(C:\scratch\a)", {L"a.exe"}, L"", L"a.exe"},
        {LR"(\a)", {LR"(p\a.exe)"}, L"p", L""},
        {L"/a", {LR"(p\a.exe)"}, L"p", L""},
        {L"C:a", {LR"(p\a.exe)"}, L"p", L""},
    };
    for (const auto& [name, files, path, found] : cases) {
        Scratch scratch;
        scratch.setVariable(L"PATH", path);
        for (const std::wstring& file : files)
            scratch.addFile(file, "");
        EXPECT_EQ(process::findProgram(name).value_or(L""),
                  found.empty() ? L"" : scratch.path(found))
            << name << " among " << testing::PrintToString(files);
    }
}

TEST(Search, AProgramWhosePathIsTooLongIsNeitherStartedNorReplacedByANamesake) {
    Scratch scratch;
    const std::wstring name = std::wstring(259 - scratch.path(LR"(p\.exe)").size(), L'a') + L".exe";
    const std::wstring longest = scratch.addProbe(L"p\\" + name);
    scratch.addProbe(L"pp\\" + name);

    scratch.setVariable(L"PATH", L"pp;p");
    EXPECT_EQ(process::system_exec(name), notStarted);
    EXPECT_FALSE(scratch.hasReport());

    scratch.setVariable(L"PATH", L"p");
    EXPECT_EQ(process::system_exec(name), 0);
    EXPECT_EQ(scratch.takeReport().program, longest);
}

TEST(DirectStart, TheProgramGetsEachWordTheDirectoryAndAConsoleOfItsOwn) {
    const Scratch scratch;
    const std::wstring program = scratch.addProbe(L"my \u5DE5\u5177.exe");
    ASSERT_EQ(process::system_exec(L"\"my \u5DE5\u5177\" \"a b\\\" c\"d \"\" >x | %OS% \U0001F600"),
              0);
    const Report report = scratch.takeReport();
    EXPECT_EQ(report.program, program);
    EXPECT_EQ(report.directory, scratch.directory);
    EXPECT_EQ(report.arguments(),
              (Words{L"a b\\", L"c\"d", L"", L">x", L"|", L"%OS%", L"\U0001F600"}));
    EXPECT_EQ(report.console, L"own");
}

TEST(DirectStart, TheOutcomeIsTheExitCodeOrMinusOne) {
    const Scratch scratch;
    scratch.addProbe(L"two words.exe");
    scratch.addFile(L"broken.exe", "no program");
    scratch.addFile(L"fails.bat", "@exit /b 3\n");
    const struct {
        std::wstring line;
        int outcome;
    } cases[] = {
        {L"probe --exit 7", 7},
        {L"fails", 3},
        {L"   ", -1},
        {L"nowhere", -1},
        {L"echo built-in", -1},
        {L"two words", -1},
        {L"broken", -1},
        {padded(L"probe ", 1039), 0},
        {padded(L"probe ", 1040), -1},
    };
    for (const auto& [line, outcome] : cases)
        EXPECT_EQ(process::system_exec(line), outcome) << line;
}

TEST(Interpreter, RunsBuiltInsAndRedirectionInTheCurrentDirectory) {
    const Scratch scratch;
    EXPECT_EQ(process::system(L"echo hello>greeting& probe %OS%"), Refusal::None);
    EXPECT_NE(GetFileAttributesW(scratch.path(L"greeting").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(scratch.takeReport().arguments(), Words{L"Windows_NT"});
}

TEST(Interpreter, ComSpecNamesItAndItGetsALineOfUpTo1039CharactersUnchanged) {
    Scratch scratch;
    const std::wstring shell = scratch.addProbe(LR"(my shell\shell.exe)");
    const std::wstring quotedShell = L'"' + shell + L'"';
    const std::wstring line = padded(LR"( "a  b" \" & %x% )", 1039);
    for (const std::wstring& comSpec : {shell, quotedShell}) {
        scratch.setVariable(L"ComSpec", comSpec.c_str());
        EXPECT_EQ(process::system(line), Refusal::None);
        EXPECT_EQ(scratch.takeReport().commandLine, quotedShell + L" /c " + line);
    }
    EXPECT_EQ(process::system(line + L'!'), Refusal::LineTooLong);
    EXPECT_FALSE(scratch.hasReport());

    const std::wstring script = scratch.addFile(L"script.bat", "");
    EXPECT_EQ(process::system_exec(L"script"), 0);
    EXPECT_EQ(scratch.takeReport().commandLine,
              quotedShell + LR"( /e:ON /v:OFF /d /s /c "")" + script + LR"("")");
}

TEST(Interpreter, IsNeverTakenFromTheCurrentDirectory) {
    Scratch scratch;
    for (const wchar_t* impostor : {L"cmd.exe", L"cmd.com", L"shell.exe"})
        scratch.addProbe(impostor);
    scratch.addFile(L"script.bat", "@exit /b 5\n");
    for (const wchar_t* comSpec : {static_cast<const wchar_t*>(nullptr), L"cmd", L"CMD.EXE"}) {
        scratch.setVariable(L"ComSpec", comSpec);
        EXPECT_EQ(process::system(L"probe"), Refusal::None);
        EXPECT_EQ(scratch.takeReport().program, builtProgram(L"probe.exe"));
        EXPECT_EQ(process::system_exec(L"script"), 5);
    }

    const std::wstring shell = scratch.addProbe(LR"(bin\shell.exe)");
    scratch.setVariable(L"PATH", LR"(.;C:\scratch\bin)");
    scratch.setVariable(L"ComSpec", L"shell.exe");
    EXPECT_EQ(process::findInterpreter(), shell);
}

TEST(Interpreter, IsNotStartedInANetworkPathWhereOtherProgramsAre) {
    const Scratch scratch;
    const std::wstring script = scratch.addFile(L"script.bat", "@probe\n");
    ASSERT_TRUE(SetCurrentDirectoryW(scratch.networkDirectory.c_str()));

    EXPECT_EQ(process::system(L"probe"), Refusal::NetworkDirectory);
    EXPECT_EQ(process::system_exec(script), notStarted);
    EXPECT_FALSE(scratch.hasReport());

    EXPECT_EQ(process::system_exec(L"probe"), 0);
    EXPECT_TRUE(scratch.takeReport().directory.starts_with(scratch.networkDirectory));
}

} // namespace
