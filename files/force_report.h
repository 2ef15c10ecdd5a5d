// The force report: the purchased force as printable text, appended after a
// scenario report or alone in its file. Every writer returns whether all of
// its writes succeeded.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/force.h"
#include "core/units.h"

namespace files {

// Banner and the side's data.
bool file_print_header(std::FILE* f, const core::ForceInfo& force);

// Infantry with squad equivalents, leaders and support weapons.
bool print_inf(std::FILE* f, const core::ForceInfo& force, const core::InfRecord* inf,
               std::int16_t count, const core::SwRecord* sw, std::int16_t sw_count);

// Ordnance (title "Ordnance") or vehicles (title "Vehicles", followed by the
// armor leaders): count records of the kept list from first.
bool file_print_record(std::FILE* f, const core::ForceInfo& force, const core::UnitRecord* first,
                       std::int16_t count, const char* title);

// The OBA table used by the purchase (nullptr: nothing is written).
bool print_oba(std::FILE* f, const core::ForceInfo& force, const core::ObaRecord* oba);

// Fortifications: count entries from first.
bool print_forts(std::FILE* f, const core::FortRecord* first, std::int16_t count);

// The whole report: header, then each section under its condition (infantry
// when there are squad or assault-engineer equivalents, ordnance, vehicles,
// OBA when a table was used, fortifications, special purchases), then the
// closing "\n\n\n\n\f". Flushes the stream so that a full disk shows here.
bool write_force_report(std::FILE* f, const core::ForceInfo& force,
                        const core::InfRecord* inf, std::int16_t inf_count,
                        const core::SwRecord* sw, std::int16_t sw_count,
                        const core::UnitRecord* first_ord, std::int16_t ord_count,
                        const core::UnitRecord* first_veh, std::int16_t veh_count,
                        const core::ObaRecord* oba,
                        const core::FortRecord* first_fort, std::int16_t fort_count);

}  // namespace files
