#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/headless.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"
#include "snapshots.h"
#include "tests/param_names.h"

using con::Headless;
namespace key = con::key;
namespace fs = std::filesystem;

// ---------------------------------------------------------------- yes/no

TEST(YesNo, Answers) {
    struct Case {
        int mode;
        std::vector<int> keys;
        int result;
        char shown;
        con::CursorShape cursor;
    };
    const std::vector<Case> cases = {
        {1, {key::Enter}, 1, 'n', con::CursorShape::Hidden},
        {0, {key::Enter}, 0, 'y', con::CursorShape::Hidden},
        {1, {'y'}, 0, 'y', con::CursorShape::Hidden},
        {0, {'N'}, 1, 'n', con::CursorShape::Hidden},
        {1, {key::Down}, 1, 'n', con::CursorShape::Hidden},
        {0, {key::Esc}, -1, 'y', con::CursorShape::Hidden},
        {0, {key::Up}, -5, 'y', con::CursorShape::Hidden},
        {0, {key::Tab}, -10, 'y', con::CursorShape::Underline},
        {0, {'x', key::Left, key::F1, ' ', 'n'}, 1, 'n', con::CursorShape::Hidden},
    };
    for (const auto& c : cases) {
        Headless h;
        for (int k : c.keys) h.press(k);
        con::gotoxy(10, 3);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " first key " << c.keys[0]);
        EXPECT_EQ(scr::yes_no(static_cast<std::int16_t>(c.mode)), c.result);
        EXPECT_EQ(Headless::text(10, 3, 1), std::string(1, c.shown));
        EXPECT_EQ(con::cursor_shape(), c.cursor);
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

class ReallyQuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        scr::InitScreenBuffer(picture, 0xB2, 7);
        scr::PopScreenBuffer(picture);
        con::gotoxy(1, 5);
        con::cprintf("something under the box");
        before = con::save_screen();
    }
    Headless h;
    scr::ScreenBuffer picture;
    con::SavedScreen before{};
};

TEST_F(ReallyQuitTest, ShowsTheQuestionAndWaitsThroughTabAndUp) {
    h.press(key::Tab).press(key::Up);
    EXPECT_THROW(scr::really_quit(), con::OutOfKeys);
    EXPECT_EQ(Headless::text(8, 5, 19), "Exit to DOS? (y/n) ");
    EXPECT_EQ(Headless::text(27, 5, 1), "y");
    EXPECT_EQ(Headless::text(15, 3, 8), " Verify ");
    EXPECT_EQ(Headless::attr(8, 5), 0x4F);
    EXPECT_EQ(Headless::attr(34, 4), 8);  // shadow
}

TEST_F(ReallyQuitTest, AnswersAndRestoresTheScreen) {
    struct Case {
        int key;
        int result;
    };
    for (const Case c : {Case{key::Esc, -1}, Case{'y', 0}, Case{'n', 1}, Case{key::Enter, 0}}) {
        con::restore_screen(before);
        h.press(key::Tab).press(key::Up).press(c.key);
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        EXPECT_EQ(scr::really_quit(), c.result);
        EXPECT_EQ(con::save_screen().cells, before.cells);
        // The box's interior stays active in its colours.
        EXPECT_EQ(con::current_window().x1, 4);
        EXPECT_EQ(con::current_window().y1, 4);
        EXPECT_EQ(con::current_window().x2, 32);
        EXPECT_EQ(con::current_window().y2, 6);
        EXPECT_EQ(con::gettextattr(), 0x4F);
    }
}

// ---------------------------------------------------------------- file names

