// The console on a real terminal (ncursesw on /dev/tty).
//
// Opening takes over the terminal; close() (or destruction) hands it back
// exactly as it was found. Every signal whose default ends the process
// hands the terminal back first and then ends it as the signal would,
// wherever the program is, also inside a blocking call (signals ignored
// when the program started stay ignored). Around a suspend (Ctrl+Z or
// SIGTSTP) the terminal is handed back, the whole job stops, and after it
// is continued the screen is drawn again. Ctrl+C typed at a key prompt ends
// the program like SIGINT.
//
// Keys are read whole (key_decoder.h): unknown sequences are dropped,
// pastes arrive as typed text.
//
// Only one Terminal may be open at a time.
#pragma once

#include <memory>
#include <stdexcept>

#include "console/console.h"

namespace con::term {

// No usable terminal: no controlling tty, an unknown terminal type, or one
// that cannot show the screen.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Terminal final : public Backend {
public:
    Terminal();  // throws Unavailable
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Restores the terminal; safe to call more than once.
    void close();

    void present(const Screen& s) override;
    int read_key() override;
    bool key_waiting() override;
    void discard_typeahead() override;
    void tone(int hz) override;
    void silence() override;
    void bell() override;
    void sleep_ms(int ms) override;
    std::time_t now() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace con::term
