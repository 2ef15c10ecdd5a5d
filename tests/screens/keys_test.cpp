#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless.h"
#include "screens/keys.h"

using con::Headless;
namespace key = con::key;

TEST(Control, KeyTable) {
    struct Case {
        int key;
        int code;
    };
    const std::vector<Case> cases = {
        {key::Enter, 0},  {key::Esc, -1},   {key::PgDn, -2}, {key::PgUp, -3},   {key::Down, -4},
        {key::Up, -5},    {' ', -6},        {key::Home, -7}, {key::End, -8},    {key::Right, -9},
        {key::Left, -11}, {'I', -100},      {'h', -101},     {'H', -101},       {'?', -101},
        {'v', -102},      {'C', -103},      {'p', -104},     {'G', -105},       {'r', -106},
        {'W', -107},      {'d', -108},      {'N', -109},     {'e', -110},       {'F', -111},
        {'u', -112},      {'L', -113},      {'j', -114},     {'A', -115},       {'b', -116},
        {'K', -117},      {'o', -118},      {'X', -119},     {'s', -120},
    };
    for (const auto& c : cases) {
        Headless h;
        h.press(c.key);
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        EXPECT_EQ(scr::control(), c.code);
    }
}

TEST(Control, KeysOutsideTheSetAreIgnored) {
    const std::vector<int> ignored = {'T', 't', 'M', 'q', 'Y', 'z', '5', key::Tab, key::Backspace,
                                      key::F1, key::Insert, key::Delete, 0xE9};
    for (int k : ignored) {
        Headless h;
        h.press(k).press('g');
        SCOPED_TRACE(testing::Message() << "key " << k);
        EXPECT_EQ(scr::control(), -105);
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

TEST(Control, ExtendedKeyScanCodeIsNotReadAsALetter) {
    // Delete's scan code 83 is 'S' and F1's 59 is ';': neither may come through.
    Headless h;
    h.press(key::Delete).press(key::Insert).press(key::Enter);
    EXPECT_EQ(scr::control(), 0);
}

// Keys waiting when a question or screen starts were typed before it was
// shown: thrown away. Keys of one menu arriving together are all read.
TEST(Mygetchar, DiscardsTypeAheadOnlyWhereAQuestionStarts) {
    Headless h;
    h.type_ahead("xyz").type("a");
    EXPECT_EQ(scr::mygetchar(), 'a');  // the program's first key

    // One menu: a burst of arrows moves twice, nothing is lost.
    h.burst({key::Down, key::Down, 'g'});
    EXPECT_EQ(scr::control(), -4);
    EXPECT_EQ(scr::control(), -4);
    EXPECT_EQ(scr::control(), -105);

    // A held message: what was typed during it does not answer the menu.
    con::delay(1000);
    h.type_ahead("G").press(key::Esc);
    EXPECT_EQ(scr::control(), -1);

    // After a question the next menu starts afresh.
    { scr::Question q; }
    h.type_ahead("G").press(key::Enter);
    EXPECT_EQ(scr::control(), 0);
}

TEST(Question, DropsWhatCameBeforeKeepsEverythingTypedIntoIt) {
    Headless h;
    h.type("m");
    EXPECT_EQ(scr::mygetchar(), 'm');
    h.type_ahead("x").burst("abc");
    scr::Question q;
    EXPECT_EQ(q.key(), 'a');
    h.type_ahead("d");  // typed while the first key was handled
    EXPECT_EQ(q.key(), 'b');
    con::delay(100);  // a field's beep is no new question
    EXPECT_EQ(q.key(), 'c');
    EXPECT_EQ(q.key(), 'd');
}

class MenuPrintTest : public ::testing::Test {
protected:
    Headless h;
};

TEST_F(MenuPrintTest, EscTokenHighlightedAndColoursRestored) {
    con::window(10, 5, 60, 20);
    con::textattr(0x71);  // blue on light grey
    con::gotoxy(3, 4);
    scr::MenuPrint("<ESC> Exit to Main Menu", 0, 11);
    EXPECT_EQ(Headless::text(12, 8, 23), "<ESC> Exit to Main Menu");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Headless::attr(12 + i, 8), 0x7B);
    for (int i = 5; i < 23; ++i) EXPECT_EQ(Headless::attr(12 + i, 8), 0x71);
    EXPECT_EQ(con::gettextattr(), 0x71);
    EXPECT_EQ(con::wherex(), 8);  // just after the hot part
    EXPECT_EQ(con::wherey(), 4);
}

TEST_F(MenuPrintTest, SingleHotLetter) {
    con::textattr(0x1E);
    con::gotoxy(23, 4);
    scr::MenuPrint("Edit Desert Board Table", 5, 11);
    EXPECT_EQ(Headless::text(23, 4, 23), "Edit Desert Board Table");
    for (int i = 0; i < 23; ++i) EXPECT_EQ(Headless::attr(23 + i, 4), i == 5 ? 0x1B : 0x1E) << i;
    EXPECT_EQ(con::gettextattr(), 0x1E);
    EXPECT_EQ(con::wherex(), 29);
}

TEST(Beep, PauseToneSilence) {
    Headless h;
    scr::beep();
    EXPECT_EQ(h.elapsed_ms(), 101);
    EXPECT_EQ(h.tones(), std::vector<int>{1000});
}
