// Shared set-up of the purchase screen tests: a headless console with the
// background picture, a side record and a scenario.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/headless.h"
#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"
#include "screens/toolkit/windows.h"

namespace test {

// Forwards to the headless backend and keeps a picture of the screen at
// every pause, so that messages shown only for a while can be read.
class PauseRecorder final : public con::Backend {
public:
    explicit PauseRecorder(con::Headless& h) : h_(h) { con::set_backend(this); }
    ~PauseRecorder() override { con::set_backend(&h_); }
    void present(const con::Screen& s) override { h_.present(s); }
    int read_key() override { return h_.read_key(); }
    bool key_waiting() override { return h_.key_waiting(); }
    void discard_typeahead() override { h_.discard_typeahead(); }
    void tone(int hz) override { h_.tone(hz); }
    void silence() override { h_.silence(); }
    void bell() override { h_.bell(); }
    void sleep_ms(int ms) override {
        pauses.push_back({ms, con::Headless::dump()});
        h_.sleep_ms(ms);
    }
    std::time_t now() override { return h_.now(); }

    struct Pause {
        int ms;
        std::string screen;  // rows joined by '\n'
        // Text of the screen at (x, y), screen coordinates.
        std::string text(int x, int y, int len) const {
            return screen.substr(static_cast<std::size_t>((y - 1) * 81 + (x - 1)), static_cast<std::size_t>(len));
        }
    };
    std::vector<Pause> pauses;

private:
    con::Headless& h_;
};

class PurchaseScreen : public ::testing::Test {
protected:
    void SetUp() override {
        scr::screen_buffer.reset();
        scr::InitScreenBuffer(0xB2, 7);
        scr::PopScreenBuffer();
        std::strcpy(force.nationality, "German");
        force.points_left = 500;
        force.total_points = 500;
        force.year = 42;
        force.month = 6;
        force.theatre_no = 0;
        core::pf_range = 0;
        core::scen_flag = -1;
    }
    void TearDown() override {
        scr::screen_buffer.reset();
        core::pf_range = 0;
        core::scen_flag = -1;
    }
    // Runs a screen until the key script is used up.
    static void until_keys_run_out(const std::function<void()>& f) {
        EXPECT_THROW(f(), con::OutOfKeys);
    }
    static std::string trim(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        std::size_t i = 0;
        while (i < s.size() && s[i] == ' ') ++i;
        return s.substr(i);
    }

    con::Headless h;
    core::ForceInfo force;
    core::ScenarioRecord scenario;
};

}  // namespace test
