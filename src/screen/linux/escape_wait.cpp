#include "screen/linux/escape_wait.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "screen/linux/key_decoder.hpp"

namespace {

constexpr Instant ms = 1'000'000;

// Bits per second of the speeds a line may have; the fast ones need none:
// at 1200 baud and up three byte-times are within the least wait.
constexpr std::array<std::pair<speed_t, int>, 10> slowSpeeds = {{
    {B50, 50},
    {B75, 75},
    {B110, 110},
    {B134, 134},
    {B150, 150},
    {B200, 200},
    {B300, 300},
    {B600, 600},
    {B1200, 1200},
    {B1800, 1800},
}};

// A start bit, eight data bits and a stop bit.
constexpr Instant bitsPerByte = 10;

}  // namespace

Instant escapeWaitAtSpeed(speed_t speed) {
    for (const auto& [code, bitsPerSecond] : slowSpeeds) {
        if (code == speed) {
            const Instant threeBytes = 3 * bitsPerByte * 1'000'000'000 / bitsPerSecond;
            return std::max(threeBytes, KeyDecoder::escTimeout);
        }
    }
    return KeyDecoder::escTimeout;
}

std::optional<Instant> escapeDelaySetting(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    Instant value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > escapeDelayMostMs) {
            return std::nullopt;
        }
    }
    return value * ms;
}
