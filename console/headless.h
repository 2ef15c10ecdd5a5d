// Headless backend for tests: scripted keys in, screen text and attributes
// out, delays on a virtual clock.
#pragma once

#include <ctime>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.h"

namespace con {

// Thrown when the program waits for a key and the script has none left.
struct OutOfKeys : std::runtime_error {
    OutOfKeys() : std::runtime_error("key script exhausted") {}
};

class Headless final : public Backend {
public:
    // Installs itself as the console backend and resets the console.
    explicit Headless(std::time_t fixed_time = 1000000);
    ~Headless() override;
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // Queue keys: each character of text as typed, or key events (con::key).
    // Each arrives on its own, once the program waits for a key.
    Headless& type(const std::string& text);
    Headless& press(int key_event, int times = 1);
    Headless& keys(std::initializer_list<int> events);
    // Keys that arrive together, in one read, as a paste or a fast typist
    // over a slow link sends them: the first ends the program's wait, the
    // rest are then waiting, and a discard_typeahead throws them away.
    Headless& burst(const std::string& text);
    Headless& burst(std::initializer_list<int> events);
    std::size_t keys_left() const { return keys_.size() + arrived_.size(); }

    // Keys that arrive "while busy": flushed by discard_typeahead, so a test
    // can check that type-ahead is never acted upon.
    Headless& type_ahead(const std::string& text);

    // Screen inspection (screen coordinates, 1-based).
    static std::string row(int y);  // 80 raw CP437 bytes
    static std::string text(int x, int y, int len);
    static std::uint8_t attr(int x, int y);
    static int fg(int x, int y) { return attr(x, y) & 0x0F; }
    static int bg(int x, int y) { return (attr(x, y) >> 4) & 0x07; }
    static bool contains(const std::string& needle);
    static std::string dump();  // the whole screen, rows joined by '\n'

    long long elapsed_ms() const { return clock_ms_; }
    int bells() const { return bells_; }
    const std::vector<int>& tones() const { return tones_; }
    void set_time(std::time_t t) { time_ = t; }

    void present(const Screen&) override {}
    int read_key() override;
    bool key_waiting() override;
    void discard_typeahead() override;
    void tone(int hz) override { tones_.push_back(hz); }
    void silence() override {}
    void bell() override { ++bells_; }
    void sleep_ms(int ms) override { clock_ms_ += ms; }
    std::time_t now() override { return time_ + static_cast<std::time_t>(clock_ms_ / 1000); }

private:
    struct Queued {
        int key;
        bool with_previous;  // arrives in the same read as the key before
    };
    std::deque<Queued> keys_;
    std::deque<int> arrived_;  // arrived, waiting to be read
    long long clock_ms_ = 0;
    int bells_ = 0;
    std::vector<int> tones_;
    std::time_t time_;
};

}  // namespace con
