// A long soak: the real cycle of hands plays SOAK_HANDS hands (100,000 by
// default) of random keys, every key of every phase included, in virtual
// time. After every hand it checks the money, the cards and the screen
// against a ledger of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

// Every amount of money in the game must be a multiple of this; checkWhole tests it.
constexpr std::int64_t coinCents = 25;

// Pays per coin bet, written out again here so that the ledger does not lean
// on the game's own table.
constexpr std::array<int, 9> payPerCoin{0, 250, 100, 50, 20, 11, 5, 3, 2};

// An independent classifier: counts of ranks and suits rather than sorting.
int highCategory(const std::array<Card, 5>& cards) {
    // The result is an index into payPerCoin, from 1 for the best hand to 8, with 0 for no win.
    // Card numbers split into rank and suit: card 17 has rank 17 % 13 + 1 = 5 and suit 17 / 13 =
    // 1. The array has 14 places so that ranks 1 to 13 index it directly.
    std::array<int, 14> counts{};
    std::set<int> suits;
    for (Card c : cards) {
        ++counts[c % 13 + 1];
        suits.insert(c / 13);
    }
    std::vector<int> groups;
    for (int r = 1; r <= 13; ++r) {
        if (counts[r] > 0) {
            groups.push_back(counts[r]);
        }
    }
    // With the largest group first, a full house reads 3, 2 and two pairs read 2, 2, 1. endOfHand
    // has already refused repeated cards, so five cards span at least two ranks and groups[1]
    // exists where it is read.
    std::sort(groups.rbegin(), groups.rend());
    const bool flush = suits.size() == 1;
    bool straight = false;
    if (groups.size() == 5) {
        int low = 1;
        // Five groups mean five different ranks, so this loop ends at the lowest of them.
        while (counts[low] == 0) {
            ++low;
        }
        // The test on low keeps low + 4 within rank 13, the last place in the array.
        straight =
            low <= 9 && counts[low + 1] && counts[low + 2] && counts[low + 3] && counts[low + 4];
        // The ace counts as rank 1, so 10 to king with an ace has its lowest card at 1 and fails
        // the run test above; it needs a test of its own.
        const bool broadway = counts[1] && counts[10] && counts[11] && counts[12] && counts[13];
        if (broadway) {
            straight = true;
        }
        if (straight && flush) {
            return broadway ? 1 : 2;
        }
    }
    // The tests go from the best category down and the first match wins. A flush that is also a
    // straight has returned already.
    if (groups[0] == 4)
        return 3;
    if (groups[0] == 3 && groups[1] == 2)
        return 4;
    if (flush)
        return 5;
    if (straight)
        return 6;
    if (groups[0] == 3)
        return 7;
    if (groups[0] == 2 && groups[1] == 2)
        return 8;
    // A single pair ends here as well and pays nothing.
    return 0;
}

// Returns the same kind of index as highCategory, but for the low game, where aces count as 1 and
// pairs, straights and most flushes pay nothing.
int lowCategory(const std::array<Card, 5>& cards) {
    std::array<int, 5> ranks{};
    std::set<int> suits;
    for (int i = 0; i < 5; ++i) {
        ranks[i] = cards[i] % 13 + 1;
        suits.insert(cards[i] / 13);
    }
    std::sort(ranks.rbegin(), ranks.rend());
    for (int i = 0; i < 4; ++i) {
        if (ranks[i] == ranks[i + 1]) {
            return 0;  // any pair or more
        }
    }
    // After the pair test the ranks all differ, so a spread of 4 means five in a row. The second
    // condition catches 13, 12, 11, 10, 1, whose spread is 12.
    if (ranks[0] - ranks[4] == 4 || (ranks[0] == 13 && ranks[4] == 1 && ranks[3] == 10)) {
        return 0;  // a straight
    }
    const bool flush = suits.size() == 1;
    // This must come before the general flush test, because 6-4-3-2-1 in one suit is the best low
    // hand, not a losing one.
    if (ranks == std::array<int, 5>{6, 4, 3, 2, 1}) {
        return flush ? 1 : 2;
    }
    if (flush) {
        return 0;
    }
    // With pairs, straights and flushes gone, the two highest ranks decide. 8-5-3-2-1 has 8 and 5,
    // giving category 7, which pays 3 per coin.
    const int hi = ranks[0];
    const int second = ranks[1];
    if (hi == 6 && second == 5)
        return 3;
    // Five different ranks with 7 on top have at least 4 in second place, so the last choice here
    // stands for 6.
    if (hi == 7)
        return second == 4 ? 3 : second == 5 ? 4 : 5;
    if (hi == 8)
        return second == 4 ? 6 : second == 5 ? 7 : second == 6 ? 8 : 0;
    return 0;
}

