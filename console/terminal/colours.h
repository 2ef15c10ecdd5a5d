// PC text attributes on terminal colours. Header only and free of curses.
//
// The attribute byte is foreground in the low nibble, background in bits
// 4-6 (bit 7, blink, is not shown). PC colour numbers have blue in bit 0 and
// red in bit 2; terminal (ANSI) numbers the other way round.
#pragma once

#include <cstdint>

namespace con::term {

constexpr int bios_to_ansi(int c) { return (c & 8) | ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2); }

// What the terminal offers, from its colour and pair counts.
enum class Palette {
    Mono,     // no colours: bold and reverse only
    Eight,    // 8 colours: bright foreground is colour - 8 plus bold
    Sixteen,  // 16 or more colours
};

constexpr Palette palette_for(bool has_colours, int colours, int pairs) {
    if (!has_colours) return Palette::Mono;
    if (colours >= 16 && pairs >= 129) return Palette::Sixteen;
    if (colours >= 8 && pairs >= 64) return Palette::Eight;
    return Palette::Mono;
}

// With Sixteen, pair 0 stays the terminal's default colours and pairs
// 1..128 are the attributes 0x00..0x7F. With Eight, terminals often have
// exactly 64 pairs, so pair 0 is made light grey on black (the PC's own
// default) and the other 63 combinations take pairs 1..63.
constexpr int pair_count(Palette p) { return p == Palette::Sixteen ? 129 : p == Palette::Eight ? 64 : 0; }

struct Style {
    int pair = 0;
    int fg = -1;  // ANSI colours the pair is set up with
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    bool operator==(const Style&) const = default;
};

constexpr Style style_for(std::uint8_t attr, Palette p) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    Style s;
    switch (p) {
    case Palette::Sixteen:
        s.pair = 1 + (bg << 4 | fg);
        s.fg = bios_to_ansi(fg);
        s.bg = bios_to_ansi(bg);
        break;
    case Palette::Eight: {
        const int combo = bg * 8 + (fg & 7);
        s.pair = combo == 7 ? 0 : combo < 7 ? combo + 1 : combo;
        s.fg = bios_to_ansi(fg & 7);
        s.bg = bios_to_ansi(bg);
        s.bold = (fg & 8) != 0;
        break;
    }
    case Palette::Mono:
        s.bold = (fg & 8) != 0;
        // Light backgrounds (the highlight bars and input fields) in reverse.
        s.reverse = bg == 2 || bg == 3 || bg == 6 || bg == 7;
        break;
    }
    return s;
}

}  // namespace con::term
