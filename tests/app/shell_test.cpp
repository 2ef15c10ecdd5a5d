#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../screens/snapshots.h"
#include "app/shell.h"
#include "console/headless.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"

using con::Headless;
namespace key = con::key;

namespace {

// Menu entry i is on screen row 13 + 2i from column 28.
int item_row(int i) { return 13 + 2 * i; }

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        actions.load_config = [this] { log.push_back("config"); };
        actions.load_theatre_data = [this] {
            log.push_back("theatre");
            reading_shown = Headless::text(32, 22, 21) == "Reading Data Files...";
        };
        actions.generate = [this] {
            log.push_back("generate");
            std::strcpy(session.scenario.file_name, "mine.txt");
            scribble();
        };
        actions.check_pre_existing = [this] {
            log.push_back("check");
            last_file_name = session.scenario.file_name;
            return check_result;
        };
        actions.purchase = [this](int side) {
            log.push_back("purchase " + std::to_string(side));
            last_file_name = session.scenario.file_name;
            scribble();
        };
        actions.configure = [this] {
            log.push_back("configure");
            scribble();
        };
    }

    static void scribble() {
        scr::Clear();
        con::cprintf("action screen");
    }
    static bool highlighted(int i) { return Headless::attr(34, item_row(i)) == 0x71; }
    static bool main_screen_shown() {
        return Headless::text(16, 4, 35) == "Zeberon -  Zebmuster:  Version 1.00" &&
               Headless::text(28, item_row(0), 26) == "Generate a Random Scenario";
    }

    Headless h;
    app::Session session{core::Edition::classic(), {}};
    app::Actions actions;
    std::vector<std::string> log;
    bool reading_shown = false;
    int check_result = 0;
    std::string last_file_name;
};

}  // namespace

TEST_F(ShellTest, TitleScreenWaitsForEnter) {
    h.type("x ").press(key::Esc).press(key::Down);
    EXPECT_THROW(app::PopCreditScreen(session.screen_buffer), con::OutOfKeys);
    EXPECT_EQ(Headless::text(37, 2, 9), " Credits ");
    EXPECT_EQ(Headless::text(21, 5, 32), "Zebmuster - Release Version 1.00");
    EXPECT_EQ(Headless::attr(21, 5), 0x1F);
    EXPECT_EQ(Headless::text(32, 22, 21), "Hit ENTER to Continue");
    EXPECT_EQ(Headless::attr(32, 22), 0x71);
    EXPECT_EQ(Headless::text(1, 1, 3), "\xB2\xB2\xB2");  // the background session.screen_buffer
    EXPECT_EQ(Headless::attr(75, 10), 8);                // shadow
    ASSERT_TRUE(session.screen_buffer);
    EXPECT_EQ((*session.screen_buffer)[0], (con::Cell{178, 7}));
}

TEST_F(ShellTest, TitleScreenAfterEnterSaysReading) {
    h.press(key::Enter);
    app::PopCreditScreen(session.screen_buffer);
    EXPECT_EQ(Headless::text(32, 22, 21), "Reading Data Files...");
    EXPECT_EQ(Headless::attr(32, 22), 0x74);  // red on light grey
    EXPECT_EQ(Headless::attr(53, 22), 0x14);  // rest of the row cleared red on blue
    EXPECT_EQ(Headless::text(53, 22, 20), std::string(20, ' '));
}

// The main screen stands on the run's session.screen_buffer; before one is made, on a
// bare light grey desktop.
TEST_F(ShellTest, MainScreenOverThePictureOrTheBareDesktop) {
    scr::WindowSpec menu;
    app::draw_zeb_screen(session.screen_buffer, menu);
    EXPECT_EQ(Headless::text(1, 25, 1), " ");
    EXPECT_EQ(Headless::bg(1, 25), 7);
    scr::InitScreenBuffer(session.screen_buffer, 0xB0, 0x19);
    app::draw_zeb_screen(session.screen_buffer, menu);
    EXPECT_EQ(Headless::text(1, 25, 1), "\xB0");
    EXPECT_EQ(Headless::attr(1, 25), 0x19);
    EXPECT_TRUE(main_screen_shown());
    EXPECT_STREQ(menu.title, "Main Menu");
}