// Both exceptions unwind from a key wait through the game's loops to the test body. Their separate
// types let the test tell a failed check from a finished run.
struct SoakFailure : std::exception {};
struct SoakDone : std::exception {};

// A Device that answers every key wait with a random key fit for the phase
// the screen shows, and checks the game after every hand. No frames or
// sleeps are kept: the soak runs for a long time.
class SoakDevice : public Device {
  public:
    // A fixed seed repeats the same keys, so a failure can be reproduced.
    SoakDevice(std::uint32_t seed, std::int64_t hands) : rng_(seed), handsWanted_(hands) {}

    // The device does not own these objects. It must be attached to the new pair for every game
    // before the first key wait, since the previous pair is gone by then.
    void attach(TextScreen& screen, GameState& game) {
        screen_ = &screen;
        game_ = &game;
    }
    // A new game begins (at start and after a confirmed quit).
    void newGame() {
        // The per-game state starts over, while the totals and the clock run on through the whole
        // soak.
        ledger_ = freshPurse;
        handsCounted_ = 0;
        inHand_ = false;
        helpPage_.reset();
    }

    std::int64_t handsPlayed() const { return handsPlayed_; }
    std::int64_t gamesEnded() const { return gamesEnded_; }
    std::int64_t wins() const { return wins_; }
    std::int64_t overLimits() const { return overLimits_; }
    void countGameEnded() { ++gamesEnded_; }
    bool done() const { return handsPlayed_ >= handsWanted_; }

    void present(const PageBytes&) override {}
    Instant now() override { return clock_; }
    // Sleeping just moves the virtual clock forward, and never back if the time asked for has
    // passed.
    void sleepUntil(Instant when, SleepReason) override { clock_ = std::max(clock_, when); }
    ClockReading timeOfDay() override {
        // Nanoseconds become hundredths of a second within a day. For example 366150 hundredths
        // are 1 hour, 1 minute, 1 second and 50 hundredths.
        const std::int64_t centis = (clock_ / 10'000'000) % (24 * 3600 * 100);
        return {static_cast<int>(centis / 360000), static_cast<int>(centis / 6000 % 60),
                static_cast<int>(centis / 100 % 60), static_cast<int>(centis % 100)};
    }
    void sound(int, int) override {}
    void silence() override {}
    void restore() override {}

    // The device has no other view of the game's phase than the screen, so it reads the prompts to
    // choose a fitting key. Each check runs at a key wait, when the game has finished drawing and
    // stands still.
    std::string readKey() override {
        if (done()) {
            throw SoakDone();
        }
        clock_ += 37'000'000;  // the player takes a moment over every key
        const VideoMemory& v = screen_->video();
        if (!helpPage_) {
            helpPage_ = v.page(helpPage);  // the first wait is the help screen
        }
        if (v.page(helpPage) != *helpPage_) {
            fail("the help page changed");
        }
        if (v.shownPage() == helpPage) {
            // The help screen of start-up drops its key; F10's help page
            // hands its key on to the betting phase.
            return game_->handsDealt == 0 ? anyKey() : bettingKey();
        }
        checkColumnForty(v);
        const std::string row14 = text(v, 14, 2, 22);
        const std::string row24 = text(v, 24, 2, 14);
        // Row 24 is looked at before row 14, so a question there decides the key whatever text row
        // 14 holds.
        if (row24.rfind("  QUIT?", 0) == 0) {
            return quitAnswer();
        }
        if (row24.rfind("  OVER LIMIT", 0) == 0) {
            const std::string answer = quitAnswer();
            if (answer != "Y" && answer != "y") {
                // Declined: a fresh purse and a new hand from the card area.
                ++overLimits_;
                ledger_ = freshPurse;
                // This counts the new hand that follows the fresh purse. Clearing inHand_ means
                // that a hand still open is not settled against the new ledger.
                ++handsCounted_;
                inHand_ = false;
            }
            return answer;
        }
        if (row14.rfind("ANY KEY TO PLAY AGAIN", 0) == 0) {
            // The same prompt can be seen at more than one key wait, for instance after a declined
            // quit. The flag makes sure a hand is settled once.
            if (inHand_) {
                endOfHand();
            }
            return uniform(100) < 4 ? keys::esc : anyKey();
        }
        if (row14.rfind("HOLD", 0) == 0 || row14.rfind("DROP", 0) == 0) {
            // The first wait with marks on the screen comes before any hold key is sent, so
            // startOfHand sees the cards as dealt.
            if (!inHand_) {
                startOfHand();
            }
            return holdKey();
        }
        return bettingKey();
    }

