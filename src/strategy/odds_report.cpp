/*
 * Writes the answers of the odds command, as aligned text or as one line of JSON. runOddsCommand
 * parses the words, picks the report for the action and puts its text in the output or error
 * string; nothing is printed here. Each report first gets its figures from the table, chart, ruin
 * or hold calculations, then passes the same figures to a text writer or a JSON writer. Returns,
 * chances and expected pays stay exact fractions until they are printed, so a decimal is rounded
 * only once; the ruin chances arrive as long double.
 */
#include "strategy/odds_report.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "cards/hand_names.hpp"
#include "strategy/chart_odds.hpp"
#include "strategy/chart_words.hpp"
#include "strategy/figures.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/short_chart.hpp"
#include "strategy/table_odds.hpp"

namespace {

constexpr int textPlaces = 6;    // decimals a person reads
constexpr int jsonPlaces = 12;   // decimals a program may want
constexpr int spreadPlaces = 4;  // a variance and a standard deviation

// The names of the game's pay-table rows, without the panel's padding.
std::string categoryName(PlayMode mode, int category) {
    // Category 0, the losing hand, is answered here and never reaches handName. The lowball names
    // follow the eight high ones, so lowball category 3 asks for name 11.
    if (category == 0) {
        return "NO WIN";
    }
    std::string name(handName(mode == PlayMode::high ? category : category + 8));
    // A name of spaces alone would end up empty: npos erases everything, and then npos + 1 wraps
    // round to 0.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// Both modes pay rows 1..8; the tables list them, then the hands that lose.
constexpr int payingRows = 8;

std::string modeWord(PlayMode mode) {
    return mode == PlayMode::high ? "high" : "lowball";
}

std::string padLeft(const std::string& text, std::size_t width) {
    // The width counts bytes, so columns line up only for ASCII text. A longer text is returned
    // whole and pushes the rest of its line to the right.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string padRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

struct Table {
    PlayMode mode;
    int coins;  // 1 stands for one to four
};

std::vector<Table> tablesFor(std::optional<PlayMode> mode, std::optional<int> coins) {
    std::vector<Table> tables;
    for (PlayMode m : {PlayMode::high, PlayMode::lowball}) {
        for (int c : {1, 5}) {
            const bool modeWanted = !mode || *mode == m;
            // Only whether the bet is five matters: 3 coins select the 1-coin table, 5 coins the
            // other. An absent mode or bet filters nothing, so with neither given all four tables
            // come back, high poker first and the smaller bet before five.
            const bool coinsWanted = !coins || (*coins == 5) == (c == 5);
            if (modeWanted && coinsWanted) {
                tables.push_back({m, c});
            }
        }
    }
    return tables;
}

// All the tables asked, in one pass over the deals.
void workOut(const std::vector<Table>& tables) {
    std::vector<GameTable> wanted;
    wanted.reserve(tables.size());
    for (const Table& t : tables) {
        wanted.push_back({t.mode, t.coins});
    }
    // Nothing is returned here; the writers fetch each table afterwards through tableOdds.
    workOutTables(wanted);
}

// How many hands, on average, from one hand of a kind to the next.
Fraction oncePer(const Fraction& probability) {
    // The reciprocal: a chance of 1/40 gives 40/1. The chance must be above zero, because its
    // numerator becomes the denominator and Fraction needs a positive one.
    return Fraction(probability.denominator(), probability.numerator());
}

std::string tablesText(const std::vector<Table>& tables) {
    std::string text;
    for (const Table& t : tables) {
        const TableOdds& odds = tableOdds(t.mode, t.coins);
        if (!text.empty()) {
            text += '\n';
        }
        text += (t.mode == PlayMode::high ? "HIGH POKER, " : "LOWBALL, ");
        text += t.coins == 5 ? "5 COINS\n" : "1-4 COINS\n";
        text += "return per coin bet: " + odds.optimalReturn.percent(textPlaces) + " % (" +
                odds.optimalReturn.text() + ")\n";
        const WideRatio variance = handVariance(odds.probability, odds.pays);
        text += "variance per hand: " + variance.decimal(spreadPlaces) +
                " coins\u00b2 per coin bet (" + variance.text() + "), standard deviation " +
                variance.rootDecimal(spreadPlaces) + "\n";
        text += "  hand                pays    probability  share of return      once per\n";
        for (int c = 1; c <= payingRows + 1; ++c) {
            // c runs from 1 to 9, and 9 stands for category 0, which puts the losing hands last
            // although their figures are stored first.
            const int category = c <= payingRows ? c : 0;  // no win last
            const auto i = static_cast<std::size_t>(category);
            text +=
                "  " + padRight(categoryName(t.mode, category), 18) +
                padLeft(std::to_string(odds.pays[i]), 5) +
                padLeft(odds.probability[i].percent(textPlaces), 13) + " %" +
                padLeft(odds.share[i].percent(textPlaces), 15) + " %" +
                // A losing hand comes nearly every hand: no gap to wait.
                (category == 0 ? "\n"
                               : padLeft(oncePer(odds.probability[i]).decimal(1), 14) + " hands\n");
        }
    }
    return text;
}

// JSON written field by field, each field one type in every report: counts
// and decimals as numbers, exact values as "NUM/DEN" strings. Every text in
// it is a card, a mode, a fraction or a hand name, none with a quote or a
// backslash, so nothing needs escaping.
std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Collects the members of one object in the order of the calls. Each call returns the object
// itself, so calls chain even on a temporary, and str() adds the braces. Names are not checked for
// repeats.
class JsonObject {
  public:
    JsonObject& text(std::string_view name, std::string_view value) {
        return json(name, quoted(value));
    }
    JsonObject& number(std::string_view name, std::int64_t value) {
        return json(name, std::to_string(value));
    }
    // The value is inserted as it stands, so it must already be JSON: a number, true or false, an
    // array or an object. The other two adders end up here, text() after quoting its value and
    // number() after formatting it.
    JsonObject& json(std::string_view name, std::string_view value) {
        body_ += (body_.empty() ? "" : ",") + quoted(name) + ':' + std::string(value);
        return *this;
    }
    std::string str() const { return '{' + body_ + '}'; }

  private:
    std::string body_;
};

std::string jsonArray(const std::vector<std::string>& items) {
    std::string json;
    for (const std::string& item : items) {
        // An empty `json` marks the first item, so items must be non-empty JSON texts. An empty
        // list gives [].
        json += (json.empty() ? "" : ",") + item;
    }
    return '[' + json + ']';
}

// The bets a table's figures hold for: one to four coins pay alike per coin.
std::string coinsJson(int coins) {
    // A bet below five names its whole group, so a hand asked about with 3 coins reports [1,2,3,4]
    // and not 3.
    return coins == 5 ? "[5]" : "[1,2,3,4]";
}

std::string tablesJson(const std::vector<Table>& tables) {
    std::vector<std::string> items;
    items.reserve(tables.size());
    for (const Table& t : tables) {
        const TableOdds& odds = tableOdds(t.mode, t.coins);
        const WideRatio variance = handVariance(odds.probability, odds.pays);
        std::vector<std::string> rows;
        // The same order as in the text table, with the losing row last.
        for (int c = 1; c <= payingRows + 1; ++c) {
            const int category = c <= payingRows ? c : 0;
            const auto i = static_cast<std::size_t>(category);
            // The losing row gets a oncePer here, which the text table leaves out, so all the rows
            // have the same fields. Its chance must therefore be above zero too.
            rows.push_back(JsonObject()
                               .text("name", categoryName(t.mode, category))
                               .number("category", category)
                               .number("pay", odds.pays[i])
                               .text("probability", odds.probability[i].text())
                               .text("share", odds.share[i].text())
                               .text("oncePer", oncePer(odds.probability[i]).text())
                               .str());
        }
        // Exact values go in through text() as strings and their decimals through json() as bare
        // numbers. The variance gets 2 * 4 = 8 decimals and the standard deviation 4.
        items.push_back(JsonObject()
                            .text("mode", modeWord(t.mode))
                            .json("coins", coinsJson(t.coins))
                            .text("return", odds.optimalReturn.text())
                            .json("decimal", odds.optimalReturn.decimal(jsonPlaces))
                            .json("categories", jsonArray(rows))
                            .text("variance", variance.text())
                            .json("varianceDecimal", variance.decimal(2 * spreadPlaces))
                            .json("standardDeviation", variance.rootDecimal(spreadPlaces))
                            .str());
    }
    return JsonObject().json("tables", jsonArray(items)).str() + '\n';
}

// The five places of a hand, "--" where a card is thrown away.
std::vector<std::string> keptWords(const std::array<Card, 5>& hand, unsigned keep) {
    std::vector<std::string> words;
    words.reserve(hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // Bit i belongs to hand position i. For Ah Kd 7c 7s 2h, keep 5 has bits 0 and 2 set and
        // gives Ah -- 7c -- --, always five words.
        words.push_back((keep >> i) & 1U ? cardWord(hand[i]) : "--");
    }
    return words;
}

std::string jsonCards(const std::array<Card, 5>& hand, unsigned keep) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // Thrown cards are left out instead of marked, so keep 5 of Ah Kd 7c 7s 2h gives
        // ["Ah","7c"], and keep 0 gives an empty array.
        if ((keep >> i) & 1U) {
            items.push_back(quoted(cardWord(hand[i])));
        }
    }
    return jsonArray(items);
}

// A place is tied when the hold before or after it shares it.
bool tied(const HandOdds& odds, std::size_t i) {
    // Looking at the neighbours is enough because holds of equal place stand next to each other.
    // With places 1, 2, 2, 4 the second and third are tied. The index tests guard the first and
    // last hold.
    return (i > 0 && odds[i - 1].place == odds[i].place) ||
           (i + 1 < odds.size() && odds[i + 1].place == odds[i].place);
}

std::string handJson(PlayMode mode, int coins, const std::array<Card, 5>& hand,
                     const HandOdds& odds) {
    std::vector<std::string> holds;
    holds.reserve(odds.size());
    for (std::size_t i = 0; i < odds.size(); ++i) {
        holds.push_back(JsonObject()
                            .json("keep", jsonCards(hand, odds[i].keep))
                            .text("ev", odds[i].ev.text())
                            .json("decimal", odds[i].ev.decimal(jsonPlaces))
                            .number("place", odds[i].place)
                            .json("tied", tied(odds, i) ? "true" : "false")
                            .str());
    }
    // The dealt hand is listed with the mask holdCount - 1 = 31, whose five bits are all set, so
    // no card is left out.
    return JsonObject()
               .text("mode", modeWord(mode))
               .json("coins", coinsJson(coins))
               .json("hand", jsonCards(hand, holdCount - 1))
               .json("holds", jsonArray(holds))
               .str() +
           '\n';
}

std::string handText(PlayMode mode, int coins, const std::array<Card, 5>& hand,
                     const HandOdds& odds) {
    std::string out = mode == PlayMode::high ? "HIGH POKER, " : "LOWBALL, ";
    out += std::to_string(coins) + (coins == 1 ? " COIN:" : " COINS:");
    for (Card c : hand) {
        out += ' ' + cardWord(c);
    }
    out += "\nEV: coins paid per coin bet under the best draw; 1 breaks even\n";
    // The widths match the rows below: four for the place, one for the tie mark and three for the
    // star make the eight of "place   ". Five two-letter words with four spaces between them make
    // the 14 of "keep".
    out += "place   " + padRight("keep", 14) + padLeft("EV", 11) + "  exact\n";
    // Remembers whether any row got a "=", so that the last line explains the sign only when it
    // appears.
    bool anyTie = false;
    for (std::size_t i = 0; i < odds.size(); ++i) {
        const bool tie = tied(odds, i);
        anyTie = anyTie || tie;
        std::string line = padLeft(std::to_string(odds[i].place), 4) + (tie ? "=" : " ");
        // Only the first hold gets the star, even when others tie with it, since the odds arrive
        // with the hold to play in front.
        line += i == 0 ? " * " : "   ";
        std::string keep;
        for (const std::string& w : keptWords(hand, odds[i].keep)) {
            keep += (keep.empty() ? "" : " ") + w;
        }
        line +=
            keep + padLeft(odds[i].ev.decimal(textPlaces), 11) + "  " + odds[i].ev.text() + "\n";
        out += line;
    }
    out += anyTie ? "* the hold to play; = the same EV as another hold\n" : "* the hold to play\n";
    return out;
}

std::string tableTitle(PlayMode mode, int coins) {
    return std::string(mode == PlayMode::high ? "HIGH POKER, " : "LOWBALL, ") +
           (coins == 5 ? "5 COINS" : "1-4 COINS");
}

// What charts of each length give up, for a learner choosing how much to learn.
std::string lengthsText(PlayMode mode, int coins) {
    std::string out = "lines against cost: the best chart found of at most so many lines\n";
    out += "lines  below the best play\n";
    int last = 0;
    for (const ChartLength& length : chartLengths(mode, coins)) {
        // Compares with the last row printed, so lengths of 10, 12, 12 and 15 lines give three
        // rows. It relies on equal lengths being neighbours. Starting `last` at 0 lets any first
        // chart with a line through.
        if (length.lines == last) {
            continue;  // a longer chart found no better than a shorter one
        }
        last = length.lines;
        out += padLeft(std::to_string(length.lines), 5) +
               padLeft(length.gap.percent(textPlaces), 13) + " % (" + length.gap.text() + ")\n";
    }
    return out;
}

// With `lengths` set, the title also gives the chart's number of lines, and the table of lengths
// against cost is added before the closing words.
std::string strategyText(PlayMode mode, int coins, const Chart& chart, const ChartOdds& odds,
                         bool lengths = false) {
    std::string out = tableTitle(mode, coins) + ": STRATEGY CHART" +
                      (lengths ? ", " + std::to_string(chart.size()) + " LINES" : "") + "\n";
    out += "keep the cards of the first line the hand has; EV per coin bet when played\n";
    out += "line  rule" + std::string(40, ' ') + "played          EV\n";
    // Rules and figures are paired by index alone, so `odds` must have been worked out for this
    // very chart. The lines are numbered from 1 for the reader.
    for (std::size_t i = 0; i < chart.size(); ++i) {
        out += padLeft(std::to_string(i + 1), 4) + "  " + padRight(chart.rule(i), 40) +
               padLeft(odds.lines[i].played.percent(4), 10) + " %" +
               padLeft(odds.lines[i].ev.decimal(textPlaces), 12) + "\n";
    }
    // Fraction has no negative values, and its operator- throws std::domain_error if the result
    // would be one. The order of the operands matters: the chart picks among the same holds as the
    // best play, so its return can equal the best one but not pass it.
    const Fraction gap = odds.optimalReturn - odds.chartReturn;
    out += "chart return:      " + padLeft(odds.chartReturn.percent(textPlaces), 12) + " % (" +
           odds.chartReturn.text() + ")\n";
    out += "best play return:  " + padLeft(odds.optimalReturn.percent(textPlaces), 12) + " % (" +
           odds.optimalReturn.text() + ")\n";
    out +=
        "difference:        " + padLeft(gap.percent(textPlaces), 12) + " % (" + gap.text() + ")\n";
    out += "the chart's hold is a best hold on " + odds.agreement.percent(4) + " % of deals\n";
    if (lengths) {
        out += "\n" + lengthsText(mode, coins);
    }
    return out + "\n" + chartWords(mode);
}

// Every figure here is an exact fraction in a string, with no decimals beside it. The table of
// chart lengths appears only in the text report. As there, chart and odds must belong together
// line by line.
std::string strategyJson(PlayMode mode, int coins, const Chart& chart, const ChartOdds& odds) {
    std::vector<std::string> lines;
    lines.reserve(chart.size());
    for (std::size_t i = 0; i < chart.size(); ++i) {
        lines.push_back(JsonObject()
                            .text("rule", chart.rule(i))
                            .text("played", odds.lines[i].played.text())
                            .text("ev", odds.lines[i].ev.text())
                            .str());
    }
    return JsonObject()
               .text("mode", modeWord(mode))
               .json("coins", coinsJson(coins))
               .json("lines", jsonArray(lines))
               .text("return", odds.chartReturn.text())
               .text("optimal", odds.optimalReturn.text())
               .text("difference", (odds.optimalReturn - odds.chartReturn).text())
               .text("agreement", odds.agreement.text())
               .str() +
           '\n';
}

// A chance printed from a long double, which the ruin's sums are kept in.
std::string chanceText(long double chance, int places) {
    std::array<char, 64> text{};
    // The chance is multiplied by 100 because callers put a percent sign after it, so 0.25 with
    // six places prints as 25.000000. The L in the format is needed for a long double. A chance of
    // at most 1 fits easily at the places used here, and snprintf would cut a longer text short
    // instead of running past the array.
    std::snprintf(text.data(), text.size(), "%.*Lf", places, chance * 100);
    return text.data();
}

// A JSON number of 17 significant digits, as many as a double needs to read
// back the same; the sums themselves are good to 13 to 15 of them.
std::string chanceJson(long double chance) {
    std::array<char, 64> text{};
    // This format drops trailing zeros, so 0.5 stays 0.5, and it writes very small chances with an
    // exponent, such as 1e-30, which JSON also allows. The chance must be finite, as JSON has no
    // word for infinity or NaN. Unlike chanceText, it gives the plain chance and not a percentage.
    std::snprintf(text.data(), text.size(), "%.17Lg", chance);
    return text.data();
}

}  // namespace

