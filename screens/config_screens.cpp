#include "screens/config_screens.h"

#include <cstring>
#include <utility>

#include "console/console.h"
#include "core/config.h"
#include "core/names.h"
#include "files/config_file.h"
#include "screens/toolkit/held_message.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"

namespace scr {
namespace {

struct MenuEntry {
    const char* text;
    std::int16_t pos;  // the hot letter
};
constexpr MenuEntry kMenu[7] = {
    {"Edit Normal Board Table", 5},         {"Edit Desert Board Table", 5},  {"Edit Pacific Board Table", 5},
    {"Change Configuration Parameters", 0}, {"Write Configuration File", 0}, {"Read Configuration File", 0},
    {"<ESC> Exit to Main Menu", 0},
};
constexpr WindowSpec kMenuBox{pal::kMenuBox, 5, 5, 75, 20, "Zebmuster Configuration Menu"};
constexpr int kMenuX = 23, kMenuY = 3;
// A failed save and the refused Pacific table are told on one row of the
// menu; the refusal starts two columns further in.
constexpr int kMenuNoticeX = 22, kMenuNoticeY = 14, kRefusalX = 24;

void menu_line(int i) {
    con::gotoxy(kMenuX, kMenuY + i);
    MenuPrint(kMenu[i].text, kMenu[i].pos, pal::kMenuHotLetter);
}

// The editor's 29 items: 0-6 Axis, 7-16 Allied, 17-22 theatres, 23-25
// special scenarios, 26-28 the parameters.
constexpr int kItems = 29, kFirstNumber = 26;

struct Place {
    int x, y;
};
// The parameter editor, in its box: five groups, each a heading over its
// names, one a row, with the values at value_x; below them a hint and the
// question row, where the refusals of a value are told too.
constexpr WindowSpec kEditorBox{pal::kBox, 2, 2, 77, 23, "Edit Configuration"};
struct Group {
    Place heading;
    int value_x;
    int first_row() const { return heading.y + 1; }
};
constexpr Group kAxisGroup{{6, 1}, 18}, kAlliedGroup{{6, 10}, 18}, kTheatreGroup{{26, 1}, 40},
    kSpecialGroup{{26, 11}, 40}, kParameterGroup{{50, 1}, 73};
constexpr Place kExitHint{45, 19};
constexpr Place kEditorQuestion{40, 20};
constexpr int kErrorRow = 20;
constexpr int kValueErrorX = 31, kBoardErrorX = 16;

Place item_place(int n) {
    if (n < 7) return {kAxisGroup.value_x, kAxisGroup.first_row() + n};
    if (n < 17) return {kAlliedGroup.value_x, kAlliedGroup.first_row() + (n - 7)};
    if (n < 23) return {kTheatreGroup.value_x, kTheatreGroup.first_row() + (n - 17)};
    if (n < 26) return {kSpecialGroup.value_x, kSpecialGroup.first_row() + (n - 23)};
    return {kParameterGroup.value_x, kParameterGroup.first_row() + (n - 26)};
}

void go(Place p) { con::gotoxy(p.x, p.y); }

constexpr core::Range kNumberRange[3] = {core::kMaxBoardsRange, core::kGameLengthRange, core::kBpvMultRange};

std::int16_t* item_field(core::ConfigRecord& c, int n) {
    if (n < 7) return &c.axis_flag[static_cast<size_t>(n)];
    if (n < 17) return &c.allied_flag[static_cast<size_t>(n - 7)];
    if (n < 23) return &c.theatre_flag[static_cast<size_t>(n - 17)];
    if (n < 26) return &c.special_flag[static_cast<size_t>(n - 23)];
    if (n == 26) return &c.max_boards;
    if (n == 27) return &c.game_length;
    return &c.bpv_mult;
}

// Saves zeb.cfg; a save that failed must not pass for one, so it says so at
// (x, y) for 2.5 s in red, then writes in `fg` on blue again.
void save_config(int x, int y, int fg, const core::Configuration& config) {
    if (files::write_config_file(config) == 0) return;
    con::gotoxy(x, y);
    con::clreol();
    show_held({.x = x,
               .y = y,
               .hold_ms = 2500,
               .clear_x = x,
               .colours = pal::kError,
               .after = {static_cast<std::int16_t>(fg), pal::kBoxBack}},
              std::string("Couldn't write the file ") + files::kConfigFile + ".\a");
}

const char* yn(std::int16_t v) { return v == 0 ? "y" : "n"; }

void show_number(int n, std::int16_t v) {
    const Place p = item_place(n);
    con::gotoxy(p.x, p.y);
    con::cprintf("%s  ", clipped_number(v, 2).c_str());
}

// Item reached by Left or Right from a yes/no item; n itself when there is
// no column on that side.
int sideways(int n, std::int16_t dir) {
    if (dir == code::SideLeft) {
        if (n >= 17 && n <= 22) return n - 17;
        if (n >= 23 && n <= 25) return n - 15;
        return n;
    }
    if (n >= 0 && n <= 5) return n + 17;
    if (n >= 8 && n <= 10) return n + 15;
    if (n >= 17 && n <= 19) return n + 9;
    return n;
}

void timed_error(int x, const char* text, int hold_ms) {
    con::gotoxy(x, kErrorRow);
    con::sound(1440);
    set(pal::kErrorBright);
    con::cprintf("%s", text);
    set(pal::kBox);
    con::delay(200);
    con::nosound();
    con::delay(hold_ms);
}

}  // namespace

void draw_main_screen(const ScreenBuffer& picture) {
    PopScreenBuffer(picture);
    MakeShadowWindow(kMenuBox);
    for (int i = 0; i < 7; ++i) menu_line(i);
}

void zeb_config(const ScreenBuffer& picture, core::Configuration& config, const core::Edition& edition) {
    draw_main_screen(picture);
    int sel = 0;
    Question menu(Question::Kind::Menu);
    for (;;) {
        set(pal::kHighlight);
        menu_line(sel);
        set(pal::kMenuBox);
        con::gotoxy(kMenuX, kMenuY + sel);
        const std::int16_t k = menu.control();
        int action = -1;
        switch (k) {
        case code::Down:
        case code::Up:
            menu_line(sel);
            sel = k == code::Down ? (sel + 1) % 7 : (sel + 6) % 7;
            continue;
        case code::Esc: Clear(); return;
        case code::Enter: action = sel; break;
        case code::N: action = 0; break;
        case code::D: action = 1; break;
        case code::P: action = 2; break;
        case code::C: action = 3; break;
        case code::W: action = 4; break;
        case code::R: action = 5; break;
        default: continue;
        }
        menu_line(sel);
        sel = action;
        switch (action) {
        case 0: edit_board(picture, "b_norm", config.norm, config); break;
        case 1: edit_board(picture, "b_na", config.na, config); break;
        case 2:
            if (edition.offers_pacific_table()) {
                edit_board(picture, "b_pac", config.pac, config);
                break;
            }
            show_held({.x = kRefusalX,
                       .y = kMenuNoticeY,
                       .clear_x = kMenuNoticeX,
                       .colours = pal::kError,
                       .after = pal::kMenuBox},
                      "Option Not Yet Available\a");
            continue;
        case 3: conf_select(picture, config); break;
        case 4: save_config(kMenuNoticeX, kMenuNoticeY, pal::kMenuBox.fg, config); break;
        case 5:
            if (auto read = files::read_config_file(config)) config = std::move(*read);
            break;
        default: Clear(); return;
        }
        draw_main_screen(picture);
    }
}

void draw_main_conf_screen(const core::ConfigRecord& c) {
    auto heading = [](const Group& g, const char* text) {
        set(pal::kMenuBox);
        con::gotoxy(g.heading.x, g.heading.y);
        con::cprintf("%s", text);
        set(pal::kBox);
    };
    // Entry i of a group: its name, and its value where it has one apart.
    auto line = [](const Group& g, int i, const char* text) {
        con::gotoxy(g.heading.x, g.first_row() + i);
        con::cprintf("%s", text);
    };
    auto value = [](const Group& g, int i, const char* text) {
        con::gotoxy(g.value_x, g.first_row() + i);
        con::cprintf("%s", text);
    };
    heading(kAxisGroup, "AXIS NATIONS");
    for (int i = 0; i < 7; ++i) {
        line(kAxisGroup, i, core::axis_nat[i]);
        value(kAxisGroup, i, yn(c.axis_flag[i]));
    }
    heading(kAlliedGroup, "ALLIED NATIONS");
    for (int i = 0; i < 10; ++i) {
        line(kAlliedGroup, i, core::allied_nat[i]);
        value(kAlliedGroup, i, yn(c.allied_flag[i]));
    }
    heading(kTheatreGroup, "THEATRES");
    for (int i = 0; i < 6; ++i) {
        line(kTheatreGroup, i, core::theatre[i]);
        value(kTheatreGroup, i, yn(c.theatre_flag[i]));
    }
    heading(kSpecialGroup, "SPECIAL SCENARIOS");
    const char* special[3] = {"Airborne", "Night", "River"};
    for (int i = 0; i < 3; ++i) {
        line(kSpecialGroup, i, special[i]);
        value(kSpecialGroup, i, yn(c.special_flag[i]));
    }
    // The parameters' values follow their names on the same line.
    heading(kParameterGroup, "SPECIAL PARAMETERS");
    con::gotoxy(kParameterGroup.heading.x, kParameterGroup.first_row());
    // A hand-edited value wider than its field is shown cut to it.
    con::cprintf("Maximum Boards [2-6]   %s", clipped_number(c.max_boards, 2).c_str());
    con::gotoxy(kParameterGroup.heading.x, kParameterGroup.first_row() + 1);
    con::cprintf("Avg Game Length [6-12] %s", clipped_number(c.game_length, 2).c_str());
    con::gotoxy(kParameterGroup.heading.x, kParameterGroup.first_row() + 2);
    con::cprintf("BPV Multiplier [25-50] %s", clipped_number(c.bpv_mult, 2).c_str());
}

std::int16_t cyes_no(std::int16_t value) {
    CursorOn();
    const std::int16_t answer = value == 0 ? 0 : 1;
    const int x = con::wherex(), y = con::wherey();
    set(pal::kHighlight);
    con::cprintf("%s", yn(answer));
    set(pal::kBox);
    con::gotoxy(x, y);
    auto plain = [&](std::int16_t result) {
        CursorOff();
        con::gotoxy(x, y);
        con::cprintf("%s", yn(answer));
        return result;
    };
    Question q;
    for (;;) {
        const int c = q.key();
        switch (c) {
        case 'Y':
        case 'y':
            con::cprintf("y");
            CursorOff();
            return 0;
        case 'N':
        case 'n':
            con::cprintf("n");
            CursorOff();
            return 1;
        case ch::Enter: return plain(answer);
        case ch::Esc: CursorOff(); return code::Esc;
        case ch::Tab: return code::Tab;
        case 0:
            switch (con::getch()) {
            case scan::Down: return plain(answer);
            case scan::Up: return plain(code::Up);
            case scan::Left: return plain(code::SideLeft);
            case scan::Right: return plain(code::SideRight);
            default: break;
            }
            break;
        default: break;
        }
    }
}

void conf_error() {
    timed_error(kValueErrorX, "Illegal Value Entered", 1300);
    con::gotoxy(kValueErrorX, kErrorRow);
    con::cprintf("%21s", "");
}

void board_error(std::int16_t kind) {
    const char* text = kind == 1   ? "Sorry, board 33 is highest board available!"
                       : kind == 2 ? "Sorry, desert board not allowed here!"
                                   : "Illegal Entry";
    timed_error(kBoardErrorX, text, 1500);
    con::gotoxy(1, kErrorRow);
    con::clreol();
}

void conf_select(const ScreenBuffer& picture, core::Configuration& config) {
    std::int16_t val[kItems];
    for (int n = 0; n < kItems; ++n) val[n] = *item_field(config.record, n);
    PopScreenBuffer(picture);
    MakeShadowWindow(kEditorBox);
    draw_main_conf_screen(config.record);

    int item = 0;
    for (;;) {
        go(kEditorQuestion);
        con::clreol();
        set(pal::kMenuBox);
        go(kExitHint);
        con::cprintf("<ESC> to Exit");
        set(pal::kBox);
        for (bool editing = true; editing;) {
            const Place p = item_place(item);
            con::gotoxy(p.x, p.y);
            if (item < kFirstNumber) {
                const std::int16_t r = cyes_no(val[item]);
                switch (r) {
                case 0:
                case 1:
                    // A hand-edited "no" other than 10 stays as it is unless
                    // the answer changes.
                    if ((r == 0) != (val[item] == 0)) val[item] = r == 0 ? 0 : 10;
                    item = (item + 1) % kItems;
                    break;
                case code::Up: item = (item + kItems - 1) % kItems; break;
                case code::SideLeft:
                case code::SideRight: item = sideways(item, r); break;
                case code::Esc: editing = false; break;
                default: break;
                }
                continue;
            }
            const int k = item - kFirstNumber;
            std::int16_t v = val[item];
            set(pal::kHighlight);
            const std::int16_t r = GetBoardInt(&v, 2);
            set(pal::kBox);
            int next = item;
            switch (r) {
            case code::Enter:
            case code::Down: next = (item + 1) % kItems; break;
            case code::Up: next = item - 1; break;
            case code::SideLeft: next = item - 9; break;
            case code::Esc: editing = false; continue;
            default: continue;  // Right, Tab, PgUp, PgDn: the number is dropped
            }
            show_number(item, v);
            if (v < kNumberRange[k].low || v > kNumberRange[k].high) {
                conf_error();
                continue;
            }
            val[item] = v;
            item = next;
        }
        con::gotoxy(kEditorQuestion.x, kExitHint.y);
        con::clreol();
        go(kEditorQuestion);
        con::cprintf("Is this OK? (y/n) ");
        if (yes_no(0) != 1) break;
    }
    for (int n = 0; n < kItems; ++n) *item_field(config.record, n) = val[n];
    go(kEditorQuestion);
    con::cprintf("Save Configuration? (y/n) ");
    if (yes_no(0) == 0) save_config(kEditorQuestion.x, kEditorQuestion.y, pal::kBox.fg, config);
}

namespace {

// The board table editor, in its box: instructions, the terrain names over
// their columns, one cell per board (column c, row r), and the questions
// and refusals on one row below.
struct BoardEditorLayout {
    int instructions_x, instructions_y;
    int text_x;  // the two lines under it
    int names_x, names_y;
    int cell_x, cell_y, cell_step;
    int answer_row, question_x, save_x;
};
constexpr BoardEditorLayout kBoards{2, 1, 5, 13, 5, 14, 7, 10, 20, 25, 21};
constexpr WindowSpec kBoardBox{pal::kBox, 5, 2, 75, 23};  // titled with the table's name

void go_cell(int r, int c) { con::gotoxy(kBoards.cell_x + kBoards.cell_step * c, kBoards.cell_y + r); }

}  // namespace

void display_boards(const ScreenBuffer& picture, const char* name, const core::BoardTable& table,
                    const core::TerrainNames& names) {
    PopScreenBuffer(picture);
    const char* title = std::strcmp(name, "b_na") == 0    ? "Edit Desert Board Table"
                        : std::strcmp(name, "b_pac") == 0 ? "Edit Pacific Board Table"
                                                          : "Edit Normal Board Table";
    WindowSpec box = kBoardBox;
    box.title = title;
    MakeShadowWindow(box);
    set(pal::kMenuBox);
    con::gotoxy(kBoards.instructions_x, kBoards.instructions_y);
    con::cprintf("Instructions:");
    con::gotoxy(kBoards.text_x, kBoards.instructions_y + 1);
    con::cprintf("Enter the numbers of the boards you wish to use for");
    con::gotoxy(kBoards.text_x, kBoards.instructions_y + 2);
    con::cprintf("the terrain type.  <ESC> to Exit");
    con::gotoxy(kBoards.names_x, kBoards.names_y);
    con::cprintf("%-9s %-9s %-9s %-9s %-9s", names[0].data(), names[1].data(), names[2].data(),
                 names[3].data(), names[4].data());
    set(pal::kBox);
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 5; ++c) {
            go_cell(r, c);
            con::cprintf("%-2s",
                         clipped_number(table[static_cast<size_t>(r)][static_cast<size_t>(c)], 2).c_str());
        }
}

