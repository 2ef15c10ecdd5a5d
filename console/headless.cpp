#include "console/headless.h"

namespace con {

Headless::Headless(std::time_t fixed_time) : time_(fixed_time) {
    reset();
    set_backend(this);
}

Headless::~Headless() { set_backend(nullptr); }

Headless& Headless::type(const std::string& text) {
    for (unsigned char c : text) keys_.push_back({c == '\n' ? int{key::Enter} : int{c}, false});
    return *this;
}

Headless& Headless::press(int key_event, int times) {
    for (int i = 0; i < times; ++i) keys_.push_back({key_event, false});
    return *this;
}

Headless& Headless::keys(std::initializer_list<int> events) {
    for (int k : events) keys_.push_back({k, false});
    return *this;
}

Headless& Headless::burst(const std::string& text) {
    bool first = true;
    for (unsigned char c : text) {
        keys_.push_back({c == '\n' ? int{key::Enter} : int{c}, !first});
        first = false;
    }
    return *this;
}

Headless& Headless::burst(std::initializer_list<int> events) {
    bool first = true;
    for (int k : events) {
        keys_.push_back({k, !first});
        first = false;
    }
    return *this;
}

Headless& Headless::type_ahead(const std::string& text) {
    for (unsigned char c : text) arrived_.push_back(c);
    return *this;
}

int Headless::read_key() {
    if (arrived_.empty()) {
        if (keys_.empty()) throw OutOfKeys();
        do {
            arrived_.push_back(keys_.front().key);
            keys_.pop_front();
        } while (!keys_.empty() && keys_.front().with_previous);
    }
    const int k = arrived_.front();
    arrived_.pop_front();
    return k;
}

bool Headless::key_waiting() { return !arrived_.empty() || !keys_.empty(); }

void Headless::discard_typeahead() { arrived_.clear(); }

std::string Headless::row(int y) { return text(1, y, kCols); }

std::string Headless::text(int x, int y, int len) {
    std::string s;
    const Screen& scr = screen();
    for (int i = 0; i < len && x + i <= kCols; ++i) s += static_cast<char>(scr.at(x + i, y).ch);
    return s;
}

std::uint8_t Headless::attr(int x, int y) { return screen().at(x, y).attr; }

bool Headless::contains(const std::string& needle) {
    for (int y = 1; y <= kRows; ++y)
        if (row(y).find(needle) != std::string::npos) return true;
    return false;
}

std::string Headless::dump() {
    std::string s;
    for (int y = 1; y <= kRows; ++y) {
        s += row(y);
        s += '\n';
    }
    return s;
}

}  // namespace con
