#include "screen/linux/audio/alsa_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "audio/test_pcm.hpp"

namespace {

struct Capture {
    int rate = 0;
    int channels = 0;
    std::vector<double> samples;  // the first channel, -1..1
};

std::uint32_t le32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

Capture readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Capture c;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        ADD_FAILURE() << path << " is not a WAV file";
        return c;
    }
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::size_t size = le32(b, at + 4);
        std::size_t body = at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            EXPECT_EQ(static_cast<std::uint8_t>(b[body]), 1) << "PCM samples";
            EXPECT_EQ(static_cast<std::uint8_t>(b[body + 14]), 16) << "16-bit samples";
            c.channels = static_cast<std::uint8_t>(b[body + 2]);
            c.rate = static_cast<int>(le32(b, body + 4));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            std::size_t end = std::min(b.size(), body + size);
            std::size_t frameBytes = 2 * static_cast<std::size_t>(std::max(c.channels, 1));
            for (std::size_t i = body; i + frameBytes <= end; i += frameBytes) {
                auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(b[i]) |
                                                   static_cast<std::uint8_t>(b[i + 1]) << 8);
                c.samples.push_back(v / 32768.0);
            }
        }
        at = body + size + (size & 1);
    }
    return c;
}

// Play through the real output into a WAV and read it back.
Capture capture(const std::string& file, int hz, int units) {
    {
        AlsaOutput out(TestPcm::instance().deviceFor(file));
        EXPECT_TRUE(out.isOpen());
        out.start(hz, units);
        out.drain();
    }
    return readWav(TestPcm::instance().path(file));
}

double peak(const std::vector<double>& x) {
    double p = 0.0;
    for (double v : x) {
        p = std::max(p, std::abs(v));
    }
    return p;
}

// The sounding span: the first and last samples above a tenth of the peak.
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
};

Span soundingSpan(const std::vector<double>& x) {
    double threshold = 0.1 * peak(x);
    Span s;
    bool found = false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::abs(x[i]) > threshold) {
            s.first = found ? s.first : i;
            s.last = i;
            found = true;
        }
    }
    return s;
}

// The pitch from the first to the last rising zero crossing in the span,
// each placed between its two samples.
double measuredPitch(const std::vector<double>& x, Span s, int rate) {
    std::vector<double> crossings;
    for (std::size_t i = s.first + 1; i <= s.last; ++i) {
        if (x[i - 1] < 0.0 && x[i] >= 0.0) {
            crossings.push_back(static_cast<double>(i - 1) + -x[i - 1] / (x[i] - x[i - 1]));
        }
    }
    if (crossings.size() < 2) {
        return 0.0;
    }
    return static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front()) *
           rate;
}

// The Hann-windowed magnitude of x[from, to) at one frequency.
double magnitudeAt(const std::vector<double>& x, std::size_t from, std::size_t to, double hz,
                   int rate) {
    double re = 0.0;
    double im = 0.0;
    double n = static_cast<double>(to - from);
    for (std::size_t i = from; i < to; ++i) {
        double k = static_cast<double>(i - from);
        double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * k / n);
        double angle = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        re += w * x[i] * std::cos(angle);
        im -= w * x[i] * std::sin(angle);
    }
    return std::hypot(re, im);
}

struct Sound {
    const char* name;
    int hz;
    int units;
    double millis;  // the length the queue gives it
};

void PrintTo(const Sound& sound, std::ostream* os) {
    *os << sound.name << ", " << sound.hz << " Hz";
}

class GameSound : public ::testing::TestWithParam<Sound> {};

