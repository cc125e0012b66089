// The progress file on the disk: where it goes, and what survives a game
// killed at any moment, a full disk and a folder that cannot be written.
#include "screen/linux/progress_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/main_cycle.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/hand_text.hpp"
#include "support/scripted_deals.hpp"
#include "support/scripted_device.hpp"
#include "trainer/trainer.hpp"

namespace {

// A folder of the test's own, gone afterwards.
struct TempFolder {
    std::string path;
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "drawpoker-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path = name;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Three quiz hands on one coin through the real cycle, all five cards held
// each time, kept by the trainer in `store`. Returns its afterword.
std::string playThreeHands(HistoryStore& store, HistoryLimits limits = {}) {
    ScriptedDevice device;
    TextScreen screen(device);
    ScriptedDeals deals(screen);
    GameState game;
    Coach coach(device, CoachMode::quiz);
    TrainerSetup setup{&store, true, [] { return Stamp{2025, 1, 4, 11, 7, 5, 60}; }, 0, limits};
    Trainer trainer(coach, TrainerMode::quiz, setup);
    deals.dealCards(cardsFromText("TS JS 3S QS KS TS JS QS KS 2H 2H 7D 9C JS 4H"));
    device.pushKeys({keys::enter});
    for (int hand = 0; hand < 3; ++hand) {
        device.pushKeys({keys::enter, keys::enter, "x"});
    }
    try {
        startGame(game, screen);
        runMainCycle(game, screen, &trainer, &deals);
    } catch (const ScriptExhausted&) {
        // The three hands are played.
    }
    return trainer.afterword();
}

// Four hands of an earlier game, one past the limits the tests play with,
// so that the game's start compacts them.
std::string olderFile() {
    HandRecord hand;
    hand.cards = *parseCards("Ah Kh Qh Jh 9c");
    hand.kept = {15, Fraction(1, 1), ""};
    hand.best = hand.kept;
    hand.chart = hand.kept;
    std::string text = progressHeader();
    for (int i = 0; i < 4; ++i) {
        text += recordLine(hand);
    }
    return text;
}
const HistoryLimits compactingLimits{3, 2, 1};

// Every hand a history speaks of, the folded ones too.
std::int64_t handsIn(const History& history) {
    std::int64_t hands = static_cast<std::int64_t>(history.hands.size());
    for (const DayTally& day : history.days) {
        hands += day.hands;
    }
    return hands;
}

TEST(ProgressFile, ItsPlaceComesFromTheEnvironment) {
    const struct {
        const char* xdg;
        const char* home;
        std::optional<std::string> path;
    } cases[] = {
        {"/x/state", "/home/a", "/x/state/drawpoker/progress.txt"},
        {nullptr, "/home/a", "/home/a/.local/state/drawpoker/progress.txt"},
        {"", "/home/a", "/home/a/.local/state/drawpoker/progress.txt"},
        {"state", "/home/a", "/home/a/.local/state/drawpoker/progress.txt"},  // relative: ignored
        {nullptr, "home", std::nullopt},
        {nullptr, nullptr, std::nullopt},
        {"/x/$(rm -rf)", nullptr, "/x/$(rm -rf)/drawpoker/progress.txt"},  // a name, no shell
    };
    for (const auto& c : cases) {
        EXPECT_EQ(progressFilePath(c.xdg, c.home), c.path)
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
}

TEST(ProgressFile, MakesItsFoldersForTheUserAlone) {
    TempFolder temp;
    const std::string path = *progressFilePath((temp.path + "/state").c_str(), nullptr);
    ProgressFile file(path);
    EXPECT_EQ(file.load(), "");
    EXPECT_EQ(playThreeHands(file), "");
    EXPECT_EQ(readHistory(readFile(path)).hands.size(), 3u);
    struct stat folder {};
    struct stat made {};
    ASSERT_EQ(::stat((temp.path + "/state/drawpoker").c_str(), &folder), 0);
    ASSERT_EQ(::stat(path.c_str(), &made), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(made.st_mode & 0777, 0600u);
}

// The disk calls of a game that a test ends: before its n-th write, or
// halfway through it.
DiskCalls killedAt(int n, bool halfway) {
    DiskCalls calls = realDiskCalls();
    auto count = std::make_shared<int>(0);
    calls.write = [count, n, halfway](int fd, const void* bytes, std::size_t size) {
        if (++*count == n) {
            if (halfway) {
                (void)::write(fd, bytes, size / 2);
            }
            ::raise(SIGKILL);
        }
        return ::write(fd, bytes, size);
    };
    return calls;
}

// The game, started on a file past its limits, compacts it and plays three
// hands; a child plays it and is killed with SIGKILL before each write in
// turn, and halfway through each. The file always holds every hand whose
// write was done: the older ones, folded or not, and the game's up to the
// one in play; a half-written line is skipped and counted.
TEST(ProgressFile, AGameKilledAtAnyWriteLosesAtMostTheHandInPlay) {
    drawCounts(PlayMode::high);  // built once, before the children
    // What each write is, from a game not killed: the compaction or a hand.
    std::vector<bool> handWrites;
    std::vector<HandRecord> played;
    {
        TempFolder temp;
        const std::string path = temp.path + "/progress.txt";
        writeFile(path, olderFile());
        DiskCalls calls = realDiskCalls();
        calls.write = [&](int fd, const void* bytes, std::size_t size) {
            const std::string_view text(static_cast<const char*>(bytes), size);
            handWrites.push_back(!text.starts_with("drawpoker progress"));
            return ::write(fd, bytes, size);
        };
        ProgressFile file(path, calls);
        ASSERT_EQ(playThreeHands(file, compactingLimits), "");
        const History all = readHistory(readFile(path));
        played.assign(all.hands.end() - 3, all.hands.end());
    }
    ASSERT_EQ(handWrites, (std::vector<bool>{false, true, true, true}));

    for (const bool halfway : {false, true}) {
        for (int n = 1; n <= static_cast<int>(handWrites.size()); ++n) {
            SCOPED_TRACE(std::string(halfway ? "halfway through" : "before") + " write " +
                         std::to_string(n));
            TempFolder temp;
            const std::string path = temp.path + "/progress.txt";
            writeFile(path, olderFile());
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ProgressFile file(path, killedAt(n, halfway));
                playThreeHands(file, compactingLimits);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            const History history = readHistory(readFile(path));
            int done = 0;
            for (int w = 0; w + 1 < n; ++w) {
                done += handWrites[static_cast<std::size_t>(w)] ? 1 : 0;
            }
            EXPECT_EQ(handsIn(history), 4 + done);
            EXPECT_EQ(history.skipped,
                      halfway && handWrites[static_cast<std::size_t>(n - 1)] ? 1 : 0);
            for (int h = 0; h < done; ++h) {
                EXPECT_EQ(history.hands[history.hands.size() - static_cast<std::size_t>(done - h)],
                          played[static_cast<std::size_t>(h)]);
            }
        }
    }
}

// A disk that fills after the first hand: the half line written is cut off
// again, the game plays on and says once what was lost.
TEST(ProgressFile, AFullDiskLeavesWholeLinesAndIsToldAfterTheGame) {
    TempFolder temp;
    const std::string path = temp.path + "/progress.txt";
    DiskCalls calls = realDiskCalls();
    int writes = 0;
    calls.write = [&](int fd, const void* bytes, std::size_t size) -> ssize_t {
        if (++writes == 1) {
            return ::write(fd, bytes, size);
        }
        if (writes == 2) {
            return ::write(fd, bytes, size / 3);  // as much as the disk still takes
        }
        errno = ENOSPC;
        return -1;
    };
    ProgressFile file(path, calls);
    EXPECT_EQ(playThreeHands(file),
              "drawpoker: progress was kept for 1 hand of this game, then "
              "no more: cannot write " +
                  path + ": No space left on device.\n");
    const History history = readHistory(readFile(path));
    EXPECT_EQ(history.hands.size(), 1u);
    EXPECT_EQ(history.skipped, 0);
}

// The same with the kernel's own refusal: a file size limit, in a child.
TEST(ProgressFile, AFileSizeLimitIsAFullDiskToo) {
    drawCounts(PlayMode::high);
    TempFolder temp;
    const std::string path = temp.path + "/progress.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{300, 300};  // the header and one hand, not two
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ProgressFile file(path);
        const std::string said = playThreeHands(file);
        ::_exit(said.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const History history = readHistory(readFile(path));
    EXPECT_EQ(history.hands.size(), 1u);
    EXPECT_EQ(history.skipped, 0);
}

// A state folder that cannot be made: the game plays without it. (As root
// a folder's permissions do not stop a write, so a file stands in the way.)
TEST(ProgressFile, AFolderThatCannotBeWrittenIsToldAfterTheGame) {
    TempFolder temp;
    writeFile(temp.path + "/state", "not a folder");
    const std::string path = *progressFilePath((temp.path + "/state").c_str(), nullptr);
    ProgressFile file(path);
    EXPECT_EQ(playThreeHands(file),
              "drawpoker: no progress was kept: cannot read " + path + ": Not a directory.\n");
    if (::geteuid() != 0) {
        TempFolder locked;
        ::chmod(locked.path.c_str(), 0500);
        ProgressFile lockedFile(locked.path + "/progress.txt");
        EXPECT_NE(playThreeHands(lockedFile).find("Permission denied"), std::string::npos);
        ::chmod(locked.path.c_str(), 0700);
    }
}

// A new file beside the old, renamed over it: nothing else is left in the
// folder, and a link where the file was is replaced, not followed.
TEST(ProgressFile, ReplacingWritesANewFileAndRenamesIt) {
    TempFolder temp;
    const std::string path = temp.path + "/progress.txt";
    writeFile(temp.path + "/elsewhere", "someone else's\n");
    std::filesystem::create_symlink(temp.path + "/elsewhere", path);
    ProgressFile file(path);
    ASSERT_TRUE(file.append(progressHeader()));  // through the link, as any write
    EXPECT_TRUE(file.replace(progressHeader() + "# new\n"));
    EXPECT_TRUE(file.append("# more\n"));
    EXPECT_EQ(readFile(path), progressHeader() + "# new\n# more\n");
    EXPECT_EQ(readFile(temp.path + "/elsewhere"), "someone else's\n" + progressHeader());
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path)) {
        ++files;
    }
    EXPECT_EQ(files, 2);
}

}  // namespace
