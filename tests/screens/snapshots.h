// Records the screen each time the program pauses, so a test can see
// messages that are gone again by the time the routine returns.
#pragma once

#include <string>
#include <vector>

#include "console/headless.h"

class Snapshots final : public con::Backend {
public:
    struct Pause {
        int ms;
        std::string screen;  // Headless::dump() at the start of the pause
    };

    explicit Snapshots(con::Headless& h) : h_(h) { con::set_backend(this); }
    ~Snapshots() override { con::set_backend(&h_); }

    const std::vector<Pause>& pauses() const { return pauses_; }
    // The long pauses (messages), not the 1 ms and 100 ms of a beep.
    std::vector<Pause> messages() const {
        std::vector<Pause> v;
        for (const auto& p : pauses_)
            if (p.ms >= 1000) v.push_back(p);
        return v;
    }

    void present(const con::Screen& s) override { h_.present(s); }
    int read_key() override { return h_.read_key(); }
    bool key_waiting() override { return h_.key_waiting(); }
    void discard_typeahead() override { h_.discard_typeahead(); }
    void tone(int hz) override { h_.tone(hz); }
    void silence() override { h_.silence(); }
    void bell() override { h_.bell(); }
    void sleep_ms(int ms) override {
        pauses_.push_back({ms, con::Headless::dump()});
        h_.sleep_ms(ms);
    }
    std::time_t now() override { return h_.now(); }

private:
    con::Headless& h_;
    std::vector<Pause> pauses_;
};
