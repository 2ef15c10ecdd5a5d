// The force report: the purchased force as printable text, appended after a
// scenario report or alone in its file. Every writer returns whether all of
// its writes succeeded.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

#include "core/force.h"
#include "core/purchase.h"
#include "core/units.h"

namespace files {

// Banner and the side's data.
bool file_print_header(std::FILE* f, const core::ForceInfo& force);

// Infantry with squad equivalents, leaders and support weapons.
bool print_inf(std::FILE* f, const core::ForceInfo& force, std::span<const core::InfRecord> inf,
               std::span<const core::SwRecord> sw);

// Ordnance (title "Ordnance") or vehicles (title "Vehicles", followed by the
// armor leaders): the records of the kept list bought.
bool file_print_record(std::FILE* f, const core::ForceInfo& force, const core::UnitList& units,
                       const char* title);

// The OBA table used by the purchase (nullptr: nothing is written).
bool print_oba(std::FILE* f, const core::ForceInfo& force, const core::ObaRecord* oba);

// Fortifications bought.
bool print_forts(std::FILE* f, const core::FortList& forts);

// The whole report: header, then each section under its condition (infantry
// when there are squad or assault-engineer equivalents, ordnance, vehicles,
// OBA when a table was used, fortifications, special purchases), then the
// closing "\n\n\n\n\f". Flushes the stream so that a full disk shows here.
bool write_force_report(std::FILE* f, const core::Purchase& purchase);

}  // namespace files