std::string strategyReport(bool json, PlayMode mode, int coins, std::optional<int> lines) {
    // Without a length the mode and bet alone choose the chart, and its odds are asked for by the
    // same two values.
    if (!lines) {
        const Chart& chart = strategyChart(mode, coins);
        const ChartOdds& odds = chartOdds(mode, coins);
        return json ? strategyJson(mode, coins, chart, odds)
                    : strategyText(mode, coins, chart, odds);
    }
    const Chart& chart = chartOfAtMost(mode, coins, *lines);
    // A chart chosen by length has its odds worked out here, from the mode's draw counts and the
    // pays for this bet. They are held by value for the length of this call. The text report then
    // also shows the lengths to choose from.
    const ChartOdds odds = chartOdds(chart, drawCounts(mode), paysFor(mode, coins));
    return json ? strategyJson(mode, coins, chart, odds)
                : strategyText(mode, coins, chart, odds, true);
}

std::string ruinReport(bool json, PlayMode mode, int coins, int units) {
    const TableOdds& table = tableOdds(mode, coins);
    // The ruin needs only the chance and pay of each category, taken from the table of this mode
    // and bet. `units` counts bets and not coins, so with 5 coins a bankroll of 100 units is 100
    // bets of five coins.
    const RuinOdds ruin = ruinOdds(table.probability, table.pays, units);
    if (json) {
        return JsonObject()
                   .text("mode", modeWord(mode))
                   .json("coins", coinsJson(coins))
                   .number("units", units)
                   .json("beforeDoubling", chanceJson(ruin.beforeDoubling))
                   .json("ever", chanceJson(ruin.ever))
                   .str() +
               '\n';
    }
    const std::string bets = std::to_string(units) + (units == 1 ? " BET" : " BETS");
    return tableTitle(mode, coins) + ", A BANKROLL OF " + bets + ", BEST PLAY\n" +
           "lose it before it doubles: " +
           padLeft(chanceText(ruin.beforeDoubling, textPlaces), 12) + " %\n" +
           "ever lose it:              " + padLeft(chanceText(ruin.ever, textPlaces), 12) + " %\n";
}

