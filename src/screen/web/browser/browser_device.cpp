#include "screen/web/browser/browser_device.hpp"

#include <emscripten.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/machine/pc_timer.hpp"
#include "screen/web/key_map.hpp"
#include "screen/web/page_text.hpp"
#include "screen/web/vga_font.hpp"

// The page's side lives in web/ (the global drawpokerPage, made in
// main.js); these are the only calls across.
// clang-format off
EM_JS(void, pagePresent, (const std::uint8_t* pixels, int x, int y, int width, int height), {
    drawpokerPage.present(pixels, x, y, width, height);
});
EM_JS(void, pageSetText, (const char* text), { drawpokerPage.setText(UTF8ToString(text)); });
EM_JS(void, pageSetPanel, (const char* text), { drawpokerPage.setPanel(UTF8ToString(text)); });
EM_JS(void, pageSetReview, (const char* text), { drawpokerPage.setReview(UTF8ToString(text)); });
EM_JS(void, pageAnnounce, (const char* text), { drawpokerPage.announce(UTF8ToString(text)); });
EM_JS(void, pageAnnounceAfterPause, (const char* text), {
    drawpokerPage.announceAfterPause(UTF8ToString(text));
});
EM_JS(void, pageAfterFrame, (), {
    Asyncify.handleSleep(function(wakeUp) { drawpokerPage.afterFrame(wakeUp); });
});
EM_JS(void, pagePresented, (double milliseconds), { drawpokerPage.presented(milliseconds); });
EM_JS(int, pageWaitKey, (), {
    return Asyncify.handleSleep(function(wakeUp) { drawpokerPage.waitKey(wakeUp); });
});
EM_JS(void, pageSleep, (double milliseconds), {
    Asyncify.handleSleep(function(wakeUp) { drawpokerPage.sleep(milliseconds, wakeUp); });
});
EM_JS(int, pageCoachTicked, (), { return drawpokerPage.coachTicked() ? 1 : 0; });
EM_JS(int, pageTimeOfDay, (), { return drawpokerPage.timeOfDay(); });
EM_JS(void, pageSound, (int hz, double seconds), { drawpokerPage.sound(hz, seconds); });
EM_JS(void, pageSilence, (), { drawpokerPage.silence(); });
EM_JS(void, pageClear, (), { drawpokerPage.clear(); });
EM_JS(void, pageOfferPlayAgain, (), {
    Asyncify.handleSleep(function(wakeUp) { drawpokerPage.offerPlayAgain(wakeUp); });
});
// clang-format on

