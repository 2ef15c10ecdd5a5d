#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/terminal/key_decoder.h"

using con::term::KeyDecoder;
namespace key = con::key;

namespace {

// A step of input: bytes that arrive together, a wait that runs out, or a
// discard of the type-ahead.
struct Step {
    enum Kind { Bytes, Expire, Discard } kind;
    std::string bytes;
};
Step in(std::string b) { return {Step::Bytes, std::move(b)}; }
const Step kExpire{Step::Expire, {}};
const Step kDiscard{Step::Discard, {}};

std::vector<int> decode(const std::vector<Step>& steps, KeyDecoder d = KeyDecoder()) {
    std::vector<int> out;
    for (const Step& s : steps) {
        if (s.kind == Step::Bytes) d.feed(s.bytes);
        if (s.kind == Step::Expire) d.expire();
        if (s.kind == Step::Discard) d.discard();
        for (int k; (k = d.next()) != KeyDecoder::kNone;) out.push_back(k);
    }
    return out;
}

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> keys;
};

}  // namespace

TEST(KeyDecoder, Sequences) {
    const std::vector<Case> cases = {
        {"plain text and controls",
         {in("aZ9 \r\n\x7f\b\t\x03")},
         {'a', 'Z', '9', ' ', key::Enter, key::Enter, key::Backspace, key::Backspace, key::Tab, 3}},
        {"a lone Esc once nothing follows", {in("\x1b"), kExpire}, {key::Esc}},
        {"Esc waits for what may follow", {in("\x1b")}, {}},
        {"Esc Esc is Esc and a new sequence", {in("\x1b\x1b[A")}, {key::Esc, key::Up}},
        {"End in every usual form",
         {in("\x1b[4~\x1b[8~\x1b[F\x1bOF")},
         {key::End, key::End, key::End, key::End}},
        {"Home in every usual form",
         {in("\x1b[1~\x1b[7~\x1b[H\x1bOH")},
         {key::Home, key::Home, key::Home, key::Home}},
        {"arrows both modes", {in("\x1b[A\x1bOB\x1b[C\x1bOD")}, {key::Up, key::Down, key::Right, key::Left}},
        {"editing keys",
         {in("\x1b[2~\x1b[3~\x1b[5~\x1b[6~")},
         {key::Insert, key::Delete, key::PgUp, key::PgDn}},
        {"function keys",
         {in("\x1bOP\x1b[15~\x1b[24~\x1b[[A")},
         {con::kExt | 59, con::kExt | 63, con::kExt | 134, con::kExt | 59}},
        {"shift is the key itself", {in("\x1b[1;2A\x1b[3;2~")}, {key::Up, key::Delete}},
        {"ctrl and alt keys are dropped", {in("\x1b[1;5A\x1b[3;3~x")}, {'x'}},
        {"unknown function key dropped whole", {in("\x1b[99~a\x1b[57;5uz")}, {'a', 'z'}},
        {"mouse reports dropped whole", {in("\x1b[<0;10;5M\x1b[<0;10;5mq\x1b[M !\xc3w")}, {'q', 'w'}},
        {"terminal replies dropped whole",
         {in("\x1b]11;rgb:0000/0000/0000\x07"
             "a\x1b]0;t\x1b\\b\x1bP1$r0m\x1b\\c")},
         {'a', 'b', 'c'}},
        {"alt with a letter dropped", {in("\x1bxy")}, {'y'}},
        {"keypad in application mode", {in("\x1bOM\x1bOq\x1bOk")}, {key::Enter, '1', '+'}},
        {"sequence cut in two", {in("\x1b["), in("4~")}, {key::End}},
        {"Esc cut from its sequence", {in("\x1b"), in("[4~")}, {key::End}},
        {"cut sequence never completed is dropped", {in("\x1b[4"), kExpire, in("a")}, {'a'}},
        {"malformed sequence ends before the stray byte", {in("\x1b[1\r")}, {key::Enter}},
        {"paste is text, its controls press nothing",
         {in("\x1b[200~my file.txt\r\n\x1b\t\x03\x1b[201~\r")},
         {'m', 'y', ' ', 'f', 'i', 'l', 'e', '.', 't', 'x', 't', key::Enter}},
        {"paste markers cut apart", {in("\x1b[20"), in("0~ab\x1b[2"), in("01~c")}, {'a', 'b', 'c'}},
        {"UTF-8 in code page 437, cut or not",
         {in("\xc3\xa9"), in("\xc3"), in("\xbc\xe2\x82\xac")},
         {0x82, 0x81}},
        {"broken UTF-8 dropped",
         {in("\xa9"
             "a\xc3(")},
         {'a', '('}},
        {"over-long sequence skipped to its end",
         {in("\x1b[" + std::string(5000, '1')), in(std::string(3000, '2') + "Az")},
         {'z'}},
        {"discard drops what arrived and the rest of a cut sequence",
         {in("ab\x1b["), kDiscard, in("4~c")},
         {'a', 'b', 'c'}},
        {"discard drops the rest of a paste",
         {in("\x1b[200~ab"), kDiscard, in("cd\x1b[201~e")},
         {'a', 'b', 'e'}},
        {"discard drops a waiting Esc", {in("\x1b"), kDiscard, kExpire, in("x")}, {'x'}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.steps), c.keys) << c.what;
}

