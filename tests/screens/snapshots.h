// Records the screen each time the program pauses or waits for a key, so a
// test can see messages that are gone again by the time the routine
// returns, and the screen after each key of a script.
#pragma once

#include <string>
#include <vector>

#include "console/headless.h"

struct Shot {
    int ms = 0;          // length of the pause (0 for a key read)
    std::string screen;  // Headless::dump(): rows of 80 characters joined by '\n'
    con::SavedScreen cells;

    std::string text(int x, int y, int len) const {
        return screen.substr(static_cast<size_t>((y - 1) * 81 + (x - 1)), static_cast<size_t>(len));
    }
    int attr(int x, int y) const { return cells.cells[static_cast<size_t>((y - 1) * 80 + (x - 1))].attr; }
};

class Snapshots final : public con::Backend {
public:
    explicit Snapshots(con::Headless& h) : h_(h) { con::set_backend(this); }
    ~Snapshots() override { con::set_backend(&h_); }

    const std::vector<Shot>& pauses() const { return pauses_; }
    // The long pauses (messages), not the 1 ms and 100 ms of a beep.
    std::vector<Shot> messages() const {
        std::vector<Shot> v;
        for (const auto& p : pauses_)
            if (p.ms >= 1000) v.push_back(p);
        return v;
    }
    // The screen as each key read began (entry i: before the i-th key).
    const std::vector<Shot>& at_keys() const { return at_keys_; }

    void present(const con::Screen& s) override { h_.present(s); }
    int read_key() override {
        at_keys_.push_back(shot(0));
        return h_.read_key();
    }
    bool key_waiting() override { return h_.key_waiting(); }
    void discard_typeahead() override { h_.discard_typeahead(); }
    void tone(int hz) override { h_.tone(hz); }
    void silence() override { h_.silence(); }
    void bell() override { h_.bell(); }
    void sleep_ms(int ms) override {
        pauses_.push_back(shot(ms));
        h_.sleep_ms(ms);
    }
    std::time_t now() override { return h_.now(); }

private:
    static Shot shot(int ms) { return Shot{ms, con::Headless::dump(), con::save_screen()}; }
    con::Headless& h_;
    std::vector<Shot> pauses_;
    std::vector<Shot> at_keys_;
};
