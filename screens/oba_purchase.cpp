#include "screens/oba_purchase.h"

#include <array>
#include <string>

#include "console/console.h"
#include "core/dice.h"
#include "core/purchase_prices.h"
#include "screens/list_common.h"
#include "screens/purchase_header.h"
#include "screens/purchase_session.h"
#include "screens/toolkit/held_message.h"
#include "screens/toolkit/keys.h"

namespace scr {

namespace {

const WindowSpec kObaWindow{pal::kDarkBox, 4, 6, 77, 24, "OBA Purchase "};

// A module's offer: the batteries left and the one rolled, then the menu of
// its ammunition one line each, all at one column; the notes at the right.
constexpr int kBatteryX = 26, kRemainingY = 2, kAvailableY = 3, kMenuFirstY = 5;
constexpr int kNotesX = 53, kNotesTitleY = 10, kNotesFirstY = 11;

// The questions after the modules; a refusal stands on the row below the
// preregistration question, and on the bombardment question's own row.
constexpr int kPreregX = 10, kPreregY = 7, kPreregRefusalY = 8;
constexpr int kBombardX = 5, kBombardLimitY = 6, kBombardCountY = 7, kBombardQuestionY = 8;

void menu_line(const std::string& text, int line, bool bar) {
    con::gotoxy(kBatteryX, kMenuFirstY + line);
    set(bar ? pal::kInverse : pal::kDarkBox);
    MenuPrint(text.c_str(), 0, pal::kHotLetter);
    set(pal::kDarkBox);
}

constexpr int kStartAgain = -2;

// One module: returns the level bought, -1 for none, kStartAgain when a new
// start of the purchase was asked for.
int offer_module(core::ForceInfo& force, const core::ObaBattery& battery, int remaining,
                 const std::array<std::int32_t, 3>& price, PurchaseSession* session) {
    con::clrscr();
    print_notes();
    con::gotoxy(kBatteryX, kRemainingY);
    con::cputs("Batteries remaining: ");
    con::textcolor(pal::kHotLetter);
    con::cprintf("%d", remaining);
    con::textcolor(pal::kText);
    con::gotoxy(kBatteryX, kAvailableY);
    con::cputs("Battery Available: ");
    con::textcolor(pal::kHotLetter);
    con::cputs(battery.name);
    con::textcolor(pal::kText);

    static constexpr std::array<const char*, 3> names = {"Scarce Ammo  ", "Normal Ammo  ",
                                                         "Plentiful Ammo  "};
    std::array<std::string, 4> text;
    int lines = 0;  // ammunition lines on the menu; the Esc line follows them
    for (int l = 0; l < 3; ++l) {
        if (l > 0 && force.points_left < price[static_cast<std::size_t>(l)]) break;
        text[static_cast<std::size_t>(l)] = std::string(names[static_cast<std::size_t>(l)]) +
                                            std::to_string(price[static_cast<std::size_t>(l)]) + " points";
        ++lines;
    }
    const int esc_line = lines;
    text[static_cast<std::size_t>(esc_line)] = "<ESC> No Purchase";
    for (int l = 0; l <= esc_line; ++l) menu_line(text[static_cast<std::size_t>(l)], l, false);

    int bar = core::oba_default_level(force.nationality);
    if (bar >= esc_line) bar = esc_line - 1;
    Question menu(Question::Kind::Menu);
    for (;;) {
        menu_line(text[static_cast<std::size_t>(bar)], bar, true);
        const std::int16_t k = menu.control();
        if (session_key(session, k, kObaWindow)) return kStartAgain;
        switch (k) {
        case code::Up:
            menu_line(text[static_cast<std::size_t>(bar)], bar, false);
            bar = bar == 0 ? esc_line : bar - 1;
            break;
        case code::Down:
            menu_line(text[static_cast<std::size_t>(bar)], bar, false);
            bar = bar == esc_line ? 0 : bar + 1;
            break;
        case code::Esc: return -1;
        case code::Enter:
        case code::S:
        case code::N:
        case code::P:
            if (bar == esc_line) return -1;
            if (k == code::Enter) return bar;
            if (k == code::S) return core::kScarce;
            if (k == code::N && lines > 1) return core::kNormal;
            if (k == code::P && lines > 2) return core::kPlentiful;
            break;
        default: break;
        }
    }
}

void prereg_fire(core::ForceInfo& force, core::ObaRecord& table, bool& done) {
    done = false;
    for (;;) {
        con::gotoxy(kPreregX, kPreregY);
        if (force.points_left < 20) {
            NotEnough("Pre-Registered");
            NotEnough("Bombardment");
            done = true;
            return;
        }
        con::cputs("Would you like to preregister any fire (y/n)? ");
        if (yes_no(1) != 0) return;
        con::gotoxy(kPreregX, kPreregY);
        con::clreol();
        con::cputs("How many hexes (20 pts/hex)? ");
        std::int16_t hexes = 1;
        set(pal::kHighlight);
        GetInt(&hexes, 3);
        set(pal::kDarkBox);
        if (force.points_left - 20 * std::int32_t{hexes} < 0) {
            show_held({.x = kPreregX, .y = kPreregRefusalY, .hold_ms = 1500, .clear_x = kPreregX},
                      "Not enough points for purchase.\a");
            continue;
        }
        force.points_left -= 20 * std::int32_t{hexes};
        table.prereg_hexes = hexes;
        print_header(force, HeaderRf::None);
        NewWindow(kObaWindow);
        return;
    }
}

void bombardment(core::ForceInfo& force, core::ObaRecord& table) {
    if (force.points_left < 150) {
        con::clrscr();
        NotEnough("Bombardment");
        return;
    }
    for (;;) {
        con::clrscr();
        con::gotoxy(kBombardX, kBombardQuestionY);
        con::cputs("Would you like to purchase a bombardment (y/n)? ");
        if (yes_no(1) != 0) return;
        con::gotoxy(kBombardX, kBombardQuestionY);
        con::clreol();
        con::gotoxy(kBombardX, kBombardLimitY);
        con::clreol();
        con::cputs("Only one bombardment per board may be designated.");
        con::gotoxy(kBombardX, kBombardCountY);
        con::cputs("How many boards (150 pts/board)? ");
        std::int16_t boards = 1;
        set(pal::kHighlight);
        GetInt(&boards, 3);
        set(pal::kDarkBox);
        if (force.points_left - 150 * std::int32_t{boards} < 0) {
            show_held({.x = kBombardX, .y = kBombardQuestionY, .hold_ms = 1500, .clear_x = kBombardX},
                      "Not enough points for purchase.\a");
            con::gotoxy(kBombardX, kBombardCountY);
            con::clreol();
            continue;
        }
        force.points_left -= 150 * std::int32_t{boards};
        table.bombard_boards = boards;
        print_header(force, HeaderRf::None);
        NewWindow(kObaWindow);
        return;
    }
}

}  // namespace

void print_notes() {
    static constexpr std::array<const char*, 7> notes = {
        "M: Batt. Mortar",     "R: Rocket", "*: IR",   "OP: OP tank possible",
        "W: WP but not Smoke", "S: SMOKE",  "s: Smoke"};
    con::textcolor(pal::kHotLetter);
    con::gotoxy(kNotesX, kNotesTitleY);
    con::cputs("-OBA  Notes-");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        con::gotoxy(kNotesX, kNotesFirstY + static_cast<int>(i));
        con::cputs(notes[i]);
    }
    con::textcolor(pal::kText);
}