TEST_P(GameSound, SoundsAtItsPitchForItsLengthThenFallsSilent) {
    const Sound& sound = GetParam();
    Capture c = capture(std::string(sound.name) + ".wav", sound.hz, sound.units);
    ASSERT_GT(c.rate, 0);
    ASSERT_FALSE(c.samples.empty());

    // A moderate level: clearly there, nowhere near full scale.
    double top = peak(c.samples);
    EXPECT_GT(top, 0.1);
    EXPECT_LT(top, 0.5);

    Span s = soundingSpan(c.samples);
    double millis = static_cast<double>(s.last - s.first + 1) * 1000.0 / c.rate;
    double pitch = measuredPitch(c.samples, s, c.rate);
    EXPECT_NEAR(millis, sound.millis, 2.0);
    EXPECT_NEAR(pitch, sound.hz, sound.hz * 0.01);
    RecordProperty("measured_ms", std::to_string(millis));
    RecordProperty("measured_hz", std::to_string(pitch));
    std::printf("%s: %.3f Hz for %.3f ms\n", sound.name, pitch, millis);

    // The note starts at once and nothing sounds after it.
    EXPECT_LT(static_cast<double>(s.first) * 1000.0 / c.rate, 1.0);
    std::vector<double> after(c.samples.begin() + static_cast<long>(s.last) + 1, c.samples.end());
    EXPECT_GT(after.size(), static_cast<std::size_t>(c.rate / 10)) << "silence is written too";
    EXPECT_LT(peak(after), 0.1 * top);
}

INSTANTIATE_TEST_SUITE_P(AlsaOutput, GameSound,
                         ::testing::Values(Sound{"wrong_key_tone", 100, 32, 54.925},
                                           Sound{"coin_note", 4186, 126, 216.3}),
                         [](const auto& sound) { return std::string(sound.param.name); });

TEST(AlsaOutput, LowToneIsSquare) {
    Capture c = capture("square.wav", 100, 32);
    Span s = soundingSpan(c.samples);
    double top = peak(c.samples);
    std::size_t flat = 0;
    for (std::size_t i = s.first; i <= s.last; ++i) {
        flat += std::abs(c.samples[i]) > 0.9 * top ? 1 : 0;
    }
    // A sine would spend well under half its time this near its peak.
    EXPECT_GT(static_cast<double>(flat) / static_cast<double>(s.last - s.first + 1), 0.9);
}

TEST(AlsaOutput, HighNoteDoesNotAliasIntoOtherPitches) {
    Capture c = capture("alias.wav", 4186, 126);
    Span s = soundingSpan(c.samples);
    double fundamental = magnitudeAt(c.samples, s.first, s.last, 4186, c.rate);
    // Odd harmonics of 4186 Hz above half the rate fold back below it: with
    // a plain square at 48 kHz the 13th lands at 6418 Hz only 22 dB down.
    for (int harmonic = 7; harmonic <= 31; harmonic += 2) {
        int folded = (harmonic * 4186) % c.rate;
        folded = std::min(folded, c.rate - folded);
        if (folded > 12000) {
            continue;  // too high to matter as a wrong pitch
        }
        double ratio = magnitudeAt(c.samples, s.first, s.last, folded, c.rate) / fundamental;
        EXPECT_LT(20.0 * std::log10(ratio), -35.0) << "harmonic " << harmonic << " at " << folded;
    }
}

TEST(AlsaOutput, StopCutsALongToneShort) {
    {
        AlsaOutput out(TestPcm::instance().deviceFor("stop.wav"));
        ASSERT_TRUE(out.isOpen());
        out.start(100, 65535);  // nearly two minutes
        out.stop();
        out.drain();
    }
    Capture c = readWav(TestPcm::instance().path("stop.wav"));
    // The null device takes samples far faster than real time, so the thread
    // gets some way into the tone before it sees the stop; the bound is loose
    // on purpose, but a tone that ran its course would be 112 s long.
    EXPECT_LT(static_cast<double>(c.samples.size()) / c.rate, 10.0);
}

TEST(AlsaOutput, DeviceThatDoesNotExistPlaysNothing) {
    AlsaOutput out("drawpoker_no_such_device");
    EXPECT_FALSE(out.isOpen());
    out.start(100, 32);
    out.stop();
    out.drain();
}

}  // namespace
