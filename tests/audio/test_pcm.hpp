#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// An ALSA configuration of our own for the tests: a PCM that writes what it
// is given into a WAV file through a null slave, so no sound card is needed,
// and no "default" device at all. Set up once a process, before any ALSA
// call reads its configuration.
class TestPcm {
  public:
    static TestPcm& instance() {
        static TestPcm pcm;
        return pcm;
    }

    // The device name that captures into `file` (a name in our directory).
    std::string deviceFor(const std::string& file) const {
        return "drawpoker_test:FILE=" + (dir_ / file).string();
    }
    std::filesystem::path path(const std::string& file) const { return dir_ / file; }

    ~TestPcm() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

  private:
    TestPcm() {
        std::string pattern = (std::filesystem::temp_directory_path() / "drawpoker-audio-XXXXXX");
        dir_ = mkdtemp(pattern.data());
        auto config = dir_ / "asound.conf";
        std::FILE* out = std::fopen(config.c_str(), "w");
        std::fputs(
            "pcm.drawpoker_test {\n"
            "    @args [ FILE ]\n"
            "    @args.FILE { type string }\n"
            "    type file\n"
            "    slave.pcm { type null }\n"
            "    file $FILE\n"
            "    format \"wav\"\n"
            "}\n",
            out);
        std::fclose(out);
        setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    }

    std::filesystem::path dir_;
};
