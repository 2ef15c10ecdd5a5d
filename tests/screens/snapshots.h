// Records the screen each time the program pauses or waits for a key, so a
// test can see messages that are gone again by the time the routine
// returns, and the screen after each key of a script; and, in order, all
// the program did through the console (keys read, pauses, tones, bells).
#pragma once

#include <string>
#include <vector>

#include "console/headless.h"

struct Shot {
    int ms = 0;          // length of the pause (0 for a key read)
    std::string screen;  // Headless::dump(): rows of 80 characters joined by '\n'
    con::Screen cells;   // cells, cursor position and shape

    std::string text(int x, int y, int len) const {
        return screen.substr(static_cast<size_t>((y - 1) * 81 + (x - 1)), static_cast<size_t>(len));
    }
    int attr(int x, int y) const { return cells.at(x, y).attr; }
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

    // Everything in the order it happened. A Key event's screen is the next
    // entry of at_keys(), a Pause event's the next of pauses().
    struct Event {
        enum class Kind { Key, Pause, Tone, Silence, Bell } kind;
        int value;  // Key: the key read, -1 when the script had none left; Pause: ms; Tone: hz
    };
    const std::vector<Event>& events() const { return events_; }

    void present(const con::Screen& s) override { h_.present(s); }
    int read_key() override {
        at_keys_.push_back(shot(0));
        if (h_.keys_left() == 0) events_.push_back({Event::Kind::Key, -1});
        const int k = h_.read_key();
        events_.push_back({Event::Kind::Key, k});
        return k;
    }
    bool key_waiting() override { return h_.key_waiting(); }
    void discard_typeahead() override { h_.discard_typeahead(); }
    void tone(int hz) override {
        events_.push_back({Event::Kind::Tone, hz});
        h_.tone(hz);
    }
    void silence() override {
        events_.push_back({Event::Kind::Silence, 0});
        h_.silence();
    }
    void bell() override {
        events_.push_back({Event::Kind::Bell, 0});
        h_.bell();
    }
    void sleep_ms(int ms) override {
        pauses_.push_back(shot(ms));
        events_.push_back({Event::Kind::Pause, ms});
        h_.sleep_ms(ms);
    }
    std::time_t now() override { return h_.now(); }

private:
    static Shot shot(int ms) { return Shot{ms, con::Headless::dump(), con::screen()}; }
    con::Headless& h_;
    std::vector<Shot> pauses_;
    std::vector<Shot> at_keys_;
    std::vector<Event> events_;
};
