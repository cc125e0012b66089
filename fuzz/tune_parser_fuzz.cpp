// Tune texts of any bytes: the parser must skip what it does not know, keep
// its settings in range and give only entries the queue can hold.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screen/machine/sound_queue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TuneSettings settings;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int pass = 0; pass < 2; ++pass) {  // settings carry over into a second tune
        for (const ToneEntry& e : parseTune(text, settings)) {
            if (e.hz < 0 || e.units < 0 || e.units > maxEntryUnits) {
                std::abort();
            }
        }
        if (settings.length < 1 || settings.length > 64 || settings.octave < 0 ||
            settings.octave > 6) {
            std::abort();
        }
    }
    return 0;
}
