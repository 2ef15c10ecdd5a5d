#include "screens/config_screens.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/headless.h"
#include "core/config.h"
#include "core/edition.h"
#include "files/config_file.h"
#include "screens/toolkit/windows.h"
#include "snapshots.h"

namespace {

using con::Headless;
namespace fs = std::filesystem;
namespace key = con::key;

// Screen positions: the menu box's interior starts at (6,6), the editor's at
// (3,3), the board editor's at (6,3).
int menu_row(int entry) { return 8 + entry; }
struct At {
    int x, y;
};
At item_at(int n) {
    if (n < 7) return {20, 4 + n};
    if (n < 17) return {20, 13 + n - 7};
    if (n < 23) return {42, 4 + n - 17};
    if (n < 26) return {42, 14 + n - 23};
    return {75, 4 + n - 26};
}
At cell_at(int row, int col) { return {19 + 10 * col, 9 + row}; }

At cursor() { return {con::screen().cursor_x, con::screen().cursor_y}; }

// Runs a screen until it returns (true) or the key script runs out (false).
bool run(const std::function<void()>& f) {
    try {
        f();
    } catch (const con::OutOfKeys&) {
        return false;
    }
    return true;
}

class ConfigScreens : public testing::Test {
protected:
    void SetUp() override {
        scr::InitScreenBuffer(picture, 178, 7);
        old = fs::current_path();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("zeb_confscr_" + std::to_string(::getpid()) + "_" + info->name());
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    Headless h;
    scr::ScreenBuffer picture;
    fs::path old, dir;
    core::Configuration conf;
    // The screens on the fixture's configuration.
    const std::function<void()> zeb_config = [this] {
        scr::zeb_config(picture, conf, core::Edition::classic());
    };
    const std::function<void()> conf_select = [this] { scr::conf_select(picture, conf); };
};

int highlighted_entry() {
    int found = -1;
    for (int e = 0; e < 7; ++e)
        if (Headless::bg(30, menu_row(e)) == 7) {
            if (found != -1) return -2;
            found = e;
        }
    return found;
}

}  // namespace

TEST_F(ConfigScreens, MenuWrapsAroundAndIgnoresOtherKeys) {
    struct Case {
        std::vector<int> keys;
        int selected;
    };
    const Case cases[] = {
        {{}, 0},
        {{key::Up}, 6},
        {{key::Up, key::Down}, 0},
        {{key::Down, key::Down, key::Down}, 3},
        {{key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::Down}, 0},
        {{'g', 'G', 'i', 'h', ' ', key::PgUp, key::Tab, 't', key::Down}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys: " << c.keys.size());
        for (int k : c.keys) h.press(k);
        EXPECT_FALSE(run(zeb_config));
        EXPECT_EQ(highlighted_entry(), c.selected);
    }
    EXPECT_EQ(Headless::text(28, menu_row(0), 23), "Edit Normal Board Table");
    EXPECT_EQ(Headless::text(28, menu_row(6), 23), "<ESC> Exit to Main Menu");
    EXPECT_EQ(Headless::fg(33, menu_row(0)), 11);  // its N
    EXPECT_EQ(Headless::fg(32, menu_row(0)), 14);
    EXPECT_TRUE(Headless::contains(" Zebmuster Configuration Menu "));

    // Esc and Enter on the last entry both leave with a cleared screen.
    for (auto keys : {std::vector<int>{key::Esc}, std::vector<int>{key::Up, key::Enter}}) {
        for (int k : keys) h.press(k);
        EXPECT_TRUE(run(zeb_config));
        EXPECT_EQ(Headless::row(menu_row(0)), std::string(80, ' '));
        EXPECT_EQ(Headless::attr(1, 1), 0x0F);
    }
}

TEST_F(ConfigScreens, HotLettersRunTheirEntries) {
    struct Case {
        char letter;
        const char* shows;  // text of the screen the entry opens
    };
    const Case cases[] = {{'n', " Edit Normal Board Table "},
                          {'D', " Edit Desert Board Table "},
                          {'c', " Edit Configuration "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        h.type(std::string(1, c.letter));
        EXPECT_FALSE(run(zeb_config));
        EXPECT_TRUE(Headless::contains(c.shows));
    }

    // W writes the file, R reads it back; both redraw the menu on their entry.
    conf.record.max_boards = 6;
    h.type("w");
    EXPECT_FALSE(run(zeb_config));
    EXPECT_TRUE(fs::exists("zeb.cfg"));
    EXPECT_EQ(highlighted_entry(), 4);
    conf.record.max_boards = 3;
    h.type("R");
    EXPECT_FALSE(run(zeb_config));
    EXPECT_EQ(conf.record.max_boards, 6);
    EXPECT_EQ(highlighted_entry(), 5);
}

TEST_F(ConfigScreens, PacificTableIsNotYetAvailable) {
    Snapshots snaps(h);
    h.type("p");
    EXPECT_FALSE(run(zeb_config));
    const auto msgs = snaps.messages();
    ASSERT_EQ(msgs.size(), 1u);
    const Shot& shot = msgs[0];
    EXPECT_EQ(shot.ms, 1000);
    EXPECT_EQ(shot.text(29, 19, 24), "Option Not Yet Available");
    EXPECT_EQ(shot.attr(29, 19), 0x74);
    EXPECT_EQ(h.bells(), 1);
    EXPECT_EQ(Headless::text(27, 19, 48), std::string(48, ' '));
    EXPECT_EQ(Headless::bg(27, 19), 1);
    EXPECT_EQ(highlighted_entry(), 2);
    EXPECT_EQ(conf.pac.table, core::default_pac_table());
}

TEST_F(ConfigScreens, EditorMovesBetweenItemsAndColumns) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int item;
    };
    std::vector<int> to_japanese(6, key::Down), to_russian(7, key::Down), to_american(8, key::Down);
    std::vector<int> all_round(29, key::Down);
    auto plus = [](std::vector<int> v, std::initializer_list<int> more) {
        v.insert(v.end(), more);
        return v;
    };
    const Case cases[] = {
        {"start", {}, 0},
        {"n stores and moves on", {'n'}, 1},
        {"Up on German", {key::Up}, 28},
        {"Right on German", {key::Right}, 17},
        {"Right on Eastern Front", {key::Right, key::Right}, 26},
        {"Left from maximum boards", {key::Right, key::Right, key::Left}, 17},
        {"Left on Eastern Front", {key::Right, key::Left}, 0},
        {"Right on Japanese", plus(to_japanese, {key::Right}), 6},
        {"Right on Russian", plus(to_russian, {key::Right}), 7},
        {"Right on American", plus(to_american, {key::Right}), 23},
        {"Left on Airborne", plus(to_american, {key::Right, key::Left}), 8},
        {"Right on maximum boards", {key::Right, key::Right, key::Right}, 26},
        {"Tab stays", {key::Tab, key::Tab}, 0},
        {"Up from maximum boards", {key::Right, key::Right, key::Up}, 25},
        {"after the last parameter", all_round, 0},
        {"no to Is this OK", {key::Down, key::Esc, 'n'}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k : c.keys) h.press(k);
        EXPECT_FALSE(run(conf_select));
        EXPECT_EQ(cursor().x, item_at(c.item).x);
        EXPECT_EQ(cursor().y, item_at(c.item).y);
    }
    EXPECT_EQ(conf.record.axis_flag[0], 0) << "nothing is stored before the editing ends";
    EXPECT_TRUE(Headless::contains("Maximum Boards [2-6]   4"));
    EXPECT_EQ(Headless::text(8, 22, 8), "Partisan");
}

TEST_F(ConfigScreens, EditorStoresFlagsAndCheckedNumbers) {
    Snapshots snaps(h);
    // German no, Finnish yes, Italian no; to maximum boards: 7 is refused,
    // 6 taken; game length 13 refused then 12 taken with Up; Esc, accept,
    // don't save.
    h.type("nyn").press(key::Up, 3).press(key::Right, 2).type("7").press(key::Enter);
    h.type("6").press(key::Enter).type("13").press(key::Down).type("12").press(key::Up);
    h.press(key::Esc).press(key::Enter).type("n");
    EXPECT_TRUE(run(conf_select));
    const auto& c = conf.record;
    EXPECT_EQ(c.axis_flag[0], 10);
    EXPECT_EQ(c.axis_flag[1], 0);
    EXPECT_EQ(c.axis_flag[2], 10);
    EXPECT_EQ(c.max_boards, 6);
    EXPECT_EQ(c.game_length, 12);
    EXPECT_EQ(c.bpv_mult, 40);
    EXPECT_FALSE(fs::exists("zeb.cfg"));

    const auto msgs = snaps.messages();
    ASSERT_EQ(msgs.size(), 2u);
    for (const auto& m : msgs) {
        EXPECT_EQ(m.ms, 1300);
        EXPECT_EQ(m.text(33, 22, 21), "Illegal Value Entered");
        EXPECT_EQ(m.attr(33, 22), 0x74);
    }
    EXPECT_EQ(msgs[0].text(75, 4, 2), "7 ") << "the refused number stays shown";
    EXPECT_EQ(msgs[1].text(75, 5, 2), "13");
    EXPECT_EQ(h.tones(), (std::vector<int>{1440, 1440}));
    EXPECT_TRUE(Headless::contains("Save Configuration? (y/n) n"));
    EXPECT_EQ(Headless::text(75, 4, 2), "6 ");
}

TEST_F(ConfigScreens, EscAtIsThisOkAcceptsAndYesSaves) {
    h.press(key::Down).type("n").press(key::Esc).press(key::Esc).type("y");
    EXPECT_TRUE(run(conf_select));
    EXPECT_EQ(conf.record.axis_flag[1], 10);
    const auto read = files::read_config_file(core::Configuration{});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record.axis_flag[1], 10);
}