std::string tablesReport(bool json, std::optional<PlayMode> mode, std::optional<int> coins) {
    const std::vector<Table> tables = tablesFor(mode, coins);
    // Done before either writer runs, because both then ask for the tables one at a time.
    workOut(tables);
    return json ? tablesJson(tables) : tablesText(tables);
}

std::string handReport(bool json, PlayMode mode, int coins, const std::array<Card, 5>& hand) {
    // analyseHand throws std::invalid_argument for a repeated or unknown card or a bad bet. Hands
    // that come through the parser have five different cards and a bet of 1 to 5, so only other
    // callers need to expect it.
    const HandOdds odds = analyseHand(hand, mode, coins);
    return json ? handJson(mode, coins, hand, odds) : handText(mode, coins, hand, odds);
}

OddsOutput runOddsCommand(const std::vector<std::string>& arguments) {
    const OddsCommand command = parseOddsCommand(arguments);
    OddsOutput output;
    // Copied for every action; the parser sets a value other than 0 only for usage errors.
    output.exitCode = command.exitCode;
    const PlayMode mode = command.lowball ? PlayMode::lowball : PlayMode::high;
    switch (command.action) {
        // Error text goes to `err` and leaves `out` empty, while help and version go to `out`. All
        // three texts come ready from the parser, so --json does not change them.
        case OddsCommand::Action::usageError:
            output.err = command.text;
            break;
        case OddsCommand::Action::help:
        case OddsCommand::Action::version:
            output.out = command.text;
            break;
        case OddsCommand::Action::hand:
            // Without --coins a hand is valued for a bet of one coin, and without --lowball as
            // high poker.
            output.out = handReport(command.json, mode, command.coins.value_or(1), command.hand);
            break;
        case OddsCommand::Action::strategy:
            output.out =
                strategyReport(command.json, mode, command.coins.value_or(1), command.lines);
            break;
        case OddsCommand::Action::ruin:
            output.out =
                ruinReport(command.json, mode, command.coins.value_or(1), command.ruinUnits);
            break;
        case OddsCommand::Action::tables:
            // Here an option not given stays empty instead of falling back to high poker or one
            // coin, because empty means no narrowing. No options give four tables, --lowball gives
            // two, and --lowball with --coins 5 gives one.
            output.out = tablesReport(
                command.json, command.lowball ? std::optional(PlayMode::lowball) : std::nullopt,
                command.coins);
            break;
    }
    return output;
}
