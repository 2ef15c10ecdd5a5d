// The line-drawing fallback for terminals without UTF-8.
// Header only and free of curses so the table can be checked anywhere.
#pragma once

#include <cstdint>

#include "console/cp437.h"

namespace con::term {

// Without UTF-8: a character of the terminal's alternate (line drawing) set
// when `acs` is set (the letters of the VT100 graphics set), else plain ASCII.
struct Fallback {
    char ch;
    bool acs;
};

constexpr Fallback cp437_fallback(std::uint8_t c) {
    switch (c) {
    case 0x00: return {' ', false};
    case 0xC4:
    case 0xCD: return {'q', true};  // horizontal
    case 0xB3:
    case 0xBA: return {'x', true};  // vertical
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6: return {'l', true};  // top left
    case 0xBF:
    case 0xBB:
    case 0xB8:
    case 0xB7: return {'k', true};  // top right
    case 0xC0:
    case 0xC8:
    case 0xD4:
    case 0xD3: return {'m', true};  // bottom left
    case 0xD9:
    case 0xBC:
    case 0xBE:
    case 0xBD: return {'j', true};  // bottom right
    case 0xC3:
    case 0xCC:
    case 0xC6:
    case 0xC7: return {'t', true};  // tee right
    case 0xB4:
    case 0xB9:
    case 0xB5:
    case 0xB6: return {'u', true};  // tee left
    case 0xC1:
    case 0xCA:
    case 0xCF:
    case 0xD0: return {'v', true};  // tee up
    case 0xC2:
    case 0xCB:
    case 0xD1:
    case 0xD2: return {'w', true};  // tee down
    case 0xC5:
    case 0xCE:
    case 0xD7:
    case 0xD8: return {'n', true};  // cross
    case 0xB0: return {'h', true};
    case 0xB1:
    case 0xB2: return {'a', true};
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFE: return {'0', true};
    case 0x18:
    case 0x1E: return {'-', true};  // up arrow
    case 0x19:
    case 0x1F: return {'.', true};  // down arrow
    case 0x1A:
    case 0x10: return {'+', true};  // right arrow
    case 0x1B:
    case 0x11: return {',', true};  // left arrow
    case 0xF8: return {'f', true};
    case 0xF1: return {'g', true};
    case 0xF3: return {'y', true};
    case 0xF2: return {'z', true};
    case 0xE3: return {'{', true};
    case 0x9C: return {'}', true};
    case 0x07:
    case 0xF9:
    case 0xFA: return {'~', true};
    case 0xFF: return {' ', false};
    default: break;
    }
    if (c >= 0x20 && c < 0x7F) return {static_cast<char>(c), false};
    return {'?', false};
}

}  // namespace con::term