class CheckFilenameTest : public ::testing::Test {
protected:
    void SetUp() override {
        old = fs::current_path();
        dir = fs::temp_directory_path() / ("zeb_checkfn_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fs::current_path(dir);
        con::window(3, 8, 76, 19);
        con::gotoxy(20, 7);
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    static void make_file(const char* name) { std::ofstream(name) << "old\n"; }
    Headless h;
    fs::path old, dir;
};

TEST_F(CheckFilenameTest, NoSuchFileIsFineAndDrawsNothing) {
    const auto before = con::save_screen();
    EXPECT_EQ(scr::CheckFilename("scen.txt"), 0);
    EXPECT_EQ(scr::CheckFilename(""), 0);
    EXPECT_EQ(scr::CheckFilename("sub\\dir:name.txt"), 0);  // back-slash, colon, period allowed
    EXPECT_EQ(con::save_screen().cells, before.cells);
    EXPECT_EQ(h.elapsed_ms(), 0);
}

TEST_F(CheckFilenameTest, EachIllegalCharacterIsRefusedForOneSecond) {
    const std::string illegal = "/[]|<>+=; *?\"";
    ASSERT_EQ(illegal.size(), 13u);
    for (char c : illegal) {
        con::gotoxy(20, 7);
        con::cprintf("%s", "row under");
        con::gotoxy(20, 7);
        const std::string name = std::string("ab") + c + "c.txt";
        const long long t0 = h.elapsed_ms();
        const int bells = h.bells();
        SCOPED_TRACE(name);
        EXPECT_EQ(scr::CheckFilename(name.c_str()), -1);
        EXPECT_EQ(h.elapsed_ms() - t0, 1000);
        EXPECT_EQ(h.bells(), bells + 1);
        EXPECT_EQ(Headless::text(4, 15, 72), std::string(72, ' '));  // row r cleared again
    }
}

TEST_F(CheckFilenameTest, IllegalMessageIsShownDuringTheWait) {
    Snapshots snaps(h);
    EXPECT_EQ(scr::CheckFilename("a b"), -1);
    ASSERT_EQ(snaps.pauses().size(), 1u);
    EXPECT_EQ(snaps.pauses()[0].ms, 1000);
    // Row r = 8 of the window (screen row 15), column 25 (screen column 27).
    EXPECT_EQ(snaps.pauses()[0].text(27, 15, 27), "Illegal filename character.");
}

TEST_F(CheckFilenameTest, ExistingFileAsksAppendOverwriteOrEsc) {
    make_file("scen.txt");
    struct Case {
        std::vector<int> keys;
        int result;
    };
    const std::vector<Case> cases = {
        {{'a'}, 0},
        {{'A'}, 0},
        {{'o'}, -2},
        {{'O'}, -2},
        {{key::Esc}, -1},
        {{'x', key::Enter, key::End, key::Home, 'o'}, -2},  // End's scan code is 'O': no answer
    };
    for (const auto& c : cases) {
        for (int k : c.keys) h.press(k);
        con::gotoxy(20, 7);
        EXPECT_EQ(scr::CheckFilename("scen.txt"), c.result);
        EXPECT_EQ(h.keys_left(), 0u);
        EXPECT_EQ(Headless::text(26, 15, 24), "The file already exists.");
        EXPECT_EQ(Headless::text(13, 16, 50), "Would you like to (A)ppend, (O)verwrite, or (ESC)?");
    }
}

// ---------------------------------------------------------------- text field

namespace {

struct EditCase {
    const char* what;
    const char* start;
    int n;
    std::vector<int> keys;
    int result;
    const char* buf_after;
    const char* shown;  // the n cells of the field afterwards
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

class GetStringTest : public ::testing::TestWithParam<EditCase> {};

}  // namespace

TEST_P(GetStringTest, Edits) {
    const EditCase& c = GetParam();
    Headless h;
    for (int k : c.keys) h.press(k);
    con::window(3, 8, 76, 19);
    con::gotoxy(20, 7);
    char buf[81];
    std::strcpy(buf, c.start);
    EXPECT_EQ(scr::GetString(buf, static_cast<std::int16_t>(c.n)), c.result);
    EXPECT_STREQ(buf, c.buf_after);
    EXPECT_EQ(Headless::text(22, 14, c.n), c.shown);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Hidden);
}

const int l = key::Left, r = key::Right, bs = key::Backspace, del = key::Delete, ins = key::Insert,
          end = key::End, home = key::Home, ent = key::Enter;

INSTANTIATE_TEST_SUITE_P(
    Cases, GetStringTest,
    ::testing::Values(
        EditCase{"enter keeps the default", "scen.txt", 14, {ent}, 0, "scen.txt", "scen.txt      "},
        EditCase{"blanks around are cleaned", "  abc  ", 10, {ent}, 0, "abc", "  abc     "},
        EditCase{"all blanks give empty", "   ", 5, {ent}, 0, "", "     "},
        EditCase{"esc keeps the text", "abc", 5, {'x', 'y', key::Esc}, -1, "abc", "xyabc"},
        EditCase{"tab keeps the text", "abc", 5, {del, key::Tab}, -10, "abc", "bc   "},
        EditCase{"insert at start pushes out the last", "abcde", 5, {'x', ent}, 0, "xabcd", "xabcd"},
        EditCase{"last cell is replaced in place", "abcde", 5, {end, 'x', 'y', ent}, 0, "abcdy", "abcdy"},
        EditCase{"overwrite mode", "abcde", 5, {ins, 'x', 'y', ent}, 0, "xycde", "xycde"},
        EditCase{"up down pgup pgdn accept", "ab", 5, {'z', key::Up}, -5, "zab", "zab  "},
        EditCase{"down accepts", "ab", 5, {key::Down}, -4, "ab", "ab   "},
        EditCase{"pgup accepts", "ab", 5, {key::PgUp}, -3, "ab", "ab   "},
        EditCase{"pgdn accepts", "ab", 5, {key::PgDn}, -2, "ab", "ab   "},
        EditCase{"backspace at start changes nothing", "abc", 5, {bs, ent}, 0, "abc", "abc  "},
        EditCase{"backspace removes left", "abcd", 6, {r, r, bs, ent}, 0, "acd", "acd   "},
        EditCase{"delete removes under cursor", "abcd", 6, {r, del, del, ent}, 0, "ad", "ad    "},
        EditCase{"end then type appends", "ab", 6, {end, 'c', ent}, 0, "abc", "abc   "},
        EditCase{"end skips trailing blank", "ab ", 6, {end, 'c', ent}, 0, "abc", "abc   "},
        EditCase{"home goes back to the start", "ab", 6, {end, home, 'x', ent}, 0, "xab", "xab   "},
        EditCase{"typed past the end is shown not kept", "ab", 6, {r, r, r, r, 'z', ent}, 0, "ab", "ab  z "},
        EditCase{"control characters ignored", "", 4, {1, 31, 128, 0xE9, 'a', ent}, 0, "a", "a   "},
        EditCase{"left at start then right", "ab", 4, {l, r, 'x', ent}, 0, "axb", "axb "},
        EditCase{"right stops at last cell", "", 3, {r, r, r, r, 'q', ent}, 0, "", "  q"}),
    [](const ::testing::TestParamInfo<EditCase>& i) { return test_names::words(i.param.what); });

TEST(GetStringBeeps, AtTheEdges) {
    Headless h;
    h.press(key::Backspace).press(key::Left).press(key::Right, 3).press(key::Enter);
    char buf[81] = "ab";
    EXPECT_EQ(scr::GetString(buf, 3), 0);
    EXPECT_EQ(h.tones().size(), 3u);  // backspace, left at 0; right at the last cell
}

TEST(GetStringCursor, BlockInInsertUnderlineInOverwrite) {
    Headless h;
    h.press(key::Insert);
    char buf[81] = "";
    EXPECT_THROW(scr::GetString(buf, 5), con::OutOfKeys);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Underline);
    h.press(key::Insert);
    EXPECT_THROW(scr::GetString(buf, 5), con::OutOfKeys);  // starts in insert mode again
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Underline);
}