  private:
    // Reads the table page by number, whichever page is shown; both end columns are included.
    static std::string text(const VideoMemory& v, int row, int from, int to) {
        std::string s;
        for (int c = from; c <= to; ++c) {
            s += static_cast<char>(v.charAt(tablePage, row, c));
        }
        return s;
    }

    // A fatal assertion would return from this function alone and let the game play on, so the
    // failure is recorded and an exception then leaves the game.
    [[noreturn]] void fail(const std::string& what) {
        ADD_FAILURE() << what << " (after " << handsPlayed_ << " hands)";
        throw SoakFailure();
    }

    void checkColumnForty(const VideoMemory& v) {
        for (int row = 1; row <= VideoMemory::rows; ++row) {
            if (v.charAt(tablePage, row, 40) != ' ' || v.attrAt(tablePage, row, 40) != 7) {
                fail("column 40 of the table was written");
            }
        }
    }

    void checkWhole(Money m, const char* what) {
        if (m.inCents() % coinCents != 0) {
            fail(std::string(what) + " is not a whole number of quarters");
        }
    }

    // The hold-and-draw phase shows its marks: the deal has happened.
    void startOfHand() {
        const GameState& g = *game_;
        inHand_ = true;
        ++handsCounted_;
        // Two coins of 25 cents make a stake of 50 cents. It leaves the ledger at the deal, so
        // endOfHand adds the full win and does not subtract the stake again.
        stake_ = g.coinValue * g.coinsBet;
        // Kept because the draw replaces cards in the game's own hand, and endOfHand needs both
        // sets.
        dealt_ = g.handCards;
        ledger_ -= stake_;
        if (g.purse != ledger_) {
            fail("purse at the deal is not the ledger less the stake");
        }
        // handsCounted_ also includes hands abandoned for a new table colour, which bettingKey
        // adds.
        if (g.handsDealt != handsCounted_) {
            fail("hand count differs from the deals made");
        }
    }

    // The end-of-hand prompt stands: settle the ledger and check the hand.
    void endOfHand() {
        const GameState& g = *game_;
        inHand_ = false;
        ++handsPlayed_;
        // A set drops repeats, so a size below 5 means that a card appeared twice.
        std::set<Card> seen(dealt_.begin(), dealt_.end());
        std::set<Card> final(g.handCards.begin(), g.handCards.end());
        if (seen.size() != 5 || final.size() != 5) {
            fail("a hand held the same card twice");
        }
        // From here on the set holds the cards dealt and the cards drawn, so the range check
        // covers both.
        seen.insert(final.begin(), final.end());
        if (seen.size() > 10) {
            fail("more than ten cards in one hand");
        }
        for (Card c : seen) {
            if (c < 0 || c > 51) {
                fail("a card outside the deck");
            }
        }
        const int category = g.highPoker ? highCategory(g.handCards) : lowCategory(g.handCards);
        int perCoin = payPerCoin[category];
        // Five coins raise the top high hand from 250 to 800 per coin: 4000 coins in all, or $1000
        // at 25 cents a coin.
        if (g.highPoker && category == 1 && g.coinsBet == 5) {
            perCoin = 800;
        }
        const Money win = g.coinValue * (perCoin * g.coinsBet);
        if (win > Money()) {
            ++wins_;
        }
        // With two 25-cent coins and category 7 the win is 6 coins, $1.50, so the hand leaves the
        // ledger $1.00 up.
        ledger_ += win;
        if (g.purse != ledger_) {
            fail("purse after settlement is not the ledger");
        }
        checkWhole(g.purse, "the purse");
        checkWhole(g.biggestWin, "the biggest win");
        if (g.handsDealt != handsCounted_) {
            fail("hand count differs from the deals made");
        }
    }