TEST_F(ConfigScreens, BoardEditorChecksEveryNumber) {
    struct Case {
        const char* table;
        const char* typed;
        int key;
        const char* error;  // nullptr: stored
        int stored;
    };
    const Case cases[] = {
        {"b_norm", "27", key::Enter, "Sorry, desert board not allowed here!", 0},
        {"b_norm", "25", key::Down, "Sorry, desert board not allowed here!", 0},
        {"b_norm", "31", key::Right, "Sorry, desert board not allowed here!", 0},
        {"b_norm", "32", key::Enter, nullptr, 32},
        {"b_norm", "24", key::Left, nullptr, 24},
        {"b_na", "27", key::Enter, nullptr, 27},
        {"b_norm", "0 ", key::Enter, "Sorry, board 33 is highest board available!", 0},
        {"b_na", "34", key::Enter, "Sorry, board 33 is highest board available!", 0},
        {"b_norm", "33", key::Up, nullptr, 33},
        {"b_na", "1 ", key::Right, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.typed);
        conf = core::Configuration{};
        const bool desert = std::string(c.table) == "b_na";
        auto& boards = desert ? conf.na : conf.norm;
        auto& table = boards.table;
        const auto before = table;
        Snapshots snaps(h);
        h.type(c.typed).press(c.key);
        EXPECT_FALSE(run([&] { scr::edit_board(picture, c.table, boards, conf); }));
        auto expect = before;
        if (!c.error) expect[0][0] = static_cast<std::int16_t>(c.stored);
        EXPECT_EQ(table, expect);
        if (c.error) {
            ASSERT_EQ(snaps.messages().size(), 1u);
            EXPECT_EQ(snaps.messages()[0].ms, 1500);
            EXPECT_EQ(snaps.messages()[0].text(21, 22, static_cast<int>(std::strlen(c.error))), c.error);
            EXPECT_EQ(cursor().x, cell_at(0, 0).x);
            EXPECT_EQ(cursor().y, cell_at(0, 0).y);
            // Offered again with the stored value; the message is gone.
            EXPECT_EQ(Headless::text(19, 9, 2), std::to_string(before[0][0]));
            EXPECT_EQ(Headless::row(22).substr(5, 69), std::string(69, ' '));
        } else {
            EXPECT_TRUE(snaps.messages().empty());
            EXPECT_EQ(Headless::text(19, 9, 2), (std::to_string(c.stored) + " ").substr(0, 2));
        }
    }
}

