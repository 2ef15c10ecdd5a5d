// The nationality file reader: the whole-file decoder of the data tool and
// the section-by-section reads of a purchase.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/force.h"
#include "core/rarity.h"
#include "files/natfile.h"
#include "fuzz/roundtrip.h"
#include "tools/zebdata/natsource.h"

namespace {

// The reads of a purchase, in its order, for one side.
void purchase_reads(const std::vector<std::uint8_t>& bytes, core::ForceInfo force) {
    files::NatFile nf(bytes);
    try {
        auto inf = nf.read_infantry();
        auto veh = nf.read_units(core::UnitKind::Vehicle, core::offered(force, force.vehicle_rf));
        auto ord = nf.read_units(core::UnitKind::Ordnance, core::offered(force, force.ordnance_rf));
        nf.read_armor_drms();
        auto oba = nf.read_oba_data();
        force.leader_ratio = nf.read_leader_ratio();
        auto sw = nf.read_sw_data();
        // Walk the kept lists both ways; a broken link shows up here.
        std::size_t n = 0;
        for (auto* r = veh.first(); r; r = r->next) ++n;
        for (auto* r = veh.last(); r; r = r->prev) --n;
        if (n != 0) std::abort();
    } catch (const core::FatalError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    bool decoded = false;
    files::NatData d;
    try {
        d = files::decode(bytes).data;
        decoded = true;
    } catch (const core::FatalError& e) {
        if (e.reason.empty()) std::abort();  // every failure says where
    }
    if (decoded) {
        fuzz::check_round_trip(d);
        // What the purchase computes with lies within its bounds.
        for (const auto& r : d.infantry)
            if (!files::range_fault("mpv", r.mpv, files::kMpvRange).empty()) std::abort();
        for (const auto* list : {&d.vehicles, &d.ordnance})
            for (const auto& u : *list)
                if (!files::range_fault("bpv", u.bpv, files::kBpvRange).empty()) std::abort();
        if (!files::leader_ratio_fault(d.leader_ratio).empty()) std::abort();
    }

    core::ForceInfo force;
    std::snprintf(force.nationality, sizeof force.nationality, "German");
    force.theatre_no = static_cast<std::int16_t>(size % 6);
    force.year = static_cast<std::int16_t>(39 + size % 7);
    force.month = static_cast<std::int16_t>(1 + size % 12);
    force.vehicle_rf = 1.6f;
    force.ordnance_rf = 1.0f;
    purchase_reads(bytes, force);
    return 0;
}
