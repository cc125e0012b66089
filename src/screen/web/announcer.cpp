#include "screen/web/announcer.hpp"

#include <cctype>
#include <cstddef>
#include <string_view>
#include <utility>

#include "cards/deck.hpp"
#include "cards/pay_table.hpp"
#include "screen/drawings/coin_sizes.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr std::array<std::string_view, 13> rankWords = {"ace",  "two",   "three", "four", "five",
                                                        "six",  "seven", "eight", "nine", "ten",
                                                        "jack", "queen", "king"};
constexpr std::array<std::string_view, 4> suitWords = {"hearts", "diamonds", "clubs", "spades"};

// The pay table's rows as said aloud, by category 1..8: the lowball rows'
// "6-4321" and "7-4-X-X-X" read badly by ear.
constexpr std::array<std::string_view, 8> highHands = {
    "royal flush", "straight flush", "four of a kind",  "full house",
    "flush",       "straight",       "three of a kind", "two pair"};
constexpr std::array<std::string_view, 8> lowballHands = {"6 4 3 2 1 same suit",
                                                          "6 4 3 2 1 any suits",
                                                          "7 4 low",
                                                          "7 5 low",
                                                          "7 6 low",
                                                          "8 4 low",
                                                          "8 5 low",
                                                          "8 6 low"};

// Wide enough that no purse the game reaches overflows into a "%".
constexpr std::string_view wideMoney = "$$$$$$$$$$$$###.##";