TEST_F(ConfigScreens, BoardEditorMovesLikeTheTable) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int row, col;
    };
    std::vector<int> column(11, key::Enter);
    std::vector<int> two_columns(22, key::Enter);
    auto plus = [](std::vector<int> v, std::initializer_list<int> more) {
        v.insert(v.end(), more);
        return v;
    };
    const Case cases[] = {
        {"start", {}, 0, 0},
        {"Right", {key::Right}, 0, 1},
        {"Left wraps", {key::Left}, 0, 4},
        {"Right wraps", {key::Right, key::Right, key::Right, key::Right, key::Right}, 0, 0},
        {"Tab", {key::Tab, key::Tab}, 0, 2},
        {"Down", {key::Down, key::Down}, 2, 0},
        {"Up at the first cell", {key::Up}, 0, 0},
        {"a column of Enter", column, 0, 1},
        {"Up to the previous column", plus(column, {key::Up}), 10, 0},
        {"two columns", two_columns, 0, 2},
        {"PgUp and PgDn stay", {key::Down, key::PgUp, key::PgDn}, 1, 0},
        {"row kept sideways", {key::Down, key::Down, key::Down, key::Left}, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k : c.keys) h.press(k);
        EXPECT_FALSE(run([this] { scr::edit_board(picture, "b_norm", conf.norm, conf); }));
        EXPECT_EQ(cursor().x, cell_at(c.row, c.col).x);
        EXPECT_EQ(cursor().y, cell_at(c.row, c.col).y);
    }
    EXPECT_EQ(conf.norm.table, core::default_norm_table());
    EXPECT_EQ(Headless::text(18, 7, 49), "Town      Village   Farm      Hills     Woods    ");
    EXPECT_EQ(Headless::text(19, 9, 2), "24");
    EXPECT_EQ(Headless::text(59, 19, 2), "6 ");
}

