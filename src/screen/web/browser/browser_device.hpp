#pragma once

#include <string>

#include "screen/device.hpp"
#include "screen/web/canvas_painter.hpp"

// The Device in a browser tab: the shown page painted onto the page's
// canvas and written out as text, keys from the page's queue, the clocks of
// the browser, tones through Web Audio. Every wait yields to the browser
// (Asyncify), so an idle game costs no CPU.
class BrowserDevice : public Device {
  public:
    BrowserDevice();

    void present(const PageBytes& page) override;
    std::string readKey(bool wait) override;
    Instant now() override;
    void sleepUntil(Instant when, SleepReason why) override;
    ClockReading timeOfDay() override;
    void sound(int hz, int units) override;
    void silence() override;
    void restore() override;

    // Once the game has ended: offer "Play again" and wait until the
    // player takes it. The next game presents from a black screen.
    void offerPlayAgain();

  private:
    CanvasPainter painter_;
    std::string shownText_;
    bool restored_ = false;
};
