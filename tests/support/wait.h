// Waiting for a condition, with a deadline.
#pragma once

#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace support {

// Whether the condition comes true in time. The deadline allows for an emulator on a busy machine.
template <typename Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Sleep(5);
    }
    return true;
}

// Returns the condition's first true value; throws if there is none in time.
template <typename Condition>
auto waitFor(const std::string& what, Condition condition) {
    decltype(condition()) result{};
    const auto holds = [&] {
        result = condition();
        return static_cast<bool>(result);
    };
    if (!eventually(holds))
        throw std::runtime_error("waited in vain for " + what);
    return result;
}

} // namespace support
