#pragma once

#include <functional>
#include <string>
#include <vector>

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
    void showPanel(const std::vector<std::string>& lines) override;
    void restore() override;

    // Work that keeps the page busy for a while (the coach's draw tables):
    // done once, the next time the game waits for a key, after the page has
    // had a frame to show the screen. Empty work cancels it.
    void atNextKeyWait(std::function<void()> work);

    // Once the game has ended: offer "Play again" and wait until the
    // player takes it. The next game presents from a black screen.
    void offerPlayAgain();

  private:
    void sendPanel();

    CanvasPainter painter_;
    std::string shownText_;
    std::string panelText_;  // as last given, one line after another
    std::string shownPanel_;
    std::function<void()> keyWaitWork_;
    bool restored_ = false;
};
