/*
 * Turns the game's events into short English sentences and queues them until take collects them.
 * The table is compared with the copy last told, so later sentences name only what changed, while
 * option changes gather until the next table sentence. The draw stores the cards that the
 * settlement reads, so handDrawn must come before handSettled. The coach's verdict also has to
 * arrive before handSettled, which speaks it after the result. Advice during marking takes a
 * separate path: a single slot, emptied by takeAfterPause, in which newer advice replaces older.
 */
#include "screen/web/announcer.hpp"

#include <cctype>
#include <cstddef>
#include <string_view>
#include <utility>

#include "cards/deck.hpp"
#include "screen/drawings/coin_sizes.hpp"
#include "screen/machine/video_memory.hpp"

namespace {

// Indexed by rank less one, with the ace as rank 1; the plurals below keep the same order.
constexpr std::array<std::string_view, 13> rankWords = {"ace",  "two",   "three", "four", "five",
                                                        "six",  "seven", "eight", "nine", "ten",
                                                        "jack", "queen", "king"};
constexpr std::array<std::string_view, 13> rankPlurals = {
    "aces",   "twos",  "threes", "fours", "fives",  "sixes", "sevens",
    "eights", "nines", "tens",   "jacks", "queens", "kings"};
// Indexed by the count itself, hence the blank word at 0.
constexpr std::array<std::string_view, 5> countWords = {"", "one", "two", "three", "four"};
// Indexed directly by suitOf, so the order here must follow its suit numbers.
constexpr std::array<std::string_view, 4> suitWords = {"hearts", "diamonds", "clubs", "spades"};

// The pay table's rows as said aloud, by category 1..8: the lowball rows'
// "6-4321" and "7-4-X-X-X" read badly by ear.
constexpr std::array<std::string_view, 8> highHands = {
    "royal flush", "straight flush", "four of a kind",  "full house",
    "flush",       "straight",       "three of a kind", "two pair"};
// The rows stand in category order like highHands, since handSettled picks from either list with
// the same index.
constexpr std::array<std::string_view, 8> lowballHands = {"6 4 3 2 1 same suit",
                                                          "6 4 3 2 1 any suits",
                                                          "7 4 low",
                                                          "7 5 low",
                                                          "7 6 low",
                                                          "8 4 low",
                                                          "8 5 low",
                                                          "8 6 low"};

// The PC's eight background colours, which the card backs take in turn.
constexpr std::array<std::string_view, 8> colourWords = {"black", "blue",    "green", "cyan",
                                                         "red",   "magenta", "brown", "grey"};

// Wide enough that no purse the game reaches overflows into a "%".
constexpr std::string_view wideMoney = "$$$$$$$$$$$$###.##";

// Strips spaces only, at both ends. Text that is all blanks gives an empty string, and past that
// test the search from the end is sure to find a character.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string capitalised(std::string text) {
    if (!text.empty()) {
        // The cast matters because toupper is undefined for negative char values. A sentence that
        // starts with a digit, such as "6 4 3 2 1 same suit", passes through unchanged.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string coinWord(Money coinValue) {
    std::string word = trimmed(coinSizeOf(coinValue).label);
    for (char& c : word) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return word;
}

std::string betAndPurse(int coins, Money purse) {
    return "bet " + std::to_string(coins) + (coins == 1 ? " coin" : " coins") + ", purse " +
           moneyInWords(purse);
}

std::string handInWords(const std::array<Card, 5>& cards) {
    std::string words;
    for (const Card card : cards) {
        words += (words.empty() ? "" : ", ") + cardInWords(card);
    }
    return words;
}

std::string joined(const std::vector<std::string>& parts, std::string_view last) {
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // The first part gets no separator, the final one gets `last`, and those between get a
        // comma. With " and " three parts read "a, b and c", two read "a and b", and a single part
        // stands alone.
        text += (k == 0 ? "" : k + 1 == parts.size() ? std::string(last) : ", ") + parts[k];
    }
    return text;
}

// The keys that matter at the table: in full at the first hand's table,
// shorter once the player has played one.
constexpr std::string_view tableKeys =
    "Enter deals; B raises the bet; C changes the coin; F10 for help.";
constexpr std::string_view tableKeysShort = "Enter deals, B raises, C the coin, F10 help.";
constexpr std::string_view holdKeys = "1 to 5 drops a card or keeps it again; Enter draws.";
constexpr std::string_view holdKeysShort = "1 to 5 drop, Enter draws.";

}  // namespace

std::string cardInWords(Card card) {
    // The lookups are unchecked: the rank must be 1 to 13 and the suit 0 to 3.
    return std::string(rankWords[static_cast<std::size_t>(rankOf(card) - 1)]) + " of " +
           std::string(suitWords[static_cast<std::size_t>(suitOf(card))]);
}

std::string moneyInWords(Money amount) {
    return trimmed(formatMoney(wideMoney, amount));
}