TEST(GoEnd, Positions) {
    Headless h;
    struct Case {
        const char* copy;
        int n;
        int pos;
    };
    for (const Case c :
         {Case{"a", 5, 1}, Case{"", 5, 0}, Case{"   ", 5, 0}, Case{"abcde", 5, 4}, Case{"ab d", 5, 4}}) {
        char copy[81] = {};
        std::strcpy(copy, c.copy);
        EXPECT_EQ(scr::GoEnd(copy, c.n, 10, 2), c.pos) << c.copy;
        EXPECT_EQ(con::wherex(), 10 + c.pos);
    }
}

// ---------------------------------------------------------------- number field

namespace {

struct IntCase {
    const char* what;
    int value;
    int n;
    std::vector<int> keys;
    int result;
    int value_after;
    const char* shown;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.what; }

class GetIntTest : public ::testing::TestWithParam<IntCase> {};

}  // namespace

TEST_P(GetIntTest, Edits) {
    const IntCase& c = GetParam();
    Headless h;
    for (int k : c.keys) h.press(k);
    con::gotoxy(30, 10);
    std::int16_t v = static_cast<std::int16_t>(c.value);
    EXPECT_EQ(scr::GetInt(&v, static_cast<std::int16_t>(c.n)), c.result);
    EXPECT_EQ(v, c.value_after);
    EXPECT_EQ(Headless::text(30, 10, c.n), c.shown);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetIntTest,
    ::testing::Values(
        IntCase{"zero shows empty, enter keeps 0", 0, 3, {ent}, 0, 0, "   "},
        IntCase{"typing 1 2", 0, 3, {'1', '2', ent}, 0, 12, "12 "},
        IntCase{"a blank ends the number", 0, 3, {'1', ' ', '2', ent}, 0, 1, "1 2"},
        IntCase{"overwrite first digit", 25, 2, {'3', ent}, 0, 35, "35"},
        IntCase{"esc shows the old value", 25, 2, {'3', key::Esc}, -1, 25, "25"},
        IntCase{"tab shows the old value, zero as a digit", 0, 3, {'7', key::Tab}, -10, 0, "0  "},
        IntCase{"insert mode keeps the hidden zero", 0, 3, {ins, '5', ent}, 0, 50, "50 "},
        IntCase{"letters ignored", 0, 2, {'a', '-', '4', ent}, 0, 4, "4 "},
        IntCase{"up reads the value", 4, 2, {'9', key::Up}, -5, 9, "9 "},
        IntCase{"down reads the value", 4, 2, {key::Down}, -4, 4, "4 "},
        IntCase{"pgup pgdn read the value", 4, 2, {'8', key::PgDn}, -2, 8, "8 "},
        IntCase{"left right move inside", 12, 2, {r, '7', l, l, '3', ent}, 0, 37, "37"},
        IntCase{"backspace and delete", 123, 3, {end, bs, home, del, ent}, 0, 3, "3  "},
        IntCase{"leading blank skipped", 0, 3, {' ', '4', ent}, 0, 4, " 4 "},
        IntCase{"five nines stay positive", 0, 5, {'9', '9', '9', '9', '9', ent}, 0, 32767, "99999"},
        // Values wider than the field come from a hand-edited zeb.cfg: shown
        // cut to the field, and kept unless the field is edited.
        IntCase{"a wider value is kept", 150, 2, {ent}, 0, 150, "15"},
        IntCase{"a wider value edited", 150, 2, {'3', ent}, 0, 35, "35"},
        IntCase{"a wider value after esc", 1500, 2, {'3', key::Esc}, -1, 1500, "15"},
        IntCase{"a negative value is kept", -5, 2, {key::Down}, -4, -5, "-5"}),
    [](const ::testing::TestParamInfo<IntCase>& i) { return test_names::words(i.param.what); });