    // Gives 0 to n - 1; n must be above zero. The raw output of mt19937 is fixed by the standard,
    // unlike that of the standard distributions, so the keys do not depend on the library.
    int uniform(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

    std::string anyKey() {
        // The local name keys does not hide the namespace in keys::enter, because a name before ::
        // is looked up among namespaces and types only. Esc is missing from the list; readKey
        // sends it separately at the end of a hand.
        static const std::vector<std::string> keys = {"a",
                                                      "Z",
                                                      "1",
                                                      "9",
                                                      " ",
                                                      keys::enter,
                                                      keys::backspace,
                                                      keys::function(1),
                                                      keys::function(10),
                                                      keys::extended(keys::scanDelete),
                                                      keys::extended(0)};
        return keys[uniform(static_cast<int>(keys.size()))];
    }

    std::string quitAnswer() {
        // Three answers in a thousand accept, so most games last for many hands. The refusals must
        // not include Y or y, which readKey takes for acceptance.
        const int r = uniform(1000);
        if (r < 3) {
            return r == 0 ? "Y" : "y";
        }
        static const std::vector<std::string> no = {
            "n", "N", keys::enter, keys::esc, keys::function(1), "q"};
        return no[uniform(static_cast<int>(no.size()))];
    }

    std::string holdKey() {
        // Half of the keys toggle a card, 35 in a hundred are Enter, and the rest are keys that
        // are no choice in this phase.
        const int r = uniform(100);
        if (r < 50) {
            return std::string(1, static_cast<char>('1' + uniform(5)));
        }
        if (r < 85) {
            return keys::enter;
        }
        static const std::vector<std::string> wrong = {"0",
                                                       "6",
                                                       "9",
                                                       "a",
                                                       keys::esc,
                                                       keys::backspace,
                                                       keys::function(3),
                                                       keys::extended(keys::scanUp),
                                                       keys::extended(0)};
        return wrong[uniform(static_cast<int>(wrong.size()))];
    }

    std::string bettingKey() {
        // The limits below add up, so a key's share is the gap to the previous limit: Enter takes
        // 330 in 1000 and B or b takes 560 - 330 = 230.
        const int r = uniform(1000);
        // A deal should follow often, so that hands get played.
        if (r < 330)
            return keys::enter;
        if (r < 560)
            return uniform(2) ? "B" : "b";
        if (r < 620)
            return uniform(2) ? "C" : "c";
        if (r < 650)
            return uniform(2) ? "S" : "s";
        if (r < 665)
            return keys::esc;
        if (r < 690) {
            // The count goes up when the key is sent, so this function may be called only for a
            // wait whose key reaches the betting phase.
            ++handsCounted_;  // a new table colour abandons the hand and deals again
            return keys::function(1 + uniform(2));
        }
        if (r < 730)
            return keys::function(3);
        if (r < 760)
            return keys::function(4);
        if (r < 775)
            return keys::function(5);
        if (r < 800)
            return keys::function(6);
        if (r < 840)
            return keys::function(7);
        if (r < 860)
            return keys::function(8 + uniform(2));
        if (r < 890)
            return keys::function(10);
        if (r < 920)
            return keys::extended(keys::scanCtrlF1 + 4);
        if (r < 950)
            return keys::extended(keys::scanLeft + 2 * uniform(2));
        return std::string(1, static_cast<char>('0' + uniform(10)));
    }

    std::mt19937 rng_;
    std::int64_t handsWanted_;
    TextScreen* screen_ = nullptr;
    GameState* game_ = nullptr;
    Instant clock_ = 0;
    Money ledger_ = freshPurse;
    Money stake_;
    std::array<Card, 5> dealt_{};
    // True from the first hold prompt of a hand until its settlement.
    bool inHand_ = false;
    // Deals in the current game, compared with the game's own count; handsPlayed_ below counts
    // settled hands over all games.
    std::int64_t handsCounted_ = 0;
    std::int64_t handsPlayed_ = 0;
    std::int64_t gamesEnded_ = 0;
    std::int64_t wins_ = 0;
    std::int64_t overLimits_ = 0;
    // Empty until the first key wait of a game takes the copy that later waits are compared with.
    std::optional<PageBytes> helpPage_;
};

std::int64_t soakHands() {
    const char* n = std::getenv("SOAK_HANDS");
    // Text that is no number gives 0, which ends the soak before its first game, and the checks
    // for wins, over-limit resets and quits then fail.
    return n ? std::atoll(n) : 100'000;
}

}  // namespace

TEST(Soak, RandomKeysOverManyHandsKeepMoneyCardsAndScreensRight) {
    SoakDevice device(20261220, soakHands());
    while (!device.done()) {
        // Screen and game are new in each round, while the device outlives them and carries the
        // totals.
        TextScreen screen(device);
        GameState game;
        device.attach(screen, game);
        // This must come before startGame, which already waits for a key on the help screen.
        device.newGame();
        try {
            startGame(game, screen);
            runMainCycle(game, screen);
        } catch (const ProgramEnded&) {
            device.countGameEnded();
        } catch (const SoakFailure&) {
            // The failure is already recorded, so the totals are skipped.
            return;
        } catch (const SoakDone&) {
            break;
        }
    }
    RecordProperty("hands", std::to_string(device.handsPlayed()));
    std::printf("soak: %lld hands, %lld wins, %lld over-limit resets, %lld games quit\n",
                static_cast<long long>(device.handsPlayed()), static_cast<long long>(device.wins()),
                static_cast<long long>(device.overLimits()),
                static_cast<long long>(device.gamesEnded()));
    // These show that the random keys reached the rare paths too. The run must be long enough for
    // at least one win, one declined over-limit question and one confirmed quit.
    EXPECT_GT(device.wins(), 0);
    EXPECT_GT(device.overLimits(), 0);
    EXPECT_GT(device.gamesEnded(), 0);
}
