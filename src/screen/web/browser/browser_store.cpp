/*
 * Carries the progress text, the local time and a random seed from the page's JavaScript to C++.
 * The store's methods pass text through WebAssembly memory as UTF-8, and the page's answer comes
 * back as a number. A failed call sets problem_ and a later success does not clear it, so the text
 * describes the last failure and means something only after a call that failed.
 */
#include "screen/web/browser/browser_store.hpp"

#include <emscripten.h>

#include <array>

// clang-format off
EM_JS(int, pageProgressLength, (), { return drawpokerPage.progressLength(); });
// stringToUTF8 writes at most room bytes, its closing zero included, so room must be one more than
// the text's length.
EM_JS(void, pageProgressRead, (char* into, int room), {
    stringToUTF8(drawpokerPage.progressText(), into, room);
});
EM_JS(int, pageProgressAppend, (const char* text), {
    return drawpokerPage.progressAppend(UTF8ToString(text)) ? 1 : 0;
});
EM_JS(int, pageProgressReplace, (const char* text), {
    return drawpokerPage.progressReplace(UTF8ToString(text)) ? 1 : 0;
});
// into is a byte address, while HEAP32 counts in 4-byte ints: address 1024 is index 256. The
// caller must provide room for seven ints. getMonth counts from 0, and getTimezoneOffset is
// negative east of UTC, so UTC+2 gives -120 and is stored as 120.
EM_JS(void, pageLocalTime, (int* into), {
    var now = new Date();
    var at = into >> 2;
    HEAP32[at] = now.getFullYear();
    HEAP32[at + 1] = now.getMonth() + 1;
    HEAP32[at + 2] = now.getDate();
    HEAP32[at + 3] = now.getHours();
    HEAP32[at + 4] = now.getMinutes();
    HEAP32[at + 5] = now.getSeconds();
    HEAP32[at + 6] = -now.getTimezoneOffset();
});
EM_JS(int, pageSeed, (), { return Math.floor(Math.random() * 2147483647); });
// clang-format on

namespace {

constexpr const char* refused = "the browser's storage is full or refused";

}  // namespace

std::optional<std::string> BrowserStore::load() {
    const int length = pageProgressLength();
    // Only a negative length is a failure; a length of 0 loads as an empty text.
    if (length < 0) {
        problem_ = refused;
        return std::nullopt;
    }
    // The extra byte takes the closing zero and is cut off again below: a length of 5 reads into 6
    // bytes.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    pageProgressRead(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool BrowserStore::append(std::string_view text) {
    // A string_view need not end in a zero, which UTF8ToString looks for, hence the copy.
    if (pageProgressAppend(std::string(text).c_str()) == 0) {
        problem_ = refused;
        return false;
    }
    return true;
}

bool BrowserStore::replace(std::string_view text) {
    if (pageProgressReplace(std::string(text).c_str()) == 0) {
        problem_ = refused;
        return false;
    }
    return true;
}

Stamp browserStamp() {
    std::array<int, 7> parts{};
    pageLocalTime(parts.data());
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]};
}

unsigned browserSeed() {
    return static_cast<unsigned>(pageSeed());
}
