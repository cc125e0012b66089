// Terminal bytes with gaps in time: the decoder must never crash, never
// grow without bound and always drain once time moves past its deadline.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screen/linux/key_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeyDecoder decoder;
    Instant now = 0;
    std::size_t i = 0;
    while (i < size) {
        // A control byte: the high bits give a gap, the low bits a chunk length.
        const std::uint8_t control = data[i++];
        now += static_cast<Instant>(control >> 4) * 5'000'000;  // 0..75 ms
        std::size_t length = (control & 0x0F) + 1;
        if (length > size - i) {
            length = size - i;
        }
        decoder.feed(std::string_view(reinterpret_cast<const char*>(data + i), length), now);
        i += length;
        for (std::size_t keys = 1; decoder.next(now); ++keys) {
            if (keys > KeyDecoder::typeAhead) {
                std::abort();  // more keys kept ahead than the bound
            }
        }
    }
    // Long after the last byte everything pending must have come out.
    now += 10'000'000'000;
    int keys = 0;
    while (decoder.next(now)) {
        if (++keys > 1000) {
            std::abort();
        }
    }
    if (decoder.deadline()) {
        std::abort();
    }
    return 0;
}
