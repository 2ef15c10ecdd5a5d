// What the purchase screens of one force purchase share besides the side
// record: where everything bought so far is, for the window of the 'B' key,
// the request of the 'R' key to start the purchase again, and the OBA
// battery rolls, which a new start must not roll again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dice.h"
#include "core/force.h"
#include "core/holdings.h"
#include "screens/toolkit/windows.h"

namespace scr {

class PurchaseSession {
public:
    explicit PurchaseSession(core::ForceInfo& force) : force_(force) {}
    PurchaseSession(const PurchaseSession&) = delete;
    PurchaseSession& operator=(const PurchaseSession&) = delete;

    // The lists, set by the driver as it reads them (the OBA table by the
    // OBA step once it is found).
    core::HoldingSources sources;

    // Spending outside the lists (the vehicle RF, the SAN, capabilities),
    // measured by the driver; the lines added before keep_spending_so_far()
    // survive a new start.
    void add_spending(const char* kind, const std::string& what, std::int32_t points);
    void keep_spending_so_far() { kept_ = spending_.size(); }

    // The battery entry (2d6 - 2) of OBA module m (1-based): rolled when the
    // module is first offered, the same whenever it is offered again.
    int oba_battery(int m, core::Dice& dice);

    // Everything bought so far, with the points spent and left, in a window
    // below the header until a key (PgUp and PgDn page a long list).
    // Puts the screen, `back` and the cursor back.
    void show_bought(const WindowSpec& back);
    // Asks whether to start again; yes makes restart_requested() true.
    bool ask_restart(const WindowSpec& back);
    bool restart_requested() const { return restart_; }
    // Back to the state after the side set-up: the list counters are the
    // driver's to clear, the measured spending since then goes.
    void started_again();

    std::vector<core::HoldingLine> lines() const;

private:
    core::ForceInfo& force_;
    std::vector<core::HoldingLine> spending_;
    std::size_t kept_ = 0;
    std::vector<int> oba_rolls_;
    bool restart_ = false;
};

// The keys the purchase screens add to their own: 'B' the window of what was
// bought, 'R' a new start after asking. True when the screen must end now
// because a new start was asked for. Does nothing without a session.
bool session_key(PurchaseSession* session, std::int16_t key, const WindowSpec& back);

}  // namespace scr
