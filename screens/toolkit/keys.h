// The key reader of every menu and list, menu lines with a hot letter, the
// one way the program waits for a key, and the short tone of the fields.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace scr {

// Codes returned by control() and by the prompts and fields of input.h.
namespace code {
// Enter is the yes answer: a yes/no question takes Enter for yes.
constexpr std::int16_t Enter = 0;
constexpr std::int16_t Yes = Enter;
constexpr std::int16_t No = 1;
constexpr std::int16_t Esc = -1;
constexpr std::int16_t PgDn = -2;
constexpr std::int16_t PgUp = -3;
constexpr std::int16_t Down = -4;
constexpr std::int16_t Up = -5;
constexpr std::int16_t Space = -6;
constexpr std::int16_t Home = -7;
constexpr std::int16_t End = -8;
constexpr std::int16_t Right = -9;
constexpr std::int16_t Tab = -10;  // input fields only, never from control()
constexpr std::int16_t Left = -11;
constexpr std::int16_t Minus = -12;  // '-': the purchase lists return with it, menus ignore it
// Board fields left sideways (GetBoardInt, the configuration's yes/no).
constexpr std::int16_t SideLeft = -13;
constexpr std::int16_t SideRight = -14;
constexpr std::int16_t TooWide = -15;  // GetInt refused a field wider than 5

// Letters, the same code for either case.
constexpr std::int16_t I = -100, H = -101, V = -102, C = -103, P = -104, G = -105, R = -106,
                       W = -107, D = -108, N = -109, E = -110, F = -111, U = -112, L = -113,
                       J = -114, A = -115, B = -116, K = -117, O = -118, X = -119, S = -120;
constexpr std::int16_t Help = H;  // H, h and ?

// Apart from the pairs above that are one meaning, no two codes are equal,
// so a caller's switch can never take one key for another.
constexpr std::int16_t kAll[] = {Enter, No,   Esc,      PgDn,      PgUp,    Down, Up, Space, Home, End, Right,
                                 Tab,   Left, Minus,    SideLeft,  SideRight, TooWide, I, H, V, C, P, G, R,
                                 W,     D,    N,        E,        F,       U,    L,  J,     A,    B,   K,
                                 O,     X,    S};
consteval bool all_distinct() {
    for (std::int16_t a : kAll) {
        int same = 0;
        for (std::int16_t b : kAll) same += a == b;
        if (same != 1) return false;
    }
    return true;
}
static_assert(all_distinct());
}  // namespace code

// Ordinary characters the readers compare with.
namespace ch {
constexpr int Enter = 13, Esc = 27, Tab = 9, Backspace = 8, Bell = 7;
}
// Scan codes of extended keys (after a 0 from getch).
namespace scan {
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
              PgDn = 81, Insert = 82, Delete = 83;
}

// Every key is read for a question (a menu, field, prompt or key-wait):
// the keys waiting when a question reads its first key were typed before
// it was shown and are thrown away; everything typed into it after that is
// kept. The free functions below are one question each call.

// Waits for a key of the menu set and returns its code; every other key is
// ignored. Draws nothing.
std::int16_t control();

// Waits for a key: its character, or 0 for an extended key whose scan code
// the caller reads with con::getch().
std::int16_t mygetchar();

// One question that reads several keys: a field, a prompt that ignores
// keys it does not take, or a menu. A field keeps keys typed during its own
// beeps. A menu keeps the keys that move its bar; a key that chooses (any
// code but the arrows, Home, End, PgUp and PgDn) ends it, so what its
// choice shows next starts afresh, and so does a held message (a pause).
class Question {
public:
    enum class Kind { Field, Menu };
    explicit Question(Kind kind = Kind::Field);
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;
    // The next key, as mygetchar() gives it.
    std::int16_t key();
    // The next menu code, as control() gives it.
    std::int16_t control();

private:
    con::QuestionId id_;
    Kind kind_;
};

// Writes text at the cursor in the current colours and rewrites its hot part
// (the character at pos, or the five characters of a leading "<ESC>") in
// text colour `colour`. Colours are restored; the cursor is left just after
// the hot part.
void MenuPrint(const char* text, std::int16_t pos, std::int16_t colour);

// 1 ms pause, 1000 Hz for 100 ms, silence.
void beep();

}  // namespace scr
