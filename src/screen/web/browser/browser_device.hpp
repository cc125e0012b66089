#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screen/machine/device.hpp"
#include "screen/web/canvas_painter.hpp"

// The Device in a browser tab: the shown page painted onto the page's
// canvas and written out as text, keys from the page's queue, the clocks of
// the browser, tones through Web Audio. Every wait yields to the browser
// (Asyncify), so an idle game costs no CPU.
class BrowserDevice : public Device {
  public:
    BrowserDevice();

    void present(const PageBytes& page) override;
    std::string readKey() override;
    Instant now() override;
    void sleepUntil(Instant when, SleepReason why) override;
    ClockReading timeOfDay() override;
    void sound(int hz, int units) override;
    void silence() override;
    void showCoachPanel(const std::vector<std::string>& lines) override;
    void restore() override;

    // The coach's review of the session, which the page keeps behind its
    // Review button; it goes with the panel.
    void showCoachReview(const std::string& text);
    // Whether the page's "Coach" box is ticked.
    bool coachTicked();
    // Called before each wait for a key, and again at once when the player
    // ticks or clears "Coach" while the game waits; empty stops the calls.
    // Whatever panel it leaves goes out before the wait.
    void atKeyWaits(std::function<void()> check);
    // Returns once the page has drawn what was presented: before work that
    // keeps the page busy for a while.
    void showFrame();

    // Sentences for the page's announcements, read out by a screen reader;
    // none sends nothing.
    void announce(const std::vector<std::string>& sentences);
    // A sentence for the page to say once the player pauses (no key for a
    // moment), unless it has said it already; empty forgets the last one.
    void announceAfterPause(const std::string& sentence);

    // Once the game has ended: offer "Play again" and wait until the
    // player takes it. The next game presents from a black screen.
    void offerPlayAgain();

  private:
    void sendCoachPanel();

    CanvasPainter painter_;
    std::string shownText_;
    PageBytes textPage_{};   // the page whose characters shownText_ holds
    bool textStale_ = true;  // until a page has been written out as text
    std::string panelText_;  // as last given, one line after another
    std::string shownPanel_;
    std::function<void()> keyWaitCheck_;
    bool restored_ = false;
};