std::string holdInWords(const std::array<Card, 5>& cards, unsigned keep) {
    if (keep == 0) {
        return "draw five new cards";
    }
    // 31 has all five low bits set, so every card is kept.
    if (keep == 31) {
        return "stand pat";
    }
    // Cards of one rank go together ("the two queens"), the rest one by one,
    // in the order they stand.
    std::array<int, 14> ofRank{};
    // Only kept cards are counted. If one of two queens is dropped, the other has a count of 1 and
    // is named with its suit.
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if ((keep >> k & 1U) != 0) {
            ofRank[static_cast<std::size_t>(rankOf(cards[k]))] += 1;
        }
    }
    std::vector<std::string> parts;
    std::array<bool, 14> named{};
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const auto rank = static_cast<std::size_t>(rankOf(cards[k]));
        // A group is told at its first kept card and its later members are skipped. For queen of
        // hearts, seven, queen of spades, ace of spades, two with `keep` 13 (bits 0, 2 and 3), the
        // first card yields "the two queens", the third is passed over and the fourth adds "the
        // ace of spades".
        if ((keep >> k & 1U) == 0 || named[rank]) {
            continue;
        }
        if (ofRank[rank] > 1) {
            parts.push_back("the " +
                            std::string(countWords[static_cast<std::size_t>(ofRank[rank])]) + " " +
                            std::string(rankPlurals[rank - 1]));
            named[rank] = true;
        } else {
            parts.push_back("the " + cardInWords(cards[k]));
        }
    }
    return "keep " + joined(parts, " and ");
}

void Announcer::say(std::string sentence) {
    pending_.push_back(std::move(sentence));
}

std::vector<std::string> Announcer::take() {
    // The exchange leaves the queue empty, so each sentence is handed out once.
    return std::exchange(pending_, {});
}

std::optional<std::string> Announcer::takeAfterPause() {
    return std::exchange(afterPause_, std::nullopt);
}

void Announcer::coachVerdict(const std::optional<HoldVerdict>& verdict) {
    // Without a verdict on a finished draw, the stored text is cleared so that an earlier hand's
    // verdict is not spoken with this one. Nothing is said here; handSettled does that.
    if (!verdict || !verdict->drawn) {
        verdict_.clear();
    } else if (verdict->cost.empty()) {
        verdict_ = "Coach: your hold was best.";
    } else {
        verdict_ = "Coach: best was to " + holdInWords(verdict->cards, verdict->best) +
                   "; yours gave up " + verdict->cost + " a coin bet.";
    }
}

void Announcer::coachWhileMarking(const std::optional<HoldVerdict>& verdict) {
    // Advice counts only between the deal and the draw. A late call would otherwise overwrite the
    // empty sentence left by handDrawn and speak of marks that no longer matter.
    if (!holding_ || !verdict || verdict->drawn) {
        return;
    }
    afterPause_ = verdict->cost.empty()
                      ? "Coach: your marks are a best hold."
                      : "Coach: your marks cost " + verdict->cost +
                            " a coin bet; best: " + holdInWords(verdict->cards, verdict->best) +
                            ".";
}

void Announcer::tellTable(const GameState& game) {
    const Table now{game.highPoker, game.coinValue, game.coinsBet, game.purse};
    const std::string_view keys = handsPlayed_ == 0 ? tableKeys : tableKeysShort;
    // With nothing told yet, or after a help screen, the whole table is described, followed by the
    // keys.
    if (!told_) {
        // The options a key changed on its way from the help screen.
        if (!options_.empty()) {
            say(capitalised(joined(options_, ", ")) + ".");
        }
        say(capitalised(std::string(game.highPoker ? "high poker" : "lowball") + ", " +
                        coinWord(game.coinValue) + ": " + betAndPurse(game.coinsBet, game.purse) +
                        "."));
        say(std::string(keys));
    } else {
        std::vector<std::string> parts = options_;
        // Coin value and mode are not compared here because optionChanged has already put their
        // words into the options. The two flags repeat the bet and purse even when neither has
        // changed.
        if (now.coinsBet != told_->coinsBet || now.purse != told_->purse || newHand_ || betAgain_) {
            parts.push_back(betAndPurse(now.coinsBet, now.purse));
        }
        // A new hand always has at least the bet and purse to tell, so the list is not empty here.
        // Otherwise an unchanged table with no options says nothing.
        if (newHand_) {
            say("New hand: " + joined(parts, ", ") + ". " + std::string(keys));
        } else if (!parts.empty()) {
            say(capitalised(joined(parts, ", ")) + ".");
        }
    }
    // Stored only after the comparison, as the base for the next call; the gathered options and
    // flags are used up at the same time.
    told_ = now;
    options_.clear();
    newHand_ = false;
    betAgain_ = false;
}

void Announcer::tellMarks(const GameState& game) {
    for (std::size_t k = 0; k < marks_.size(); ++k) {
        // Comparing with the flags last told makes one key press yield one sentence, such as "Ten
        // of clubs dropped, card 3." for index 2.
        if (game.discardFlags[k] != marks_[k]) {
            say(capitalised(cardInWords(game.handCards[k])) +
                (game.discardFlags[k] ? " dropped" : " kept") + ", card " + std::to_string(k + 1) +
                ".");
        }
    }
    marks_ = game.discardFlags;
}

