#include "screen/linux/escape_wait.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/linux/key_decoder.hpp"
#include "screen/machine/keys.hpp"

namespace {

constexpr Instant ms = 1'000'000;

TEST(EscapeWait, ThreeByteTimesAtTheLinesSpeedAndNeverLessThanTheLeast) {
    struct Case {
        speed_t speed;
        Instant wait;
    };
    // Ten bits a byte: 300 baud brings one every 33 ms.
    for (const Case& c : {Case{B50, 600 * ms}, Case{B110, 272'727'272}, Case{B300, 100 * ms},
                          Case{B600, 50 * ms}, Case{B1200, 25 * ms}, Case{B1800, 25 * ms},
                          Case{B9600, 25 * ms}, Case{B38400, 25 * ms}, Case{B0, 25 * ms}}) {
        EXPECT_EQ(escapeWaitAtSpeed(c.speed), c.wait) << "speed code " << c.speed;
    }
}

TEST(EscapeWait, TheSettingIsWholeMillisecondsUpToTenSeconds) {
    EXPECT_EQ(escapeDelaySetting("0"), 0);
    EXPECT_EQ(escapeDelaySetting("150"), 150 * ms);
    EXPECT_EQ(escapeDelaySetting("0010000"), 10'000 * ms);
    for (const char* bad :
         {"", "10001", "99999999999999999999", "-5", "+5", "1.5", "100ms", " 100", "1e3"}) {
        EXPECT_FALSE(escapeDelaySetting(bad)) << "'" << bad << "'";
    }
}

// The bytes of F4 (ESC O S) a byte-time apart on a 300-baud line: with the
// line's wait one key, with a fast line's Esc and two letters.
TEST(EscapeWait, KeepsAKeyWholeThatComesAByteTimeAByte) {
    const auto slowly = [](KeyDecoder& decoder) {
        std::vector<std::string> keys;
        Instant now = 0;
        for (char byte : std::string("\x1bOS")) {
            decoder.feed(std::string(1, byte), now);
            now += 33 * ms;
            while (auto key = decoder.next(now)) {
                keys.push_back(*key);
            }
        }
        while (auto key = decoder.next(now + 10'000 * ms)) {
            keys.push_back(*key);
        }
        return keys;
    };
    KeyDecoder line(escapeWaitAtSpeed(B300));
    EXPECT_EQ(slowly(line), std::vector<std::string>{keys::function(4)});
    KeyDecoder fast;
    EXPECT_EQ(slowly(fast).front(), keys::esc);

    // Set by hand past the wait within a sequence: that waits as long.
    KeyDecoder patient(1000 * ms);
    patient.feed("\x1b[", 0);
    EXPECT_EQ(patient.deadline(), 1000 * ms);
}

}  // namespace
