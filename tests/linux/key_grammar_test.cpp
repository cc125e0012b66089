#include "screen/linux/key_grammar.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// Bytes weighted towards the ones that start and continue sequences.
std::string randomBytes(std::mt19937& random) {
    static const std::string alphabet =
        "\x1b\x1b\x1b[[O]P;:0123456789~$^@uAPRMZ<?\x07\\\x80\xc3\xe2\xf0\xa9 a\r";
    std::string bytes;
    const auto length = 1 + random() % 12;
    for (unsigned i = 0; i < length; ++i) {
        bytes += random() % 4 == 0 ? static_cast<char>(random() % 256)
                                   : alphabet[random() % alphabet.size()];
    }
    return bytes;
}

TEST(KeyGrammar, EveryReadTakesBytesAndMoreBytesNeverChangeIt) {
    // The decoder gives a key out as soon as a read is finished, and goes on
    // after the bytes the read took: a read of no bytes would never end, and
    // one that bytes still to come could change would have given the wrong
    // key.
    KeyGrammar grammar;
    grammar.addSequence("\x1bq", "q");
    grammar.addSequence("\x1bzz", "z");
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        const std::string whole = randomBytes(random) + randomBytes(random);
        for (std::size_t cut = 1; cut < whole.size(); ++cut) {
            const std::string_view bytes = std::string_view(whole).substr(0, cut);
            const KeyGrammar::Read last = grammar.read(bytes, true);
            ASSERT_FALSE(last.unfinished);
            ASSERT_GE(last.length, 1U);
            ASSERT_LE(last.length, bytes.size());
            const KeyGrammar::Read read = grammar.read(bytes, false);
            // A string or sequence passed over takes what has come of it.
            if (read.unfinished || read.then != KeyGrammar::Swallow::nothing) {
                continue;
            }
            EXPECT_EQ(read.key, last.key);
            EXPECT_EQ(read.length, last.length);
            const KeyGrammar::Read longer = grammar.read(whole, false);
            ASSERT_FALSE(longer.unfinished);
            EXPECT_EQ(longer.key, read.key) << whole;
            EXPECT_EQ(longer.length, read.length) << whole;
            EXPECT_EQ(longer.then, KeyGrammar::Swallow::nothing) << whole;
        }
    }
}

}  // namespace
