// Browser backend: the screen is drawn as text in the page, keys come from
// the page's keyboard events. Waiting (for a key, for a pause) suspends the
// program through Asyncify, so the page stays responsive and idle.
#pragma once

#include <ctime>

#include "console/console.h"

namespace con::web {

class Web final : public Backend {
public:
    // Hands the page the glyph table and marks the whole screen as unsent.
    Web();

    void present(const Screen& s) override;
    int read_key() override;
    bool key_waiting() override;
    void discard_typeahead() override;
    void tone(int hz) override;
    void silence() override;
    void bell() override;
    void sleep_ms(int ms) override;
    std::time_t now() override;

private:
    Screen sent_{};
    bool all_dirty_ = true;
};

// Shows the end of the program in the page (message and a button to start
// again) and saves the files; the message may be empty.
void show_end(const char* message);
// Suspends the program for good, using no CPU.
[[noreturn]] void halt();

}  // namespace con::web