void Announcer::holdPhaseBegins(const GameState& game) {
    // Five coins bet deal at once: that bet is told before the cards.
    tellTable(game);
    say("Your cards: " + handInWords(game.handCards) + ".");
    say(std::string(handsPlayed_ == 0 ? holdKeys : holdKeysShort));
    holding_ = true;
    // Marks start as all kept, so a flag already set at the first hold prompt is still announced.
    marks_ = {};
}

void Announcer::handDrawn(const GameState& game) {
    std::string drawn;
    for (std::size_t k = 0; k < game.handCards.size(); ++k) {
        // This relies on the flags still marking the replaced positions while handCards already
        // holds the new cards. With positions 2 and 4 replaced it reads "Drawn: card 2, ten of
        // clubs; card 4, ace of hearts."
        if (game.discardFlags[k]) {
            drawn += (drawn.empty() ? "" : "; ") + std::string("card ") + std::to_string(k + 1) +
                     ", " + cardInWords(game.handCards[k]);
        }
    }
    say(drawn.empty() ? "You stand pat." : "Drawn: " + drawn + ".");
    drawnCards_ = game.handCards;
    holding_ = false;
    // An empty sentence, unlike no value, counts as a change: it replaces any advice not yet taken
    // and tells the page that there is none now.
    afterPause_ = "";
    newHand_ = true;
    ++handsPlayed_;
}

void Announcer::handSettled(const GameState& game, HandCategory category, Money won) {
    // Categories 1 to 8 are wins and pick the name at category less one; zero means no win. With a
    // purse of $9.75 and a win of $2.75, the sentence gives $12.50.
    if (category > 0) {
        const auto& names = game.highPoker ? highHands : lowballHands;
        // The purse as it stands once the count-up ends.
        say(capitalised(std::string(names[static_cast<std::size_t>(category - 1)])) + ", you win " +
            moneyInWords(won) + "; purse " + moneyInWords(game.purse + won) + ".");
    } else {
        say("No win with " + handInWords(drawnCards_) + "; purse " + moneyInWords(game.purse) +
            ".");
    }
    if (!verdict_.empty()) {
        // Exchanging the text for an empty one keeps the verdict from being repeated at the next
        // settlement.
        say(std::exchange(verdict_, {}));
    }
}

// Changes are only noted here; tellTable speaks them together, in the order they were made.
void Announcer::optionChanged(const GameState& game, Option option) {
    switch (option) {
        case Option::sound:
            options_.emplace_back(game.soundOn ? "sound on" : "sound off");
            break;
        // The whole table, when it comes next, names the coin and the mode.
        case Option::coin:
            // When no table is on record, the full description will name the coin anyway, so
            // noting it here would say it twice. The mode below follows the same rule.
            if (told_) {
                options_.push_back(coinWord(game.coinValue));
            }
            break;
        case Option::mode:
            if (told_) {
                options_.emplace_back(game.highPoker ? "high poker" : "lowball");
            }
            break;
        case Option::redTable:
            options_.emplace_back("red table");
            break;
        case Option::blueTable:
            options_.emplace_back("blue table");
            break;
        case Option::cardBacks:
            // The remainder keeps the index within the eight names: colour 9 reads "blue".
            options_.push_back(
                "card backs now " +
                std::string(colourWords[static_cast<std::size_t>(game.cardBackColour % 8)]));
            break;
        case Option::slower:
            options_.emplace_back("deal slower");
            break;
        case Option::fastDeal:
            options_.emplace_back("fast deal");
            break;
        case Option::freezeBet:
            options_.emplace_back(game.freezeBet ? "freeze bet on" : "freeze bet off");
            break;
    }
}

void Announcer::prompting(const GameState& game, Prompt prompt) {
    // Leaving help by way of another prompt lets the next visit be announced again.
    if (prompt != Prompt::help) {
        onHelp_ = false;
    }
    switch (prompt) {
        case Prompt::help:
            // The first help waits for a key of its own; F10's from the
            // table goes with the next key, which the table takes too.
            if (!onHelp_) {
                // The wording depends on whether a table was told, so it is chosen before the
                // reset below. The flag keeps repeated help prompts silent; without it a second
                // one would switch to the other wording.
                say(told_ ? "Help screen: the screen's text lists the keys. The next key goes "
                            "back to the table and counts there."
                          : "Help screen: the screen's text lists the keys. Any key goes on to "
                            "the table.");
                onHelp_ = true;
                // Forgetting the table makes the next bet prompt describe it in full after the
                // help screen.
                told_.reset();
            }
            break;
        case Prompt::bet:
            tellTable(game);
            break;
        case Prompt::hold:
            tellMarks(game);
            break;
        case Prompt::playAgain:
            say("Any key plays again; Esc quits.");
            break;
        case Prompt::quit:
            say("Quit? Y or N.");
            // If the player stays, the next table sentence repeats the bet and purse, even if they
            // are unchanged.
            betAgain_ = true;
            break;
        case Prompt::overLimit:
            say("Over the credit limit. Quit? Y or N.");
            betAgain_ = true;
            break;
    }
}
