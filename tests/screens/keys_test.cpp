#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless.h"
#include "screens/toolkit/keys.h"

using con::Headless;
namespace key = con::key;

TEST(Control, KeyTable) {
    struct Case {
        int key;
        int code;
    };
    const std::vector<Case> cases = {
        {key::Enter, 0}, {key::Esc, -1},  {key::PgDn, -2}, {key::PgUp, -3},  {key::Down, -4},  {key::Up, -5},
        {' ', -6},       {key::Home, -7}, {key::End, -8},  {key::Right, -9}, {key::Left, -11}, {'I', -100},
        {'h', -101},     {'H', -101},     {'?', -101},     {'v', -102},      {'C', -103},      {'p', -104},
        {'G', -105},     {'r', -106},     {'W', -107},     {'d', -108},      {'N', -109},      {'e', -110},
        {'F', -111},     {'u', -112},     {'L', -113},     {'j', -114},      {'A', -115},      {'b', -116},
        {'K', -117},     {'o', -118},     {'X', -119},     {'s', -120},
    };
    for (const auto& c : cases) {
        Headless h;
        h.press(c.key);
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        EXPECT_EQ(scr::control(), c.code);
    }
}

TEST(Control, KeysOutsideTheSetAreIgnored) {
    const std::vector<int> ignored = {
        'T', 't', 'M', 'q', 'Y', 'z', '5', key::Tab, key::Backspace, key::F1, key::Insert, key::Delete, 0xE9};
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
// shown: thrown away. Keys that arrive while it waits are its own.
TEST(Mygetchar, EveryCallIsANewQuestion) {
    Headless h;
    h.type_ahead("xyz").type("a");
    EXPECT_EQ(scr::mygetchar(), 'a');  // the program's first key
    // A double press at a key-wait: the second key was there before the
    // next wait began, so it does not answer that one.
    h.burst("bc").press(key::Enter);
    EXPECT_EQ(scr::mygetchar(), 'b');
    EXPECT_EQ(scr::mygetchar(), key::Enter);
    h.burst({'g', 'p'}).press(key::Esc);
    EXPECT_EQ(scr::control(), -105);
    EXPECT_EQ(scr::control(), -1);
}

TEST(Question, AMenuKeepsItsMovesAndEndsAtAChoice) {
    Headless h;
    scr::Question menu(scr::Question::Kind::Menu);
    // Moves typed into the menu all move; keys it ignores do not end it.
    h.burst({key::Down, key::Down, 'T', key::PgDn, 'g', 'n'}).press(key::Esc);
    EXPECT_EQ(menu.control(), -4);
    EXPECT_EQ(menu.control(), -4);
    EXPECT_EQ(menu.control(), -2);
    EXPECT_EQ(menu.control(), -105);
    // "g" chose: the "n" after it was typed before what the choice shows.
    EXPECT_EQ(menu.control(), -1);

    // A menu below it: what the outer menu's choice read does not carry on
    // into the outer menu's next key, nor what was typed ahead of either.
    h.burst({'c', 'n'}).press('w');
    EXPECT_EQ(menu.control(), -103);
    EXPECT_EQ(scr::control(), -107);  // the inner menu: "n" dropped
    h.burst({key::Up, key::Up});
    EXPECT_EQ(menu.control(), -5);
    scr::Question field;
    h.burst("12").press(key::Down);
    EXPECT_EQ(field.key(), '1');
    EXPECT_EQ(menu.control(), -4);  // the field read in between: "2" dropped

    // A held message ends the menu's question too.
    h.burst({key::Up, key::Up}).press(key::Enter);
    EXPECT_EQ(menu.control(), -5);
    con::delay(1000);
    EXPECT_EQ(menu.control(), 0);
}

TEST(Question, AFieldDropsWhatCameBeforeKeepsEverythingTypedIntoIt) {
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
    // Two fields one after the other: "nnn" answers only the first.
    h.burst("nnn").press('y');
    scr::Question first, second;
    EXPECT_EQ(first.key(), 'n');
    EXPECT_EQ(second.key(), 'y');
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
