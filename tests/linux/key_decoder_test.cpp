#include "screen/linux/key_decoder.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "screen/linux/terminfo.hpp"
#include "screen/machine/keys.hpp"

namespace {

using Keys = std::vector<std::string>;

std::string fn(int n) {
    return keys::function(n);
}
std::string ext(int scan) {
    return keys::extended(scan);
}
const std::string none = keys::extended(0);
const std::string up = ext(keys::scanUp);
const std::string down = ext(keys::scanDown);
const std::string left = ext(keys::scanLeft);
const std::string right = ext(keys::scanRight);
const std::string home = ext(keys::scanHome);
const std::string end = ext(keys::scanEnd);
// The PC's Alt codes of a few keys.
const std::string altY = ext(21);
const std::string altEnter = ext(28);

constexpr Instant ms = 1'000'000;
constexpr Instant longAfter = 10'000 * ms;

Keys drain(KeyDecoder& decoder, Instant now) {
    Keys out;
    while (auto key = decoder.next(now)) {
        out.push_back(*key);
    }
    return out;
}

// Everything the bytes give, including what only the timeout releases.
Keys decodeAll(KeyDecoder& decoder, const std::string& bytes) {
    decoder.feed(bytes, 0);
    Keys out = drain(decoder, 0);
    for (const auto& key : drain(decoder, longAfter)) {
        out.push_back(key);
    }
    return out;
}

// The same bytes one at a time, all within the timeout.
Keys decodeByteByByte(const std::string& bytes) {
    KeyDecoder decoder;
    Keys out;
    for (char c : bytes) {
        decoder.feed(std::string(1, c), 0);
        for (const auto& key : drain(decoder, 0)) {
            out.push_back(key);
        }
    }
    for (const auto& key : drain(decoder, longAfter)) {
        out.push_back(key);
    }
    return out;
}

struct Case {
    const char* what;
    std::string bytes;
    Keys keys;
};

const std::vector<Case> cases = {
    // xterm, VTE, tmux, screen
    {"SS3 F1..F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {fn(1), fn(2), fn(3), fn(4)}},
    {"CSI F5..F10",
     "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {fn(5), fn(6), fn(7), fn(8), fn(9), fn(10)}},
    {"xterm Shift/Alt/Ctrl F-keys: Ctrl over Alt over Shift",
     "\x1b[1;2P\x1b[1;3Q\x1b[1;4S\x1b[1;6R\x1b[15;5~\x1b[21;8~\x1b[18;7~",
     {ext(84), ext(105), ext(107), ext(96), ext(98), ext(103), ext(100)}},
    {"old xterm SS3 modifier", "\x1bO2P\x1bO5Q", {ext(84), ext(95)}},
    {"cursor keys CSI and SS3",
     "\x1b[A\x1b[B\x1b[C\x1b[D\x1bOA\x1bOB\x1bOC\x1bOD",
     {up, down, right, left, up, down, right, left}},
    {"Home/End forms", "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~", {home, end, home, end, home, end}},
    {"VT220 editing keys",
     "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {ext(keys::scanInsert), ext(keys::scanDelete), ext(keys::scanPageUp),
      ext(keys::scanPageDown)}},
    {"modifiers on cursor keys are dropped",
     "\x1b[1;5C\x1b[1;2H\x1b[3;5~\x1b[6;3~",
     {right, home, ext(keys::scanDelete), ext(keys::scanPageDown)}},
    {"Enter, LF, keypad Enter", "\r\n\x1bOM", {keys::enter, keys::enter, keys::enter}},
    {"DEL and ^H are Backspace", "\x7f\b", {keys::backspace, keys::backspace}},
    {"keypad in application mode", "\x1bOp\x1bOy\x1bOk\x1bOX", {"0", "9", "+", "="}},
    {"VT52 keypad in application mode, and Alt+? beside it",
     "\x1b?t\x1b?p\x1b?M\x1b?n\x1b?a\x1b?",
     {"4", "0", keys::enter, ".", ext(53), "a", ext(53)}},
    // VT220 and rxvt
    {"VT220 F1..F5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {fn(1), fn(2), fn(3), fn(4)}},
    {"rxvt Home/End", "\x1b[7~\x1b[8~", {home, end}},
    {"F11/F12 and the F13..F20 that Shift+F3..F10 send",
     "\x1b[23~\x1b[24~\x1b[25~\x1b[29~\x1b[34~",
     {ext(133), ext(134), ext(86), ext(89), ext(93)}},
    {"rxvt suffixes: $ Shift, ^ Ctrl, @ Ctrl+Shift",
     "\x1b[11^\x1b[21^\x1b[13@\x1b[23$\x1b[2$\x1b[7^",
     {ext(94), ext(103), ext(96), ext(135), ext(keys::scanInsert), home}},
    {"rxvt shifted and Ctrl arrows", "\x1b[a\x1b[d\x1bOb\x1bOc", {up, left, down, right}},
    // Linux console
    {"console F1..F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {fn(1), fn(2), fn(3), fn(4), fn(5)}},
    {"console unknown", "\x1b[[Z", {none}},
    // kitty
    {"kitty legacy F-keys", "\x1b[P\x1b[Q\x1b[13~\x1b[S", {fn(1), fn(2), fn(3), fn(4)}},
    {"kitty CSI u keys",
     "\x1b[27u\x1b[13u\x1b[127u\x1b[97u\x1b[97:65;2u\x1b[115;5u",
     {keys::esc, keys::enter, keys::backspace, "a", "A", "\x13"}},
    {"kitty keypad", "\x1b[57414u\x1b[57399u\x1b[57419u", {keys::enter, "0", up}},
    {"kitty key release dropped", "\x1b[1;1:3A\x1b[97;1:3u", {}},
    {"kitty non-ASCII code point", "\x1b[233u\x1b[8364u", {"\x82", none}},
    {"xterm modifyOtherKeys", "\x1b[27;5;13~\x1b[27;2;65~", {keys::enter, "A"}},
    {"xterm and kitty Alt on letters, Enter and characters past ASCII",
     "\x1b[27;3;121~\x1b[121;3u\x1b[121:89;4u\x1b[13;3u\x1b[233;3u\x1b[115;7u",
     {altY, altY, altY, altEnter, none, "\x13"}},
    // Reports and strings: no key at all
    {"bracketed paste markers; the pasted text is keys", "\x1b[200~hi\x1b[201~", {"h", "i"}},
    {"mouse reports: X10, SGR press and release, urxvt",
     "\x1b[M !!\x1b[<0;10;5M\x1b[<0;10;5m\x1b[32;10;5M",
     {}},
    {"X10 mouse reports past column 95, in UTF-8 and in bytes",
     "\x1b[M \xc2\x80\xc4\x80"
     "b\x1b[M\xa0\xe0!b",
     {"b", "b"}},
    {"focus in and out", "\x1b[I\x1b[O", {}},
    {"position, attribute and mode replies",
     "\x1b[12;40R\x1b[1;1R\x1b[?12;40R\x1b[?1;2c\x1b[>1;4000;0c\x1b[=0c\x1b[?2004;1$y",
     {}},
    {"window, status, mode and line parameter replies",
     "\x1b[8;25;40t\x1b[4;600;800t\x1b[1t\x1b[0n\x1b[2;1$y\x1b[2;1;1;120;120;1;0x",
     {}},
    {"OSC by BEL and ST, DCS, APC, PM, SOS",
     "\x1b]11;rgb:0000/0000/0000\x07\x1b]0;t\x1b\\\x1bP1$r0m\x1b\\\x1b_Gi=1;OK\x1b\\"
     "\x1b^p\x1b\\\x1bXs\x1b\\",
     {}},
    {"string cut off by a new sequence", "\x1b]0;abc\x1b[A", {up}},
    {"string cancelled by CAN", "\x1b]0;a\x18y", {"y"}},
    {"keys the table does not know: one ignored key each",
     "\x1b[99~\x1b[1;5X\x1bOz\x1b[5i",
     {none, none, none, none}},
    // Esc and Alt
    {"lone Esc", "\x1b", {keys::esc}},
    {"Alt+letter in either case", "\x1by\x1bY\x1bq\x1bm", {altY, altY, ext(16), ext(50)}},
    {"Alt+digit and sign, shifted or not",
     "\x1b"
     "1\x1b"
     "0\x1b=\x1b!\x1b?\x1b`\x1b\\\x1b ",
     {ext(120), ext(129), ext(131), ext(120), ext(53), ext(41), ext(43), ext(57)}},
    {"Alt+Enter, Tab, Backspace",
     "\x1b\r\x1b\n\x1b\t\x1b\x7f",
     {altEnter, altEnter, ext(165), ext(14)}},
    {"Alt and an introducer, before Esc or alone",
     "\x1b[\x1bO\x1b]\x1b_\x1bP",
     {ext(26), ext(24), ext(27), ext(130), ext(25)}},
    {"Alt and a UTF-8 letter", "\x1b\xc3\xa9", {none}},
    {"Esc Esc", "\x1b\x1b", {keys::esc, keys::esc}},
    {"Esc Esc and a sequence", "\x1b\x1b[A", {keys::esc, up}},
    {"Esc then Alt+letter", "\x1b\x1by", {keys::esc, altY}},
    {"Esc then a control key or a stray byte",
     "\x1b\x19\x1b\x80",
     {keys::esc, "\x19", keys::esc, none}},
    {"cut-off sequence", "\x1b[1;", {none}},
    {"string that never ends was typed: Alt+] and keys",
     "\x1b]0;ab",
     {ext(27), "0", ";", "a", "b"}},
    {"sequence broken by a control key", "\x1b[1\rS", {none, keys::enter, "S"}},
    {"Alt+[ then a control key", "\x1b[\r", {ext(26), keys::enter}},
    {"over-long sequence is one key, however long",
     "\x1b[" + std::string(500, '1') + "~x",
     {none, "x"}},
    // Characters
    {"letters and digits as typed", "aZ5 ", {"a", "Z", "5", " "}},
    {"Ctrl+letters, Tab, NUL", std::string("\x01\x1a\t\0", 4), {"\x01", "\x1a", "\t", none}},
    {"UTF-8 to code page 437", "\xc3\xa9\xc2\xbd\xe2\x96\x91", {"\x82", "\xab", "\xb0"}},
    {"UTF-8 outside code page 437", "\xe2\x82\xac\xf0\x9f\x82\xa1", {none, none}},
    {"stray and invalid bytes, one each", "\x80\xff\xc0\xaf", {none, none, none, none}},
    {"broken character then a letter",
     "\xc3"
     "A",
     {none, "A"}},
    {"surrogate is invalid", "\xed\xa0\x80", {none, none, none}},
    {"character cut off at the end", "\xe2\x82", {none}},
};

TEST(KeyDecoder, DecodesTheTableWholeAndByteByByte) {
    for (const auto& c : cases) {
        KeyDecoder decoder;
        EXPECT_EQ(decodeAll(decoder, c.bytes), c.keys) << c.what << " (whole)";
        EXPECT_EQ(decodeByteByByte(c.bytes), c.keys) << c.what << " (byte by byte)";
    }
}

TEST(KeyDecoder, LoneEscComesOutAtItsDeadline) {
    KeyDecoder decoder;
    EXPECT_FALSE(decoder.deadline());
    decoder.feed("\x1b", 1000 * ms);
    ASSERT_TRUE(decoder.deadline());
    const Instant due = *decoder.deadline();
    EXPECT_EQ(due, 1000 * ms + KeyDecoder::escTimeout);
    EXPECT_FALSE(decoder.next(due - 1));
    EXPECT_EQ(decoder.next(due), keys::esc);
    EXPECT_FALSE(decoder.next(due));
    EXPECT_FALSE(decoder.deadline());
}

TEST(KeyDecoder, TimeoutCountsFromTheLastByte) {
    // Each gap is under its wait though the whole takes longer. Once
    // "ESC [" has come the rest is a sequence's and waits longer than Esc.
    KeyDecoder decoder;
    decoder.feed("\x1b", 0);
    EXPECT_EQ(*decoder.deadline(), KeyDecoder::escTimeout);
    decoder.feed("[1", 20 * ms);
    EXPECT_EQ(*decoder.deadline(), 20 * ms + KeyDecoder::sequenceWait);
    EXPECT_FALSE(decoder.next(200 * ms));
    decoder.feed("5~", 200 * ms);
    EXPECT_EQ(drain(decoder, 200 * ms), Keys{fn(5)});

    decoder.feed("\xe2", 300 * ms);
    decoder.feed("\x96\x91", 320 * ms);
    EXPECT_EQ(drain(decoder, 320 * ms), Keys{"\xb0"});
}

TEST(KeyDecoder, BytesAfterTheTimeoutStartAfresh) {
    // The Esc was a key of its own even though nobody asked for it in time.
    KeyDecoder decoder;
    decoder.feed("\x1b", 0);
    decoder.feed("[A", 30 * ms);
    EXPECT_EQ(drain(decoder, 30 * ms), (Keys{keys::esc, "[", "A"}));

    // Esc and a letter are Alt and the letter only when they come together.
    decoder.feed("\x1b", 100 * ms);
    decoder.feed("y", 120 * ms);
    EXPECT_EQ(drain(decoder, 120 * ms), Keys{altY});
    decoder.feed("\x1b", 200 * ms);
    decoder.feed("y", 200 * ms + KeyDecoder::escTimeout);
    EXPECT_EQ(drain(decoder, 300 * ms), (Keys{keys::esc, "y"}));
}

TEST(KeyDecoder, LongStringsGiveNoKeysAtAll) {
    // A reply far longer than a read, as the terminal device reads it.
    KeyDecoder decoder;
    const std::string reply = "\x1b]52;c;" + std::string(100'000, 'B') + "\x1b\\";
    Instant now = 0;
    for (std::size_t at = 0; at < reply.size(); at += 4096) {
        decoder.feed(std::string_view(reply).substr(at, 4096), now);
        EXPECT_FALSE(decoder.next(now));
        EXPECT_FALSE(decoder.deadline());
        now += ms;
    }
    decoder.feed("b", now);
    EXPECT_EQ(drain(decoder, longAfter), Keys{"b"});

    // An Esc that ends what has come of a string may be the player's, not
    // ST's start: after the Esc wait the string is over and what follows is
    // keys.
    KeyDecoder paused;
    paused.feed("\x1bP" + std::string(100, 'B'), 0);
    paused.feed("B\x1b", 10 * ms);
    paused.feed("b", 10 * ms + KeyDecoder::escTimeout);
    EXPECT_EQ(drain(paused, longAfter), Keys{"b"});
}

TEST(KeyDecoder, ControlStringsAreRepliesOnlyWhenTheyComeWhole) {
    // The game asks the terminal nothing: an introducer that a pause
    // follows was typed, Alt and a key, and so is each key typed after it.
    struct Typed {
        std::string introducer;
        std::string alt;
    };
    const std::vector<Typed> typed = {
        {"]", ext(27)}, {"P", ext(25)}, {"X", ext(45)}, {"_", ext(130)}, {"^", ext(125)}};
    for (const auto& t : typed) {
        KeyDecoder alone;
        alone.feed("\x1b" + t.introducer, 0);
        EXPECT_EQ(alone.deadline(), KeyDecoder::escTimeout) << t.introducer;
        EXPECT_EQ(drain(alone, KeyDecoder::escTimeout), Keys{t.alt}) << t.introducer;

        KeyDecoder thenKeys;
        thenKeys.feed("\x1b" + t.introducer, 0);
        thenKeys.feed("a", 10 * ms);
        thenKeys.feed("b", 60 * ms);
        EXPECT_EQ(drain(thenKeys, 60 * ms), (Keys{t.alt, "a", "b"})) << t.introducer;
    }

    // A string cut by a pause is keys from its introducer on; one that comes
    // whole is dropped, and the key after it read.
    KeyDecoder cut;
    cut.feed("\x1b]0;", 0);
    cut.feed("a\x07", 40 * ms);
    EXPECT_EQ(drain(cut, longAfter), (Keys{ext(27), "0", ";", "a", "\x07"}));
    KeyDecoder whole;
    whole.feed("\x1b]11;rgb:0/0/0\x1b\\", 0);
    whole.feed("b", 40 * ms);
    EXPECT_EQ(drain(whole, longAfter), Keys{"b"});
}

TEST(KeyDecoder, PausesInsideASequenceOrReply) {
    // A pause over the Esc wait but under the sequence's keeps a key whole;
    // a longer one leaves Alt and the keys after. Reports stay whole for
    // longer still: their tail never reads as keys.
    struct Split {
        const char* what;
        std::string head;
        std::string tail;
        Keys within;  // paused under sequenceWait
        Keys past;    // paused past it, under reportWait
    };
    const std::vector<Split> splits = {
        {"function key", "\x1b[1", "5~", {fn(5)}, {none, "5", "~"}},
        {"function key after its introducer", "\x1b[", "15~", {fn(5)}, {ext(26), "1", "5", "~"}},
        {"SS3 function key", "\x1bO", "P", {fn(1)}, {ext(24), "P"}},
        {"SGR mouse report", "\x1b[<0;3;", "12Mb", {"b"}, {"b"}},
        {"device attributes", "\x1b[?", "1;2cb", {"b"}, {"b"}},
        {"X10 mouse report", "\x1b[M ", "!!b", {"b"}, {"b"}},
        {"paste marker", "\x1b[200", "~b", {"b"}, {"b"}},
    };
    for (const auto& split : splits) {
        for (const Instant pause : {50 * ms, 300 * ms}) {
            KeyDecoder decoder;
            decoder.feed(split.head, 0);
            Keys out = drain(decoder, pause);
            decoder.feed(split.tail, pause);
            for (const auto& key : drain(decoder, longAfter)) {
                out.push_back(key);
            }
            EXPECT_EQ(out, pause < KeyDecoder::sequenceWait ? split.within : split.past)
                << split.what << " paused " << pause / ms << " ms";
        }
    }
}

TEST(KeyDecoder, RepliesThatNeverEndGiveTheKeyboardBack) {
    // A reply that never ends, and a player pressing a key every 100 ms:
    // from the bound on, each pause is over and the keys are keys again.
    KeyDecoder string;
    string.feed("\x1b]52;c;" + std::string(100, 'B'), 0);
    Keys out;
    for (Instant at = 100 * ms; at <= 1500 * ms; at += 100 * ms) {
        string.feed("b", at);
        for (const auto& key : drain(string, at)) {
            out.push_back(key);
        }
    }
    EXPECT_EQ(out, Keys(1 + (1500 * ms - KeyDecoder::reportWait) / (100 * ms), "b"));

    // A report cut off for good is no key; the bound counts from the start
    // of each reply, not the first.
    KeyDecoder report;
    report.feed("\x1b[<0;3;", 0);
    EXPECT_EQ(report.deadline(), KeyDecoder::reportWait);
    report.feed("12M\x1b[?1;", 900 * ms);
    report.feed("2c", 1500 * ms);
    report.feed("\x1b[<0;3;", 2000 * ms);
    EXPECT_EQ(drain(report, 2000 * ms + KeyDecoder::reportWait), Keys{});
    EXPECT_FALSE(report.deadline());
    report.feed("1", 4000 * ms);
    EXPECT_EQ(drain(report, 4000 * ms), Keys{"1"});
}

TEST(KeyDecoder, KeepsOnlyTheNewestKeysTypedAhead) {
    // A paste far longer than the game can take: only the last few keys
    // stay, in order, the key typed after it among them.
    KeyDecoder decoder;
    const std::string paste(1'000'000, 'x');
    for (std::size_t at = 0; at < paste.size(); at += 4096) {
        decoder.feed(std::string_view(paste).substr(at, 4096), 0);
    }
    decoder.feed("abc\r", ms);
    Keys expected(KeyDecoder::typeAhead - 4, "x");
    for (const char* key : {"a", "b", "c", "\r"}) {
        expected.emplace_back(key);
    }
    EXPECT_EQ(drain(decoder, ms), expected);

    // As many as the bound all stay; a key taken makes room for one more.
    const std::string typed = "123456789abcdefgh";
    decoder.feed(typed.substr(0, KeyDecoder::typeAhead), 2 * ms);
    EXPECT_EQ(decoder.next(2 * ms), "1");
    decoder.feed(typed.substr(KeyDecoder::typeAhead, 1), 3 * ms);
    Keys rest;
    for (std::size_t at = 1; at <= KeyDecoder::typeAhead; ++at) {
        rest.push_back(typed.substr(at, 1));
    }
    EXPECT_EQ(drain(decoder, 3 * ms), rest);
}

TEST(KeyDecoder, AddedSequences) {
    KeyDecoder decoder;
    decoder.addSequence("\x1bOP", fn(5));  // overrides a built-in
    decoder.addSequence("\x1bq", fn(9));   // otherwise Esc, "q"
    decoder.addSequence("\x1bzz", fn(7));  // a prefix of it must wait
    EXPECT_EQ(decodeAll(decoder, "\x1bOP\x1bOQ\x1bq"), (Keys{fn(5), fn(2), fn(9)}));

    decoder.feed("\x1bz", 0);
    EXPECT_FALSE(decoder.next(0));
    decoder.feed("z", 10 * ms);
    EXPECT_EQ(drain(decoder, 10 * ms), Keys{fn(7)});

    // A prefix that never completes falls back to the built-in reading.
    decoder.feed("\x1bz", 100 * ms);
    EXPECT_EQ(drain(decoder, 200 * ms), Keys{ext(44)});  // Alt+Z
}

TEST(KeyDecoder, TerminfoFunctionKeysAtTheEdges) {
    // Each terminal's own kf1..kf10, as the terminal device adds them. All
    // of these are decided as they arrive, without a wait.
    struct Edge {
        const char* type;
        const char* what;
        std::string bytes;
        Keys keys;
    };
    const std::vector<Edge> edges = {
        // F5..F10 are named with the keypad's codes: the keypad wins.
        {"vt100", "keypad digits and comma", "\x1bOt\x1bOx\x1bOl\x1bOw", {"4", "8", ",", "7"}},
        {"vt100",
         "PF1..PF4 and xterm's F5, F10",
         "\x1bOP\x1bOS\x1b[15~\x1b[21~",
         {fn(1), fn(4), fn(5), fn(10)}},
        {"vt220", "keypad digits, F6", "\x1bOt\x1bOx\x1b[17~", {"4", "8", fn(6)}},
        {"vt52", "keypad digits", "\x1b?t\x1b?x\x1b?p", {"4", "8", "0"}},
        // F1 is a DCS introducer or an X10 mouse report's start: the key.
        {"vt52",
         "F1..F3, then keys",
         "\x1bP\x1bQ\x1bR\x1bPab",
         {fn(1), fn(2), fn(3), fn(1), "a", "b"}},
        {"cons25", "F1 alone", "\x1b[M", {fn(1)}},
        {"cons25", "F1 and keys at once", "\x1b[M12\r", {fn(1), "1", "2", keys::enter}},
        {"cons25",
         "F3, F4, F10 over focus out and kitty's F1",
         "\x1b[O\x1b[P\x1b[V",
         {fn(3), fn(4), fn(10)}},
        {"scoansi", "F1 and keys at once, F2", "\x1b[M!!!\x1b[N", {fn(1), "!", "!", "!", fn(2)}},
    };
    for (const auto& edge : edges) {
        ASSERT_TRUE(terminfo::load(edge.type)) << "no terminfo entry for " << edge.type;
        KeyDecoder decoder;
        decoder.addFunctionKeys(
            [](const std::string& name) { return terminfo::text(name.c_str()); });
        decoder.feed(edge.bytes, 0);
        EXPECT_EQ(drain(decoder, 0), edge.keys) << edge.type << ": " << edge.what;
        EXPECT_FALSE(decoder.deadline()) << edge.type << ": " << edge.what;
    }
}

bool isKeyText(const std::string& key) {
    return key.size() == 1 || keys::isExtended(key);
}

TEST(KeyDecoder, RandomBytesAlwaysDrain) {
    // Weighted towards the bytes that start and continue sequences.
    const std::string alphabet =
        "\x1b\x1b\x1b[[O];:0123456789~$^@uAPRM\x07\\\x80\xc3\xe2\xf0\xa9 a\r";
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        KeyDecoder decoder;
        Instant now = 0;
        std::size_t bytes = 0;
        std::size_t keyCount = 0;
        for (int chunk = 0; chunk < 50; ++chunk) {
            std::string data;
            const auto length = random() % 12;
            for (unsigned i = 0; i < length; ++i) {
                data += random() % 4 == 0 ? static_cast<char>(random() % 256)
                                          : alphabet[random() % alphabet.size()];
            }
            now += static_cast<Instant>(random() % 40) * ms;
            decoder.feed(data, now);
            bytes += data.size();
            for (const auto& key : drain(decoder, now)) {
                ASSERT_TRUE(isKeyText(key)) << "seed " << seed;
                ++keyCount;
            }
        }
        keyCount += drain(decoder, now + longAfter).size();
        EXPECT_LE(keyCount, bytes) << "seed " << seed;
        EXPECT_FALSE(decoder.deadline()) << "seed " << seed;
    }
}

}  // namespace