TEST(GetInt, AWiderValueStaysInsideItsField) {
    Headless h;
    h.press(key::Esc);
    con::gotoxy(30, 10);
    std::int16_t v = -1234;
    EXPECT_EQ(scr::GetInt(&v, 2), -1);
    EXPECT_EQ(Headless::text(30, 10, 6), "-1    ");
}

TEST(GetInt, TooWideRefusedDrawingNothing) {
    Headless h;
    const auto before = con::save_screen();
    std::int16_t v = 7;
    EXPECT_EQ(scr::GetInt(&v, 6), scr::code::TooWide);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(con::save_screen().cells, before.cells);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Underline);
    EXPECT_EQ(h.keys_left(), 0u);
}

TEST(GetInt, StartsInOverwriteWithUnderline) {
    Headless h;
    std::int16_t v = 3;
    EXPECT_THROW(scr::GetInt(&v, 2), con::OutOfKeys);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Underline);
}

TEST(GetBoardInt, LeftAndRightEndTheFieldReadingTheValue) {
    struct Case {
        std::vector<int> keys;
        int result;
        int value_after;
    };
    for (const Case& c : {Case{{'2', '7', l}, scr::code::SideLeft, 27},
                          Case{{'9', r}, scr::code::SideRight, 92}, Case{{'9', key::Esc}, -1, 12},
                          Case{{'4', ent}, 0, 42}, Case{{ins, '4', key::Down}, -4, 412 / 10}}) {
        Headless h;
        for (int k : c.keys) h.press(k);
        std::int16_t v = 12;
        EXPECT_EQ(scr::GetBoardInt(&v, 2), c.result);
        EXPECT_EQ(v, c.value_after);
    }
    Headless h;
    std::int16_t v = 1;
    EXPECT_EQ(scr::GetBoardInt(&v, 6), scr::code::TooWide);
}

// ------------------------------------------------- keys arriving together

// A burst is what a fast typist over a slow link, a paste or a key-repeat
// sends: every key of it belongs to the field or prompt it arrives in.
// What was waiting before the field was shown still does not count.
TEST(TypedQuickly, EveryKeyOfABurstCounts) {
    {
        Headless h;
        h.type_ahead("9").burst("44\n");
        std::int16_t year = 0;
        EXPECT_EQ(scr::GetInt(&year, 2), 0);
        EXPECT_EQ(year, 44);
    }
    {
        Headless h;
        char name[39] = "";
        h.type_ahead("q")
            .burst("../reports/game 12.txt")
            .burst({key::Home, key::Delete, key::End, '!', key::Enter});
        EXPECT_EQ(scr::GetString(name, 38), 0);
        EXPECT_STREQ(name, "./reports/game 12.txt!");
    }
    {
        Headless h;
        h.burst({'x', key::F1, 'y'});
        EXPECT_EQ(scr::yes_no(1), 0);
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

// A field that ends starts a new question: keys that were waiting behind
// its Enter do not answer the next one.
TEST(TypedQuickly, KeysBehindTheEndOfAFieldDoNotAnswerTheNext) {
    Headless h;
    h.burst("12\nn").type("y");
    std::int16_t v = 0;
    EXPECT_EQ(scr::GetInt(&v, 3), 0);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(scr::yes_no(1), 0);
}