void edit_board(const ScreenBuffer& picture, const char* name, core::BoardSet& boards,
                const core::Configuration& saved) {
    core::BoardTable& table = boards.table;
    const core::TerrainNames& names = boards.names;
    display_boards(picture, name, table, names);
    const bool desert = std::strcmp(name, "b_na") == 0;
    for (;;) {
        con::gotoxy(1, kBoards.answer_row);
        con::clreol();
        int r = 0, c = 0;
        for (bool editing = true; editing;) {
            auto& cell = table[static_cast<size_t>(r)][static_cast<size_t>(c)];
            std::int16_t v = cell;
            go_cell(r, c);
            set(pal::kHighlight);
            const std::int16_t res = GetBoardInt(&v, 2);
            set(pal::kBox);
            go_cell(r, c);
            con::cprintf("%-2s", clipped_number(v, 2).c_str());
            switch (res) {
            case code::Enter:
            case code::Down:
            case code::Up:
            case code::SideLeft:
            case code::SideRight:
                // Left and Right store like Enter, so that every cell shows
                // what the table holds.
                if (v < core::kBoardRange.low || v > core::kBoardRange.high) {
                    board_error(1);
                    break;
                }
                if (!desert && v >= core::kDesertBoards.low && v <= core::kDesertBoards.high) {
                    board_error(2);
                    break;
                }
                cell = v;
                if (res == code::SideLeft) {
                    c = (c + 4) % 5;
                } else if (res == code::SideRight) {
                    c = (c + 1) % 5;
                } else if (res == code::Up) {
                    if (r > 0)
                        --r;
                    else if (c > 0)
                        r = 10, --c;
                } else if (r < 10) {
                    ++r;
                } else if (c < 4) {
                    r = 0, ++c;
                } else {
                    editing = false;
                }
                break;
            case code::Tab: c = (c + 1) % 5; break;
            case code::Esc: editing = false; break;
            default: break;
            }
        }
        con::gotoxy(1, kBoards.answer_row - 1);
        con::clreol();
        con::gotoxy(1, kBoards.answer_row);
        con::clreol();
        con::gotoxy(kBoards.question_x, kBoards.answer_row);
        con::cprintf("Is this OK? (y/n) ");
        if (yes_no(0) != 1) break;
    }
    con::gotoxy(kBoards.save_x, kBoards.answer_row);
    con::cprintf("Save configuration file? (y/n) ");
    if (yes_no(0) == 0) save_config(kBoards.save_x, kBoards.answer_row, pal::kBox.fg, saved);
}

}  // namespace scr