// Only well-formed UTF-8 is text. Over-long forms of controls would act as
// Ctrl+C, Ctrl+Z or Enter; none of the invalid forms is ever a key, in a
// paste or not, and the text after them comes through.
TEST(KeyDecoder, InvalidUtf8IsNeverAKey) {
    const std::vector<Case> cases = {
        {"over-long Ctrl+C in three and four bytes",
         {in("\xe0\x80\x83"
             "a\xf0\x80\x80\x83"
             "b")},
         {'a', 'b'}},
        {"over-long Ctrl+Z",
         {in("\xe0\x80\x9a"
             "a")},
         {'a'}},
        {"over-long in two bytes: Ctrl+C, Esc, a letter",
         {in("\xc0\x83\xc0\x9b\xc1\x81"
             "a")},
         {'a'}},
        {"over-long Enter and Esc inside a paste",
         {in("\x1b[200~a\xe0\x80\x8d\xc0\x8d\xe0\x80\x9b"
             "b\x1b[201~")},
         {'a', 'b'}},
        {"over-long forms of a box character", {in("\xf0\x82\x96\x91\xe2\x96\x91")}, {0xB0}},
        {"surrogates",
         {in("\xed\xa0\x80\xed\xbf\xbf"
             "a")},
         {'a'}},
        {"beyond U+10FFFF",
         {in("\xf4\x90\x80\x80\xf5\x80\x80\x80\xff"
             "a")},
         {'a'}},
        {"stray continuation bytes",
         {in("\x80\xbf\x83"
             "a\x9a")},
         {'a'}},
        {"a lead cut by plain text",
         {in("\xe0\x80"
             "a\xf0\x90"
             "\x03")},
         {'a', 3}},
        {"the shortest forms still type", {in("\xc2\xa0\xe2\x96\x91\xc3\xa9")}, {0xFF, 0xB0, 0x82}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.steps), c.keys) << c.what;
}

// The keys a discard drops are the ones decoded before it; a test of the
// drop itself, not of what next() gave before.
TEST(KeyDecoder, DiscardDropsUnreadKeys) {
    KeyDecoder d;
    d.feed("abc");
    EXPECT_EQ(d.next(), 'a');
    d.discard();
    EXPECT_EQ(d.next(), KeyDecoder::kNone);
}

TEST(KeyDecoder, WaitsShortlyForEscLongerForACutSequence) {
    KeyDecoder d;
    EXPECT_EQ(d.wait_ms(), -1);
    d.feed("\x1b");
    EXPECT_EQ(d.next(), KeyDecoder::kNone);
    EXPECT_EQ(d.wait_ms(), KeyDecoder::kEscWaitMs);
    d.feed("[1;");
    EXPECT_EQ(d.next(), KeyDecoder::kNone);
    EXPECT_EQ(d.wait_ms(), KeyDecoder::kCutWaitMs);
    EXPECT_LE(KeyDecoder::kEscWaitMs, 30);
}

TEST(KeyDecoder, TerminalsOwnSequencesAndLatin1) {
    KeyDecoder vt(true);
    vt.add(
        "\x1b"
        "A",
        key::Up);  // as a VT52 sends it
    EXPECT_EQ(decode({in("\x1b"
                         "A")},
                     vt),
              std::vector<int>{key::Up});
    // Without UTF-8 a byte above 127 is a Latin-1 character.
    EXPECT_EQ(decode({in("\xe9")}, KeyDecoder(false)), std::vector<int>{0x82});
}
