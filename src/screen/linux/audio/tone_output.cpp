#include "screen/linux/audio/tone_output.hpp"

namespace {
class Silence : public ToneOutput {
public:
    void start(int, int) override {}
    void stop() override {}
};
}  // namespace

std::unique_ptr<ToneOutput> openToneOutput(int) { return std::make_unique<Silence>(); }
