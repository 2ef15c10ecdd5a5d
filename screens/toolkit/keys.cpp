/*
 * Turns console keys into the codes that menus and fields answer with. Each Question carries an id
 * that goes to con::ask before every key, which ties the keys typed into it together and sets them
 * apart from those typed earlier. mygetchar and the free control() open a new question per call,
 * while a Question object can be read many times.
 */
#include "screens/toolkit/keys.h"

#include <cctype>

#include "console/console.h"

namespace scr {
namespace {

// M, Q, T, Y and Z have no code. 1 can mark them because the letter codes run from -100 downwards.
std::int16_t letter_code(int c) {
    switch (std::toupper(c)) {
    case 'I': return code::I;
    case 'H': return code::H;
    case 'V': return code::V;
    case 'C': return code::C;
    case 'P': return code::P;
    case 'G': return code::G;
    case 'R': return code::R;
    case 'W': return code::W;
    case 'D': return code::D;
    case 'N': return code::N;
    case 'E': return code::E;
    case 'F': return code::F;
    case 'U': return code::U;
    case 'L': return code::L;
    case 'J': return code::J;
    case 'A': return code::A;
    case 'B': return code::B;
    case 'K': return code::K;
    case 'O': return code::O;
    case 'X': return code::X;
    case 'S': return code::S;
    default: return 1;  // not in the set
    }
}

std::int16_t read_control(Question& q) {
    for (;;) {
        const int c = q.key();
        if (c == 0) {
            switch (con::getch()) {
            case scan::Home: return code::Home;
            case scan::Up: return code::Up;
            case scan::PgUp: return code::PgUp;
            case scan::Left: return code::Left;
            case scan::Right: return code::Right;
            case scan::End: return code::End;
            case scan::Down: return code::Down;
            case scan::PgDn: return code::PgDn;
            default: continue;
            }
        }
        switch (c) {
        case ch::Enter: return code::Enter;
        case ch::Esc: return code::Esc;
        case ' ': return code::Space;
        case '?': return code::Help;
        case '-': return code::Minus;
        default:
            // Bytes from 128 up are dropped before isalpha, whose answer for them depends on the
            // locale.
            if (c < 128 && std::isalpha(c)) {
                const std::int16_t k = letter_code(c);
                if (k != 1) return k;
            }
        }
    }
}

}  // namespace

std::int16_t mygetchar() {
    con::ask(con::new_question(), false);
    return static_cast<std::int16_t>(con::getch());
}

Question::Question(Kind kind) : id_(con::new_question()), kind_(kind) {}

std::int16_t Question::key() {
    con::ask(id_, kind_ == Kind::Field);
    return static_cast<std::int16_t>(con::getch());
}

std::int16_t Question::control() {
    const std::int16_t k = read_control(*this);
    switch (k) {
    case code::Up:
    case code::Down:
    case code::Left:
    case code::Right:
    case code::Home:
    case code::End:
    case code::PgUp:
    case code::PgDn: break;
    default:
        // A choice gives a menu a new id: after Down, Enter and y typed in one go, the move and
        // the choice count, but the y is thrown away when the next key is asked for.
        if (kind_ == Kind::Menu) id_ = con::new_question();
    }
    return k;
}

std::int16_t control() {
    Question q(Question::Kind::Menu);
    return q.control();
}

void MenuPrint(const char* text, std::int16_t pos, std::int16_t colour) {
    const int x = con::wherex(), y = con::wherey();
    const int attr = con::gettextattr();
    con::cputs(text);
    con::gotoxy(x + pos, y);
    con::textcolor(colour);
    // The five characters are taken from the start of text but written from x + pos, so "<ESC>"
    // needs pos 0.
    if (text[pos] == '<') {
        for (int i = 0; i < 5 && text[i]; ++i) con::putch(static_cast<unsigned char>(text[i]));
    } else {
        con::putch(static_cast<unsigned char>(text[pos]));
    }
    con::textattr(attr);
}

void beep() {
    con::delay(1);
    con::sound(1000);
    con::delay(100);
    con::nosound();
}

}  // namespace scr