TEST_F(ShellTest, StartUpOrderAndMainScreen) {
    h.press(key::Enter);
    EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
    EXPECT_EQ(log, (std::vector<std::string>{"config", "theatre"}));
    EXPECT_TRUE(reading_shown);
    EXPECT_TRUE(main_screen_shown());
    EXPECT_EQ(Headless::text(35, 2, 11), " Zebmuster ");
    EXPECT_EQ(Headless::text(36, 9, 11), " Main Menu ");
    const char* items[] = {"Generate a Random Scenario", "Purchase Forces", "Change Configuration",
                           "<ESC> Exit Zebmuster"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Headless::text(28, item_row(i), std::strlen(items[i])), items[i]);
    // Item 0 highlighted, its hot letter in light cyan; the others yellow on blue.
    EXPECT_EQ(Headless::attr(28, item_row(0)), 0x7B);
    EXPECT_TRUE(highlighted(0));
    EXPECT_EQ(Headless::attr(28, item_row(3)), 0x1B);
    EXPECT_EQ(Headless::attr(32, item_row(3)), 0x1B);
    EXPECT_EQ(Headless::attr(33, item_row(3)), 0x1E);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Hidden);
}

TEST_F(ShellTest, ArrowsWrapAndOnlyOneEntryIsHighlighted) {
    struct Step {
        int key;
        int selected;  // afterwards
    };
    const Step steps[] = {{key::Up, 3},   {key::Down, 0}, {key::Down, 1}, {key::Down, 2},
                          {key::Down, 3}, {key::Down, 0}, {key::Up, 3},   {key::Up, 2},
                          {'t', 2},       {key::Tab, 2},  {'i', 2},       {key::PgDn, 2}};
    h.press(key::Enter);
    for (const Step& s : steps) h.press(s.key);
    Snapshots snaps(h);
    EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
    // Key reads: the title screen's Enter, then one per step, then the one that ran out.
    ASSERT_EQ(snaps.at_keys().size(), std::size(steps) + 2);
    for (size_t k = 0; k < std::size(steps); ++k) {
        const Shot& screen = snaps.at_keys()[k + 2];
        for (int i = 0; i < 4; ++i) {
            const bool lit = i == steps[k].selected;
            SCOPED_TRACE(testing::Message() << "after step " << k << " entry " << i);
            EXPECT_EQ(screen.attr(34, item_row(i)), lit ? 0x71 : 0x1E);
        }
    }
    EXPECT_EQ(log.size(), 2u);  // nothing carried out
}

