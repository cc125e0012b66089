/*
 * Builds the text that explains a chart's wording to a player, as one string with its line breaks
 * already in place. The reading order and the words common to both modes come first, then the mode
 * picks the high or the lowball block, each ending in its own tie rule. The text is fixed and
 * reads nothing from the charts, so a change to the patterns or the tie order has to be carried
 * over here by hand.
 */
#include "strategy/chart_words.hpp"

std::string chartWords(PlayMode mode) {
    // Adjacent literals join with nothing between them, so each line needs its own newline.
    std::string words =
        "The lines are in the order to apply them: keep the cards of the first line\n"
        "the hand has. A line lower down may show a higher EV, but it is played only\n"
        "on the hands that have no line above it, so the EV column is not sorted.\n"
        "\n"
        "the words\n"
        "  PAT and a hand     the five cards dealt make that paying hand: keep them all\n"
        "  n TO A ...         keep n cards toward the hand named, draw the rest\n";
    if (mode == PlayMode::high) {
        // For example, 9-10-J-Q fits two straights and is OPEN, while J-Q-K-A fits only ten to ace
        // and counts as INSIDE though no rank is missing between its cards. The DRAW FIVE entry
        // holds only while the high charts keep a 2 TO A FLUSH line with no limit on ways.
        words +=
            "  FOUR OF A KIND, THREE OF A KIND, TWO PAIR, PAIR\n"
            "                     keep those cards, draw the rest\n"
            "  ROYAL              the ten, jack, queen, king and ace of one suit\n"
            "  STRAIGHT FLUSH     cards of one suit, all within one straight\n"
            "  FLUSH              cards of one suit\n"
            "  STRAIGHT           cards of different ranks, all within one straight\n"
            "  n WAYS             the cards kept fit exactly n of the ten straights (ace to\n"
            "                     five up to ten to ace); a line without it takes any number\n"
            "  OPEN, INSIDE       four cards that fit two straights, or just one\n"
            "  DRAW FIVE          keep nothing; never reached here, as any five cards hold\n"
            "                     two of one suit, and 2 TO A FLUSH comes first\n"
            "  ties               of the holds that fit the first line, keep the higher\n"
            "                     cards, compared from the top card down with the ace\n"
            "                     highest; then the hold with more cards of one suit\n";
    } else {
        // For example, 7-4-3-2 spans six ranks and fits no straight, 6-4-3-2 fits one and 5-4-3-2
        // fits two.
        words +=
            "  n TO A X-Y LOW     keep n cards of different ranks, all eight or lower (the\n"
            "                     ace is low), the highest X or lower and the next Y or lower\n"
            "  n TO A X LOW       the same, only the highest named\n"
            "  KEEP 6-4-3-2       keep cards of just these ranks\n"
            "  ONE CARD, 7 OR LOWER  keep one card, a seven or lower\n"
            "  SUITED             all the cards kept are of one suit (a flush pays only as\n"
            "                     6-4321 SAME SUIT)\n"
            "  NOT ALL ONE SUIT   the cards kept are of two suits or more\n"
            "  NO STRAIGHT        the cards kept fit no straight (five ranks in a row, ace\n"
            "                     to five the lowest), so no draw can make one, which pays\n"
            "                     nothing here\n"
            "  EXACTLY n STRAIGHTS  the cards kept fit exactly n straights\n"
            "  DRAW FIVE          keep nothing\n"
            "  ties               of the holds that fit the first line, keep the lower\n"
            "                     cards, compared from the top card down with the ace\n"
            "                     lowest; then the hold with fewer cards of one suit\n";
    }
    return words;
}
