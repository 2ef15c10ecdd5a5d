#include "console/terminal/key_decoder.h"

#include "console/console.h"
#include "console/cp437.h"

namespace con::term {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kMaxSequence = 4096;  // longer is junk: skipped, not kept
constexpr char32_t kBad = 0xFFFFFFFF;

constexpr int ext(int scan) { return kExt | scan; }

bool param_byte(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool intermediate_byte(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool final_byte(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool string_introducer(char c) { return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_'; }

// Length of a CSI or SS3 sequence starting at buf[0] = Esc; `from` is the
// first byte after the introducer. 0 when cut; a malformed one ends before
// the byte that does not belong, which is then read on its own.
std::size_t control_sequence_length(const std::string& buf, std::size_t from) {
    std::size_t i = from;
    while (i < buf.size() && param_byte(static_cast<unsigned char>(buf[i]))) ++i;
    while (i < buf.size() && intermediate_byte(static_cast<unsigned char>(buf[i]))) ++i;
    if (i == buf.size()) return 0;
    return final_byte(static_cast<unsigned char>(buf[i])) ? i + 1 : i;
}

}  // namespace

KeyDecoder::KeyDecoder(bool utf8) : utf8_(utf8) {
    struct Entry {
        const char* seq;
        int key;
    };
    // What common terminals send: the normal and application cursor modes,
    // the VT220 editing keys and the xterm, rxvt and Linux console variants.
    static const Entry kBuiltIn[] = {
        {"\x1b[A", ext(72)},
        {"\x1b[B", ext(80)},
        {"\x1b[C", ext(77)},
        {"\x1b[D", ext(75)},
        {"\x1bOA", ext(72)},
        {"\x1bOB", ext(80)},
        {"\x1bOC", ext(77)},
        {"\x1bOD", ext(75)},
        {"\x1b[H", ext(71)},
        {"\x1b[F", ext(79)},
        {"\x1bOH", ext(71)},
        {"\x1bOF", ext(79)},
        {"\x1b[E", ext(76)},
        {"\x1bOE", ext(76)},
        {"\x1b[G", ext(76)},
        {"\x1b[1~", ext(71)},
        {"\x1b[7~", ext(71)},
        {"\x1b[4~", ext(79)},
        {"\x1b[8~", ext(79)},
        {"\x1b[2~", ext(82)},
        {"\x1b[3~", ext(83)},
        {"\x1b[5~", ext(73)},
        {"\x1b[6~", ext(81)},
        {"\x1b[Z", ext(15)},
        {"\x1bOP", ext(59)},
        {"\x1bOQ", ext(60)},
        {"\x1bOR", ext(61)},
        {"\x1bOS", ext(62)},
        {"\x1b[11~", ext(59)},
        {"\x1b[12~", ext(60)},
        {"\x1b[13~", ext(61)},
        {"\x1b[14~", ext(62)},
        {"\x1b[15~", ext(63)},
        {"\x1b[17~", ext(64)},
        {"\x1b[18~", ext(65)},
        {"\x1b[19~", ext(66)},
        {"\x1b[20~", ext(67)},
        {"\x1b[21~", ext(68)},
        {"\x1b[23~", ext(133)},
        {"\x1b[24~", ext(134)},
        {"\x1b[[A", ext(59)},
        {"\x1b[[B", ext(60)},
        {"\x1b[[C", ext(61)},
        {"\x1b[[D", ext(62)},
        {"\x1b[[E", ext(63)},
        // The numeric keypad in application mode.
        {"\x1bOM", key::Enter},
        {"\x1bOj", '*'},
        {"\x1bOk", '+'},
        {"\x1bOl", ','},
        {"\x1bOm", '-'},
        {"\x1bOn", '.'},
        {"\x1bOo", '/'},
        {"\x1bOX", '='},
        {"\x1bOp", '0'},
        {"\x1bOq", '1'},
        {"\x1bOr", '2'},
        {"\x1bOs", '3'},
        {"\x1bOt", '4'},
        {"\x1bOu", '5'},
        {"\x1bOv", '6'},
        {"\x1bOw", '7'},
        {"\x1bOx", '8'},
        {"\x1bOy", '9'},
    };
    for (const Entry& e : kBuiltIn) keys_.emplace(e.seq, e.key);
}

void KeyDecoder::add(const std::string& seq, int key) {
    if (seq.size() >= 2 && seq[0] == kEsc) keys_[seq] = key;
}

void KeyDecoder::feed(std::string_view bytes) {
    buf_.append(bytes);
    expired_ = false;
}

std::size_t KeyDecoder::sequence_length() const {
    if (buf_.size() < 2) return 0;
    const char b = buf_[1];
    if (b == '[') {
        if (buf_.size() < 3) return 0;
        if (buf_[2] == '[') return buf_.size() < 4 ? 0 : 4;  // Linux console F1-F5
        if (buf_[2] == 'M') return buf_.size() < 6 ? 0 : 6;  // mouse report, three raw bytes
        return control_sequence_length(buf_, 2);
    }
    if (b == 'O') return control_sequence_length(buf_, 2);
    if (string_introducer(b)) {
        for (std::size_t i = 2; i < buf_.size(); ++i) {
            if (buf_[i] == '\a') return i + 1;
            if (buf_[i] == kEsc) {
                if (i + 1 == buf_.size()) return 0;
                return buf_[i + 1] == '\\' ? i + 2 : i;
            }
        }
        return 0;
    }
    // Esc and one character: Alt with a key.
    const unsigned char c = static_cast<unsigned char>(b);
    if (c < 0x80 || !utf8_) return 2;
    const std::size_t rest = text_length_at(1);
    return rest == 0 ? 0 : 1 + rest;
}

std::size_t KeyDecoder::text_length() const { return text_length_at(0); }

std::size_t KeyDecoder::text_length_at(std::size_t at) const {
    const unsigned char c = static_cast<unsigned char>(buf_[at]);
    if (c < 0x80 || !utf8_) return 1;
    std::size_t len = c >= 0xC2 && c <= 0xDF   ? 2
                      : c >= 0xE0 && c <= 0xEF ? 3
                      : c >= 0xF0 && c <= 0xF4 ? 4
                                               : 1;
    for (std::size_t i = 1; i < len; ++i) {
        if (at + i >= buf_.size()) return 0;
        const unsigned char cc = static_cast<unsigned char>(buf_[at + i]);
        if (cc < 0x80 || cc > 0xBF) return i;  // broken: dropped up to here
    }
    return len;
}

char32_t KeyDecoder::text_char(std::size_t len) const {
    const unsigned char c = static_cast<unsigned char>(buf_[0]);
    if (!utf8_ || c < 0x80) return c;
    const std::size_t want = c >= 0xC2 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 1;
    if (want == 1 || len != want) return kBad;  // a stray or broken byte
    char32_t u = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char cc = static_cast<unsigned char>(buf_[i]);
        if (cc < 0x80 || cc > 0xBF) return kBad;
        u = (u << 6) | (cc & 0x3F);
    }
    // Only the shortest form is a character: an over-long one (Ctrl+C
    // written in three bytes) must never pass for a control key, nor may a
    // surrogate or anything beyond Unicode pass for text.
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (u < kShortest[len] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF) return kBad;
    return u;
}

int KeyDecoder::lookup(const std::string& seq) const {
    if (auto it = keys_.find(seq); it != keys_.end()) return it->second;
    // Shift with an editing or cursor key ("\e[1;2A", "\e[3;2~") is the key.
    if (seq.size() > 4 && seq[1] == '[') {
        const std::size_t semi = seq.find(';');
        if (semi != std::string::npos && seq.compare(semi, 2, ";2") == 0 && semi + 3 == seq.size()) {
            const std::string first = seq.substr(2, semi - 2);
            const char fin = seq.back();
            const std::string plain = fin == '~'
                                          ? "\x1b[" + first + "~"
                                          : (first == "1" ? std::string("\x1b[") + fin : std::string());
            if (auto it = keys_.find(plain); !plain.empty() && it != keys_.end()) return it->second;
        }
    }
    return kNone;
}

int KeyDecoder::next() {
    for (;;) {
        if (skip_ != Skip::None) {
            while (!buf_.empty() && skip_ != Skip::None) {
                const unsigned char c = static_cast<unsigned char>(buf_[0]);
                if (skip_ == Skip::Control) {
                    if (param_byte(c) || intermediate_byte(c)) {
                        buf_.erase(0, 1);
                        continue;
                    }
                    if (final_byte(c)) buf_.erase(0, 1);
                } else {
                    if (c != '\a' && c != static_cast<unsigned char>(kEsc)) {
                        buf_.erase(0, 1);
                        continue;
                    }
                    if (c == '\a') buf_.erase(0, 1);
                }
                skip_ = Skip::None;
            }
            if (skip_ != Skip::None) return kNone;
        }
        if (buf_.empty()) {
            expired_ = false;
            return kNone;
        }
        const unsigned char c = static_cast<unsigned char>(buf_[0]);
        if (c == static_cast<unsigned char>(kEsc)) {
            const bool lone = buf_.size() == 1 ? expired_ : buf_[1] == kEsc;
            if (buf_.size() == 1 && !expired_) return kNone;
            if (lone) {
                buf_.erase(0, 1);
                expired_ = false;
                const bool drop = drop_cut_ || paste_;
                drop_cut_ = false;
                if (drop) continue;
                return key::Esc;
            }
            const std::size_t n = sequence_length();
            if (n == 0) {
                if (expired_) {  // cut short and never completed
                    buf_.clear();
                    expired_ = false;
                    drop_cut_ = false;
                    continue;
                }
                if (buf_.size() > kMaxSequence) {
                    skip_ = buf_[1] == '[' || buf_[1] == 'O' ? Skip::Control : Skip::String;
                    buf_.clear();
                    drop_cut_ = false;
                    continue;
                }
                return kNone;
            }
            const std::string seq = buf_.substr(0, n);
            buf_.erase(0, n);
            if (seq == "\x1b[200~") {
                paste_ = true;
                continue;
            }
            if (seq == "\x1b[201~") {
                paste_ = false;
                drop_paste_ = false;
                continue;
            }
            const bool drop = drop_cut_ || paste_;
            drop_cut_ = false;
            if (drop) continue;
            const int k = lookup(seq);
            if (k != kNone) return k;
            continue;
        }
        if (c < 0x20 || c == 0x7F) {
            buf_.erase(0, 1);
            if (paste_) continue;  // a paste is text: its line ends press nothing
            switch (c) {
            case '\r':
            case '\n': return key::Enter;
            case 0x7F:
            case '\b': return key::Backspace;
            case 0: continue;
            default: return c;
            }
        }
        const std::size_t len = text_length();
        if (len == 0) {
            if (!expired_) return kNone;
            buf_.clear();
            expired_ = false;
            continue;
        }
        const char32_t u = text_char(len);
        buf_.erase(0, len);
        if (u == kBad || (paste_ && drop_paste_)) continue;
        const int b = unicode_to_cp437(u);
        if (b > 0) return b;
    }
}

int KeyDecoder::wait_ms() const {
    if (skip_ != Skip::None || buf_.empty()) return -1;
    return buf_ == "\x1b" ? kEscWaitMs : kCutWaitMs;
}

void KeyDecoder::expire() { expired_ = true; }

void KeyDecoder::discard() {
    while (next() != kNone) {
    }
    // What is left is the start of a sequence or a character still to come.
    if (!buf_.empty()) {
        if (buf_[0] == kEsc)
            drop_cut_ = true;
        else
            buf_.clear();
    }
    if (paste_) drop_paste_ = true;
}

}  // namespace con::term