TEST_F(ShellTest, HotLettersAndEnterCarryOutTheirItems) {
    struct Case {
        std::vector<int> keys;
        std::vector<std::string> log;
        int selected;
    };
    const std::vector<Case> cases = {
        {{'G'}, {"generate"}, 0},
        {{'c'}, {"configure"}, 2},
        {{'p'}, {"purchase -1"}, 1},
        {{key::Down, key::Down, key::Enter}, {"configure"}, 2},
        {{key::Down, key::Enter}, {"purchase -1"}, 1},
        {{'c', key::Up, key::Up, key::Enter}, {"configure", "generate"}, 0},
    };
    for (const auto& c : cases) {
        session.screen_buffer.reset();
        Headless hh;
        log.clear();
        hh.press(key::Enter);
        for (int k : c.keys) hh.press(k);
        EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
        std::vector<std::string> want = {"config", "theatre"};
        want.insert(want.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(log, want);
        // Redrawn after the action, with the chosen item highlighted.
        EXPECT_TRUE(main_screen_shown());
        EXPECT_FALSE(Headless::contains("action screen"));
        EXPECT_TRUE(highlighted(c.selected));
    }
}

TEST_F(ShellTest, ScenarioStateDecidesTheScenarioQuery) {
    struct Case {
        const char* what;
        int check;
        std::vector<int> keys;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"no scenario: straight to the purchase", 0, {'p', 'p'}, {"purchase -1", "purchase -1"}},
        {"after a generation the query comes first",
         1,
         {'g', 'p', 'p'},
         {"generate", "check", "purchase 1", "check", "purchase 1"}},
        {"a different scenario", -1, {'g', 'p'}, {"generate", "check", "purchase -1"}},
        {"back to the menu", -10, {'g', 'p', 'c'}, {"generate", "check", "configure"}},
        {"erase: no query afterwards", -20, {'g', 'p', 'p'}, {"generate", "check", "purchase -1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.screen_buffer.reset();
        Headless hh;
        log.clear();
        check_result = c.check;
        hh.press(key::Enter);
        for (int k : c.keys) hh.press(k);
        EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
        std::vector<std::string> want = {"config", "theatre"};
        want.insert(want.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(log, want);
    }
}

TEST_F(ShellTest, EraseResetsTheRecord) {
    check_result = -20;
    h.press(key::Enter).type("gpp");
    EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
    EXPECT_EQ(last_file_name, "scen.txt");  // the purchase after the erase sees a fresh record
}

// A run starts without a scenario, whatever the session held before.
TEST_F(ShellTest, ARunStartsWithAFreshScenario) {
    std::strcpy(session.scenario.file_name, "old.txt");
    session.scenario_current = true;
    h.press(key::Enter).type("p");
    EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
    EXPECT_EQ(log, (std::vector<std::string>{"config", "theatre", "purchase -1"}));
    EXPECT_EQ(last_file_name, "scen.txt");
}

TEST_F(ShellTest, EscThenYesLeavesWithStatusOne) {
    for (int answer : {int{'y'}, int{key::Enter}}) {
        session.screen_buffer.reset();
        Headless hh;
        con::textattr(0x07);
        hh.press(key::Enter).press(key::Down).press(key::Esc).press(answer);
        EXPECT_EQ(app::run(session, actions), 1);
        EXPECT_EQ(log, (std::vector<std::string>{"config", "theatre"}));
        log.clear();
        EXPECT_EQ(Headless::row(1), std::string(80, ' '));
        EXPECT_EQ(Headless::attr(1, 1), 0x07);
        EXPECT_EQ(con::gettextattr(), 0x07);
    }
}

TEST_F(ShellTest, ExitEntryAsksToo) {
    h.press(key::Enter).press(key::Up).press(key::Enter).type("y");
    EXPECT_EQ(app::run(session, actions), 1);
}

TEST_F(ShellTest, NoAtTheExitQuestionKeepsTheMenuWithoutRedraw) {
    for (int answer : {int{'n'}, int{key::Esc}}) {
        session.screen_buffer.reset();
        Headless hh;
        hh.press(key::Enter).press(key::Down).press(key::Esc).press(answer).press(key::Down);
        Snapshots snaps(hh);
        EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
        // Key reads: title Enter, Down, Esc, the answer, Down, the one that ran out.
        ASSERT_EQ(snaps.at_keys().size(), 6u);
        const Shot& before_esc = snaps.at_keys()[2];
        const Shot& after_answer = snaps.at_keys()[4];
        EXPECT_NE(snaps.at_keys()[3].screen.find("Exit to DOS? (y/n) "), std::string::npos);
        EXPECT_EQ(after_answer.cells.cells, before_esc.cells.cells);  // box gone, highlight unchanged
        EXPECT_EQ(after_answer.attr(34, item_row(1)), 0x71);
        EXPECT_TRUE(highlighted(2));  // the menu goes on
        EXPECT_FALSE(highlighted(1));
        EXPECT_EQ(log, (std::vector<std::string>{"config", "theatre"}));
        log.clear();
    }
}

// Keys sent in one write: what the menu's choice opens does not take the
// keys that came with the choice, and the menu's own moves all move, also
// after an action has come back.
TEST_F(ShellTest, AChoiceDropsTheKeysSentWithItMovesAllCount) {
    actions.configure = [this] {
        log.push_back(scr::control() == scr::code::Esc ? "configure, Esc" : "configure, other");
        scribble();
    };
    h.press(key::Enter);
    h.burst({'c', 'n'}).press(key::Esc);  // "n" would be a letter of the configuration menu
    h.burst({key::Down, key::Down}).press(key::Enter);
    EXPECT_THROW(app::run(session, actions), con::OutOfKeys);
    EXPECT_EQ(log, (std::vector<std::string>{"config", "theatre", "configure, Esc", "generate"}));
}