TEST_F(ConfigScreens, EnterOverAllCellsAsksIsThisOk) {
    h.press(key::Enter, 54);
    EXPECT_FALSE(run([this] { scr::edit_board(picture, "b_na", conf.na, conf); }));
    EXPECT_FALSE(Headless::contains("Is this OK?"));
    EXPECT_EQ(cursor().x, cell_at(10, 4).x);

    // "n" starts again at the first cell; then Esc, accept, no save.
    h.press(key::Enter, 55).type("n").press(key::Esc).press(key::Enter).type("n");
    Snapshots snaps(h);
    EXPECT_TRUE(run([this] { scr::edit_board(picture, "b_na", conf.na, conf); }));
    bool asked = false, restarted = false;
    for (size_t i = 0; i < snaps.at_keys().size(); ++i) {
        const auto& s = snaps.at_keys()[i];
        if (s.text(30, 22, 19) == "Is this OK? (y/n) y") asked = true;
        if (asked && i == 56) restarted = s.text(6, 22, 40).find("Is this OK") == std::string::npos;
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(Headless::contains("Save configuration file? (y/n) n"));
    EXPECT_EQ(conf.na.table, core::default_na_table());
    EXPECT_FALSE(fs::exists("zeb.cfg"));
}

TEST_F(ConfigScreens, EditsSurviveSavingAndReading) {
    // Italian no and BPV 30, saved from the editor; board 33 in the first
    // cell of the normal table, saved from the board editor.
    h.type("c").press(key::Down, 2).type("n").press(key::Up, 4).type("30").press(key::Enter);
    h.press(key::Esc).press(key::Enter).type("y");
    h.type("n").type("33").press(key::Enter).press(key::Esc).press(key::Enter).type("y");
    h.press(key::Esc);
    EXPECT_TRUE(run(zeb_config));
    ASSERT_TRUE(fs::exists("zeb.cfg"));

    conf = core::Configuration{};
    h.type("r").type("c");
    EXPECT_FALSE(run(zeb_config));
    EXPECT_EQ(conf.record.axis_flag[2], 10);
    EXPECT_EQ(conf.record.bpv_mult, 30);
    EXPECT_EQ(conf.norm.table[0][0], 33);
    EXPECT_EQ(Headless::text(20, 6, 1), "n");
    EXPECT_EQ(Headless::text(20, 4, 1), "y");
    EXPECT_TRUE(Headless::contains("BPV Multiplier [25-50] 30"));

    conf = core::Configuration{};
    h.type("r").type("n");
    EXPECT_FALSE(run(zeb_config));
    EXPECT_EQ(Headless::text(19, 9, 2), "33");
}

// With the whole war "Edit Pacific Board Table" edits the Pacific table like
// the others: its own title and terrain names, no desert boards, saved to
// and read back from the file.
TEST_F(ConfigScreens, PacificBoardEditorWithTheWholeWar) {
    Snapshots snaps(h);
    h.type("p").type("27").press(key::Enter);                     // refused
    h.type("9 ").press(key::Enter).type("31").press(key::Right);  // 9 stored, 31 refused
    h.press(key::Esc).press(key::Enter).type("y");                // accept, save
    const bool returned = run([this] { scr::zeb_config(picture, conf, core::Edition::whole_war()); });
    EXPECT_FALSE(returned);
    ASSERT_EQ(snaps.messages().size(), 2u);
    for (const Shot& shot : snaps.messages()) {
        EXPECT_EQ(shot.text(21, 22, 37), "Sorry, desert board not allowed here!");
        EXPECT_NE(shot.screen.find("Edit Pacific Board Table"), std::string::npos);
        EXPECT_EQ(shot.text(18, 7, 49), "Town      Village   Jungle    Hills     Jungle   ");
    }
    auto expect = core::default_pac_table();
    expect[0][0] = 9;
    EXPECT_EQ(conf.pac.table, expect);
    EXPECT_EQ(conf.norm.table, core::default_norm_table());
    EXPECT_EQ(highlighted_entry(), 2);  // back in the menu

    const auto read = files::read_config_file(core::Configuration{});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pac.table, expect);
}

