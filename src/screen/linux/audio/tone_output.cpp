/*
 * Picks where tones go by trying ALSA, then the console speaker, then silence. openToneOutput()
 * wraps that choice in an OpeningOutput, which runs it on its own thread, so a slow device does
 * not hold up the caller.
 */
#include "screen/linux/audio/tone_output.hpp"

#include <system_error>

#include "screen/linux/audio/alsa_output.hpp"
#include "screen/linux/audio/console_speaker.hpp"
#include "screen/linux/audio/opening_output.hpp"
#include "screen/linux/audio/output_choice.hpp"

namespace {

// No speaker at all: the queue keeps its timing, nothing is heard.
class Silence : public ToneOutput {
  public:
    void start(int, int) override {}
    void stop() override {}
};

}  // namespace

std::unique_ptr<ToneOutput> silentOutput() {
    return std::make_unique<Silence>();
}

ChosenToneOutput chooseToneOutput(const std::string& alsaDevice, int terminalFd) {
    auto alsa = std::make_unique<AlsaOutput>(alsaDevice);
    if (alsa->isOpen()) {
        return {ToneOutputKind::alsa, std::move(alsa)};
    }
    if (ConsoleSpeaker::isConsole(terminalFd)) {
        try {
            return {ToneOutputKind::consoleSpeaker,
                    std::make_unique<ConsoleSpeaker>(ConsoleSpeaker::consoleControl(terminalFd))};
        } catch (const std::system_error&) {
            // Without its thread the speaker could not be silenced again.
        }
    }
    return {ToneOutputKind::silence, silentOutput()};
}

std::unique_ptr<ToneOutput> openToneOutput(int terminalFd) {
    // Only the output is kept; the kind is dropped here. The descriptor is captured by value and
    // used later on the opening thread, so it has to stay open after this returns.
    return std::make_unique<OpeningOutput>(
        [terminalFd] { return chooseToneOutput("default", terminalFd).output; });
}
