#pragma once

#include <memory>
#include <string>

#include "screen/linux/audio/tone_output.hpp"

enum class ToneOutputKind { alsa, consoleSpeaker, silence };

struct ChosenToneOutput {
    ToneOutputKind kind = ToneOutputKind::silence;
    std::unique_ptr<ToneOutput> output;
};

// The ALSA device `alsaDevice` if it opens, else the speaker of the console
// on `terminalFd` if it is one, else an output that plays nothing.
ChosenToneOutput chooseToneOutput(const std::string& alsaDevice, int terminalFd);