// The characters of a row of the table inside its frame, as the game wrote them.
std::string rowOf(const PageBytes& page, int row) {
    std::string text;
    for (int column = innerColumn; column < rightFrameColumn; ++column) {
        text += static_cast<char>(page[cellOffset(row, column)]);
    }
    return text;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A message of the table ("SOUND OFF") as a sentence: "Sound off."
std::string asSentence(std::string_view message) {
    std::string sentence;
    for (const char c : message) {
        sentence += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!sentence.empty()) {
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    }
    return sentence + ".";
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

// The paying category of a win, from what the game pays per coin: every row
// of the pay table pays a different number, and the royal's bonus is the
// royal's.
int categoryPaying(int perCoin) {
    if (perCoin == royalBonusPerCoin) {
        return 1;
    }
    for (std::size_t category = 1; category < payTable.size(); ++category) {
        if (payTable[category] == perCoin) {
            return static_cast<int>(category);
        }
    }
    return 0;
}

}  // namespace

std::string cardInWords(Card card) {
    return std::string(rankWords[static_cast<std::size_t>(rankOf(card) - 1)]) + " of " +
           std::string(suitWords[static_cast<std::size_t>(suitOf(card))]);
}

std::string moneyInWords(Money amount) {
    return trimmed(formatMoney(wideMoney, amount));
}

void Announcer::say(std::string sentence) {
    pending_.push_back(std::move(sentence));
}

std::vector<std::string> Announcer::take() {
    return std::exchange(pending_, {});
}

void Announcer::coachVerdict(std::string sentence) {
    verdict_ = std::move(sentence);
}

void Announcer::tellTable(const GameState& game, bool changesOnly) {
    const Table now{game.highPoker, game.coinValue, game.coinsBet, game.purse,
                    game.backgroundColour};
    const std::string mode = game.highPoker ? "high poker" : "lowball";
    if (!told_) {
        say(asSentence(mode + ", " + coinWord(game.coinValue) + ": " +
                       betAndPurse(game.coinsBet, game.purse)));
    } else {
        std::string parts;
        const auto add = [&parts](const std::string& part) {
            parts += (parts.empty() ? "" : ", ") + part;
        };
        if (now.highPoker != told_->highPoker) {
            add(mode);
        }
        if (now.coinValue != told_->coinValue) {
            add(coinWord(now.coinValue));
        }
        if (now.background != told_->background) {
            add(now.background == redTable.background ? "red table" : "blue table");
        }
        if (now.coinsBet != told_->coinsBet || now.purse != told_->purse ||
            (!changesOnly && (newHand_ || betAgain_))) {
            add(betAndPurse(now.coinsBet, now.purse));
        }
        if (!parts.empty()) {
            say(newHand_ ? "New hand: " + parts + "." : asSentence(parts));
        }
    }
    told_ = now;
    newHand_ = false;
    betAgain_ = false;
}

void Announcer::holdPhaseBegins(const GameState& game) {
    // Five coins bet deal at once: that bet is told before the cards.
    tellTable(game, true);
    say("Your cards: " + handInWords(game.handCards) + ".");
    if (!keysTold_) {
        say("1 to 5 drops a card or keeps it again; Enter draws.");
        keysTold_ = true;
    }
    holding_ = true;
    marks_ = {};
}

void Announcer::handDrawn(const GameState& game) {
    std::string drawn;
    for (std::size_t k = 0; k < game.handCards.size(); ++k) {
        if (game.discardFlags[k]) {
            drawn += (drawn.empty() ? "" : "; ") + std::string("card ") + std::to_string(k + 1) +
                     ", " + cardInWords(game.handCards[k]);
        }
    }
    say(drawn.empty() ? "You stand pat." : "Drawn: " + drawn + ".");
    holding_ = false;
    purseAtDraw_ = game.purse;
    resultDue_ = true;
    newHand_ = true;
}

void Announcer::tellResult(const GameState& game, bool won) {
    resultDue_ = false;
    if (won) {
        const int category = categoryPaying(game.payPerCoin);
        const auto& names = game.highPoker ? highHands : lowballHands;
        const Money amount = game.amountWon();
        std::string name(category > 0 ? names[static_cast<std::size_t>(category - 1)] : "a win");
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // The purse as it stands once the count-up ends.
        say(name + ", you win " + moneyInWords(amount) + "; purse " +
            moneyInWords(purseAtDraw_ + amount) + ".");
    } else {
        say("No win; purse " + moneyInWords(game.purse) + ".");
    }
    if (!verdict_.empty()) {
        say(std::exchange(verdict_, {}));
    }
}

void Announcer::presenting(const GameState& game, const VideoMemory& video) {
    shownSinceWait_ = true;
    if (resultDue_ && video.shownPage() == tablePage &&
        has(rowOf(video.page(tablePage), messageLine), "YOU WIN")) {
        tellResult(game, true);
    }
}

void Announcer::waitingForKey(const GameState& game, const VideoMemory& video) {
    // Waiting again with nothing new shown (the page asked after its Coach
    // box): all has been said.
    if (!shownSinceWait_) {
        return;
    }
    shownSinceWait_ = false;
    if (video.shownPage() == helpPage) {
        if (!onHelp_) {
            say("Help screen: the screen's text lists the keys. Any key goes on to the table.");
            onHelp_ = true;
            told_.reset();
        }
        return;
    }
    onHelp_ = false;
    const PageBytes& page = video.page(tablePage);
    const std::string message = trimmed(rowOf(page, messageLine));
    if (has(message, "QUIT?")) {
        say(has(message, "OVER LIMIT") ? "Over the credit limit. Quit? Y or N." : "Quit? Y or N.");
        betAgain_ = true;
        return;
    }
    if (has(rowOf(page, markLine), "PLAY AGAIN")) {
        if (resultDue_) {
            tellResult(game, false);
        }
        say("Any key plays again; Esc quits.");
        return;
    }
    if (holding_) {
        for (std::size_t k = 0; k < marks_.size(); ++k) {
            if (game.discardFlags[k] != marks_[k]) {
                say("Card " + std::to_string(k + 1) +
                    (game.discardFlags[k] ? " dropped." : " held."));
            }
        }
        marks_ = game.discardFlags;
        return;
    }
    tellTable(game, false);
    // The option keys' messages ("SOUND OFF"); the hint the betting phase
    // leaves there is not news.
    if (!message.empty() && !message.starts_with("C=Change Coin")) {
        say(asSentence(message));
    }
}