// Every way of saving says so when zeb.cfg could not be written (here a
// folder stands in its place), instead of passing for saved.
TEST_F(ConfigScreens, ASaveThatFailsIsShown) {
    fs::create_directory("zeb.cfg");
    struct Case {
        const char* what;
        std::function<void()> screen;
        std::function<void(Headless&)> keys;
        At at;  // where the message starts
    };
    const Case cases[] = {
        {"menu entry", zeb_config, [](Headless& k) { k.type("w"); }, {27, 19}},
        {"configuration editor",
         conf_select,
         [](Headless& k) { k.press(key::Esc).type("y").type("y"); },
         {42, 22}},
        {"board editor",
         [this] { scr::edit_board(picture, "b_norm", conf.norm, conf); },
         [](Headless& k) { k.press(key::Esc).type("y").type("y"); },
         {26, 22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshots snaps(h);
        c.keys(h);
        run(c.screen);
        const auto msgs = snaps.messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].ms, 2500);
        EXPECT_EQ(msgs[0].text(c.at.x, c.at.y, 32), "Couldn't write the file zeb.cfg.");
        EXPECT_EQ(msgs[0].attr(c.at.x, c.at.y), 0x74);
        EXPECT_FALSE(Headless::contains("Couldn't write"));
        EXPECT_GE(h.bells(), 1);
    }
    // Saved where it can be: no message.
    fs::remove("zeb.cfg");
    Snapshots snaps(h);
    h.type("w");
    run(zeb_config);
    EXPECT_TRUE(snaps.messages().empty());
    EXPECT_TRUE(fs::is_regular_file("zeb.cfg"));
}

// A hand-edited zeb.cfg: values the editor would refuse are shown cut to
// their two-cell fields, kept through the editors unless a field is changed
// and saved back as they were.
TEST_F(ConfigScreens, HandEditedValuesAreShownCutAndKeptUnlessEdited) {
    std::string text = "  3   \n";  // German: "n", but not the editor's 10
    for (int i = 1; i < 18; ++i) text += "  0   \n";
    for (int i = 0; i < 8; ++i) text += "   0   \n";
    text += "   9   \n   150   \n   -45   \n _ b_norm\nTown  Village  Farm  Hills  Woods  1040 ";
    for (int i = 1; i < 55; ++i) text += "7 ";
    text += "_ b_na\n";
    std::ofstream("zeb.cfg", std::ios::binary) << text;
    const auto read = files::read_config_file(conf);
    ASSERT_TRUE(read);
    conf = *read;

    // Enter over German keeps its "n", then Finnish is set to "n" and back
    // to "y"; Esc, accept, save.
    h.press(key::Enter).type("n").press(key::Up).type("y").press(key::Esc).press(key::Enter).type("y");
    Snapshots snaps(h);
    EXPECT_TRUE(run(conf_select));
    const Shot& first = snaps.at_keys().front();
    EXPECT_EQ(first.text(52, 4, 25), "Maximum Boards [2-6]   9 ");
    EXPECT_EQ(first.text(52, 5, 25), "Avg Game Length [6-12] 15");
    EXPECT_EQ(first.text(52, 6, 25), "BPV Multiplier [25-50] -4");
    EXPECT_EQ(first.text(3, 6, 3), "   ") << "nothing wrapped into the next row";
    EXPECT_EQ(first.text(20, 4, 1), "n");
    EXPECT_EQ(conf.record.axis_flag[0], 3);
    EXPECT_EQ(conf.record.game_length, 150);
    std::ifstream in("zeb.cfg", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Byte for byte up to the desert section, which the file lacked.
    EXPECT_EQ(saved.substr(0, text.size()), text);

    // The board editor: shown cut, kept when left with Esc.
    h.press(key::Esc).press(key::Enter).type("n");
    Snapshots boards(h);
    EXPECT_TRUE(run([this] { scr::edit_board(picture, "b_norm", conf.norm, conf); }));
    EXPECT_EQ(boards.at_keys().front().text(19, 9, 4), "10  ");
    EXPECT_EQ(conf.norm.table[0][0], 1040);
}
