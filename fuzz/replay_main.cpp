// Runs a fuzz target once on every file named, or on every file in the
// folders named: the seed corpus and the saved crash inputs replayed as a
// plain test in builds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    const std::string prefix =
        std::filesystem::path(argv[0]).stem().string();  // e.g. tune_parser_fuzz
    const std::string target = prefix.substr(0, prefix.size() - 5);
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(p)) {
                // Saved crash inputs are named <target>-<anything>.
                const bool mine = p.filename() != "regressions" ||
                                  entry.path().filename().string().rfind(target + "-", 0) == 0;
                if (entry.is_regular_file() && mine) {
                    count += replay(entry.path());
                }
            }
        } else if (std::filesystem::is_regular_file(p)) {
            count += replay(p);
        }
    }
    std::printf("%s: replayed %d inputs\n", prefix.c_str(), count);
    return 0;
}
