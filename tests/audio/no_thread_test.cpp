#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdio>
#include <thread>

#include "audio/test_pcm.hpp"
#include "screen/linux/audio/opening_output.hpp"
#include "screen/linux/audio/output_choice.hpp"

namespace {

// From here on no thread can start, as under a process limit or with little
// memory left: each would want a stack of 64 GB, and the address space may
// grow by 256 MB only.
void noThreadsFromHere() {
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    pthread_attr_setstacksize(&huge, std::size_t{64} << 30);
    pthread_setattr_default_np(&huge);
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) {
        std::_Exit(3);
    }
    std::fclose(statm);
    const rlim_t limit = static_cast<rlim_t>(pages) * 4096 + (rlim_t{256} << 20);
    const rlimit space{limit, limit};
    setrlimit(RLIMIT_AS, &space);
    try {
        std::thread([] {}).join();
    } catch (const std::system_error&) {
        return;
    }
    std::_Exit(4);  // the fixture failed: a thread still started
}

// The tones that are asked for are not heard, and the game goes on.
void playAndClose(std::unique_ptr<ToneOutput> output) {
    if (output == nullptr) {
        std::_Exit(5);
    }
    output->start(4186, 126);
    output->stop();
    output.reset();
}

TEST(NoThreadForSound, TheGameOpensItsSoundAndPlaysOnInSilence) {
    EXPECT_EXIT(
        {
            noThreadsFromHere();
            playAndClose(openToneOutput(-1));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(NoThreadForSound, AnAlsaDeviceThatOpensIsSilenceWithoutItsThread) {
    const std::string device = TestPcm::instance().deviceFor("no-thread.wav");
    EXPECT_EXIT(
        {
            noThreadsFromHere();
            ChosenToneOutput chosen = chooseToneOutput(device, -1);
            if (chosen.kind != ToneOutputKind::silence) {
                std::_Exit(6);
            }
            playAndClose(std::move(chosen.output));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