namespace {

constexpr Instant nanosPerMilli = 1'000'000;
// What the page's key wait gives back, instead of a key, when the player
// has ticked or cleared "Coach" meanwhile.
constexpr int coachBoxChanged = -2;

// The page writes a key event's key and code here, then asks for its
// meaning; nothing is allocated on the way.
char keyName[64];
char keyCode[64];

bool sameCharacters(const PageBytes& one, const PageBytes& other) {
    for (std::size_t at = 0; at < one.size(); at += 2) {
        if (one[at] != other[at]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Where the page writes the event's key and code.
extern "C" EMSCRIPTEN_KEEPALIVE char* drawpoker_key_name() {
    return keyName;
}
extern "C" EMSCRIPTEN_KEEPALIVE char* drawpoker_key_code() {
    return keyCode;
}
// Asked by the page for every keydown: the key's number in the game's queue,
// or -1 when the key is the browser's.
extern "C" EMSCRIPTEN_KEEPALIVE int drawpoker_map_key(int shift, int ctrl, int alt, int meta) {
    BrowserKey press;
    press.key = std::string_view(keyName, strnlen(keyName, sizeof keyName));
    press.code = std::string_view(keyCode, strnlen(keyCode, sizeof keyCode));
    press.shift = shift != 0;
    press.ctrl = ctrl != 0;
    press.alt = alt != 0;
    press.meta = meta != 0;
    const std::optional<std::string> key = pcKeyFor(press);
    return key ? keyNumber(*key) : -1;
}

BrowserDevice::BrowserDevice() : painter_(vgaFont()) {}

void BrowserDevice::present(const PageBytes& page) {
    if (restored_) {
        return;
    }
    const double start = emscripten_get_now();
    // The panel and the pixels change in the same turn of the page.
    sendCoachPanel();
    const DirtyRect dirty = painter_.paint(page);
    if (!dirty.empty()) {
        pagePresent(painter_.pixels(), dirty.x, dirty.y, dirty.width, dirty.height);
        // A change of colours alone (a marked card, the bet's column)
        // leaves the text as it was.
        if (textStale_ || !sameCharacters(page, textPage_)) {
            textPage_ = page;
            textStale_ = false;
            std::string text = pageText(page);
            if (text != shownText_) {
                shownText_ = std::move(text);
                pageSetText(shownText_.c_str());
            }
        }
    }
    pagePresented(emscripten_get_now() - start);
}

std::string BrowserDevice::readKey() {
    for (;;) {
        if (keyWaitCheck_) {
            keyWaitCheck_();
            // No present follows before the key comes.
            sendCoachPanel();
        }
        const int key = pageWaitKey();
        if (key != coachBoxChanged) {
            return keyTextOf(key);
        }
    }
}

Instant BrowserDevice::now() {
    return static_cast<Instant>(emscripten_get_now() * 1e6);
}

void BrowserDevice::sleepUntil(Instant when, SleepReason /*why*/) {
    for (Instant left = when - now(); left > 0; left = when - now()) {
        pageSleep(static_cast<double>(left) / nanosPerMilli);
    }
}

ClockReading BrowserDevice::timeOfDay() {
    const int packed = pageTimeOfDay();
    return {packed / 1'000'000, packed / 10'000 % 100, packed / 100 % 100, packed % 100};
}

void BrowserDevice::sound(int hz, int units) {
    pageSound(hz, units * pcTimer::secondsPerUnit);
}

void BrowserDevice::silence() {
    pageSilence();
}

void BrowserDevice::showCoachPanel(const std::vector<std::string>& lines) {
    panelText_.clear();
    for (const std::string& line : lines) {
        if (&line != &lines.front()) {
            panelText_ += '\n';
        }
        panelText_ += line;
    }
}

void BrowserDevice::sendCoachPanel() {
    if (restored_ || panelText_ == shownPanel_) {
        return;
    }
    shownPanel_ = panelText_;
    pageSetPanel(shownPanel_.c_str());
}

void BrowserDevice::showCoachReview(const std::string& text) {
    if (!restored_) {
        pageSetReview(text.c_str());
    }
}

bool BrowserDevice::coachTicked() {
    return pageCoachTicked() != 0;
}

void BrowserDevice::atKeyWaits(std::function<void()> check) {
    keyWaitCheck_ = std::move(check);
}

void BrowserDevice::showFrame() {
    pageAfterFrame();
}

void BrowserDevice::announce(const std::vector<std::string>& sentences) {
    if (restored_ || sentences.empty()) {
        return;
    }
    std::string text;
    for (const std::string& sentence : sentences) {
        text += (text.empty() ? "" : "\n") + sentence;
    }
    pageAnnounce(text.c_str());
}

void BrowserDevice::announceAfterPause(const std::string& sentence) {
    if (!restored_) {
        pageAnnounceAfterPause(sentence.c_str());
    }
}

void BrowserDevice::restore() {
    // The PC went back to the mode it started in, which wiped the screen.
    announce({"Game over. Any key starts a new game with $10.00."});
    restored_ = true;
    pageSilence();
    pageClear();
    painter_.forget();
    shownText_.clear();
    textStale_ = true;
    panelText_.clear();
    shownPanel_.clear();
}

void BrowserDevice::offerPlayAgain() {
    pageOfferPlayAgain();
    restored_ = false;
}