const core::ObaRecord* purch_oba(const ScreenBuffer& picture, core::ForceInfo& force,
                                 std::span<core::ObaRecord> entries, core::Dice& dice,
                                 PurchaseSession* session) {
    force.oba_modules = 0;
    const int modules = core::oba_module_count(force.total_points);
    PopDataScreenBuffer(picture);
    print_header(force, HeaderRf::None);
    const int found = core::find_oba_table(entries, force.year, force.month);
    if (found < 0) {
        PostNoneWindow(picture, force.nationality, "OBA");
        return nullptr;
    }
    core::ObaRecord& table = entries[static_cast<std::size_t>(found)];
    if (session != nullptr) session->sources.oba = &table;
    MakeShadowWindow(kObaWindow);

    for (int m = 1; m <= modules; ++m) {
        const int index = session != nullptr ? session->oba_battery(m, dice) : dice.dice_roll() - 2;
        const core::ObaBattery& battery = table.battery[static_cast<std::size_t>(index)];
        const auto price = core::oba_prices(battery.cost, force.nationality);
        if (force.points_left < price[core::kScarce]) {
            con::clrscr();
            NotEnough(("OBA Module " + std::to_string(m)).c_str());
            continue;
        }
        const int level = offer_module(force, battery, modules - m + 1, price, session);
        if (level == kStartAgain) return &table;
        if (level < 0) continue;
        // oba_module_count never offers more modules than the record holds.
        const auto slot = static_cast<std::size_t>(force.oba_modules);
        force.points_left -= price[static_cast<std::size_t>(level)];
        ++table.battery_bought[static_cast<std::size_t>(index)];
        table.module_ammo[slot] = static_cast<std::int16_t>(level);
        table.module_battery[slot] = static_cast<std::int16_t>(index);
        ++force.oba_modules;
        print_header(force, HeaderRf::None);
        NewWindow(kObaWindow);
    }
    con::clrscr();

    if (force.oba_modules > 0) {
        bool stop = false;
        prereg_fire(force, table, stop);
        if (stop) return &table;
    }
    bombardment(force, table);
    con::clrscr();
    return &table;
}

}  // namespace scr
