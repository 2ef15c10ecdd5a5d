// Turns the bytes a terminal sends into the console's key events.
//
// Escape sequences are read whole: a known one becomes its key, any other
// (function keys the program has no use for, mouse reports, replies of the
// terminal) is dropped, so it never acts as Esc or as letters. A lone Esc is
// the Esc key once no further byte follows within kEscWaitMs. Text between
// the bracketed-paste markers comes as typed characters, without the
// controls in it, so a paste never presses Enter, Esc or Tab.
//
// Free of curses and of the terminal, so it can be checked anywhere.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace con::term {

class KeyDecoder {
public:
    static constexpr int kNone = -1;
    static constexpr int kEscWaitMs = 25;   // a lone Esc: the key, not a sequence
    static constexpr int kCutWaitMs = 200;  // the rest of a sequence cut in two

    // utf8: the terminal sends UTF-8; otherwise bytes above 127 are Latin-1.
    explicit KeyDecoder(bool utf8 = true);

    // A sequence this terminal sends for a key (from its terminfo entry).
    void add(const std::string& seq, int key);

    void feed(std::string_view bytes);

    // The next key event (a character 1..255 in code page 437, a control
    // character, or kExt | scan code), or kNone when the bytes received end
    // inside a sequence or there are none.
    int next();

    // After next() gave kNone: how long to wait for more bytes before
    // calling expire(); -1 when there is nothing to wait for.
    int wait_ms() const;
    // The wait ran out: a lone Esc is the Esc key; a sequence cut short is
    // dropped.
    void expire();

    // Drops every key received so far, also the rest of a sequence or a
    // paste that has begun, when it arrives.
    void discard();

    bool in_paste() const { return paste_; }

private:
    // Length of the sequence at the start of buf_ (an Esc there), 0 when
    // it is not complete yet.
    std::size_t sequence_length() const;
    int lookup(const std::string& seq) const;
    // One character of text at the start of buf_ (or at `at`): its length,
    // 0 when cut.
    std::size_t text_length() const;
    std::size_t text_length_at(std::size_t at) const;
    char32_t text_char(std::size_t len) const;

    // An over-long sequence is skipped to its end rather than kept.
    enum class Skip { None, Control, String };

    bool utf8_;
    std::map<std::string, int> keys_;
    std::string buf_;
    bool expired_ = false;
    bool paste_ = false;
    bool drop_paste_ = false;  // a paste that began before a discard
    bool drop_cut_ = false;    // a sequence that began before a discard
    Skip skip_ = Skip::None;
};

}  // namespace con::term
