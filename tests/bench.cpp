// Prints what Tarnwick costs, and fails if a figure misses its target.

#include "tests/support/scratch.h"
#include "tests/support/tarnwick.h"

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <span>

namespace {

using namespace support;
using Clock = std::chrono::steady_clock;

constexpr int starts = 61;
constexpr int secondsOfWaiting = 10;
constexpr int commandRounds = 10;

struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void sampleStart(const wchar_t* name, Samples& samples) {
    const auto begun = Clock::now();
    const Program program(builtProgram(name));
    HWND window = program.waitForWindow();
    samples.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - begun).count());

    SendMessageW(window, WM_NULL, 0, 0);
    Sleep(500); // to come to rest
    PROCESS_MEMORY_COUNTERS memory{};
    if (!GetProcessMemoryInfo(program.handle(), &memory, sizeof memory))
        throw std::runtime_error("cannot read the memory use");
    samples.megabytes.push_back(memory.WorkingSetSize / 1e6);
}

double percentOfACoreWhileWaiting(const Scratch& scratch) {
    const Tarnwick app;
    app.openPanel(scratch.directory);
    const double before = app.processorTime();
    Sleep(secondsOfWaiting * 1000);
    return (app.processorTime() - before) / secondsOfWaiting * 100;
}

int openHandles(const Program& program) {
    std::vector<ULONG> buffer(1 << 20);
    if (NtQuerySystemInformation(SystemHandleInformation, buffer.data(),
                                 buffer.size() * sizeof(ULONG), nullptr) != 0)
        throw std::runtime_error("cannot list the handles");
    const auto* all = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    return std::ranges::count(std::span(all->Handle, all->Count), program.id(),
                              &SYSTEM_HANDLE_ENTRY::OwnerPid);
}

// After a first round, in which the system loads what the dialog needs, and after many more.
std::pair<int, int> handlesAroundCommands(const Scratch& scratch) {
    const Tarnwick app;
    const auto runBothModes = [&] {
        app.send(scratch.directory, app.systemCommand, L"probe");
        app.send(scratch.directory, app.runAProgram, L"probe");
        app.dismissMessage();
        app.waitUntilIdle();
    };
    runBothModes();
    const int before = openHandles(app);
    for (int round = 0; round < commandRounds; ++round)
        runBothModes();
    return {before, openHandles(app)};
}

bool report(const char* figure, double value, const char* unit, double limit) {
    std::printf("%-34s %7.2f %-12s (at most %g)%s\n", figure, value, unit, limit,
                value <= limit ? "" : "  MISSED");
    return value <= limit;
}

// Each start is set against the bare one that followed it, because a machine's speed drifts.
bool reportRatio(const char* figure, const std::vector<double>& ours,
                 const std::vector<double>& bare, const char* unit) {
    std::vector<double> ratios(ours.size());
    std::ranges::transform(ours, bare, ratios.begin(), std::divides{});
    const bool met = report(figure, median(ratios), "x bare", 1.3);
    std::printf("    %.1f %s against %.1f %s\n", median(ours), unit, median(bare), unit);
    return met;
}

} // namespace

int main() try {
    const Scratch scratch;
    Samples ours, bare;
    for (int start = 0; start < starts; ++start) {
        sampleStart(L"tarnwick.exe", ours);
        sampleStart(L"bare_window.exe", bare);
    }
    bool met =
        reportRatio("start until the window shows", ours.milliseconds, bare.milliseconds, "ms");
    met &= reportRatio("memory at rest", ours.megabytes, bare.megabytes, "MB");
    met &= report("processor use while the panel waits", percentOfACoreWhileWaiting(scratch),
                  "% of a core", 0.99);

    const auto [before, after] = handlesAroundCommands(scratch);
    met &= report("growth in open handles", after - before, "handles", 0);
    std::printf("    %d before %d commands, %d after\n", before, 2 * commandRounds, after);

    const auto bytes = std::filesystem::file_size(builtProgram(L"tarnwick.exe"));
    met &= report("size of the executable", static_cast<double>(bytes) / 1000, "KB", 320);
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}
