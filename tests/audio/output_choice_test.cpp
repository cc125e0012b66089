#include "screen/linux/audio/output_choice.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "audio/test_pcm.hpp"

namespace {

// Our test configuration has no "default" device, as on a machine without a
// sound card; a pipe and /dev/null are terminals of a sort but not consoles.
TEST(ToneOutputChoice, WithoutAnyDeviceTheOutputIsSilence) {
    TestPcm::instance();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    int devNull = open("/dev/null", O_WRONLY);
    for (int fd : {-1, pipeFds[1], devNull}) {
        ChosenToneOutput chosen = chooseToneOutput("default", fd);
        EXPECT_EQ(chosen.kind, ToneOutputKind::silence) << fd;
        ASSERT_NE(chosen.output, nullptr);
        chosen.output->start(100, 32);
        chosen.output->stop();
    }
    // Nothing was written to the "terminal".
    close(pipeFds[1]);
    char byte = 0;
    EXPECT_EQ(read(pipeFds[0], &byte, 1), 0);
    close(pipeFds[0]);
    close(devNull);

    auto output = openToneOutput(-1);
    ASSERT_NE(output, nullptr);
    output->start(4186, 126);
    output->stop();
}

TEST(ToneOutputChoice, AlsaWinsWhereItsDeviceOpens) {
    ChosenToneOutput chosen = chooseToneOutput(TestPcm::instance().deviceFor("choice.wav"), -1);
    EXPECT_EQ(chosen.kind, ToneOutputKind::alsa);
}

}  // namespace
