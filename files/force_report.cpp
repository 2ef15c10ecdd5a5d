#include "files/force_report.h"

#include <cstring>
#include <string>

#include "core/leaders.h"
#include "files/capability_report.h"
#include "files/text_out.h"

namespace files {

bool file_print_header(std::FILE* f, const core::ForceInfo& force) {
    TextOut out(f);
    out("\n\n");
    write_banner(out, 20);
    const std::string total = std::to_string(force.total_points);
    out("\n   Nationality: %-15s                         Total Points: %-5s\n", force.nationality,
        total.c_str());
    const std::string date = std::to_string(force.month) + "-" + std::to_string(force.year);
    out("   Date: %-15s             SAN: %d             ELR: %d", date.c_str(), force.san, force.elr);
    out("\n");
    out.repeat('_', 79);
    return out.ok();
}

bool print_inf(std::FILE* f, const core::ForceInfo& force, std::span<const core::InfRecord> inf,
               std::span<const core::SwRecord> sw) {
    TextOut out(f);
    out("\n\n\n");
    out("                   You have purchased the following infantry:\n");
    out("                             %d  Equivalent Squads\n", force.equiv_squads);
    out("                     Value      Class    Number     Special\n");
    out.repeat(' ', 13);
    out.repeat('_', 55);
    out("\n");
    for (const core::InfRecord& r : inf)
        for (int c = 0; c < 8; ++c)
            if (r.bought[c] != 0)
                out("                     %8s      %2s     %4d       %s\n", r.type, r.unit_class, r.bought[c],
                    core::short_class[c]);
    out("\nLeaders:\n");
    out("    Class       Number\n");
    out.repeat(' ', 2);
    out.repeat('_', 22);
    out("\n");
    const auto& names = core::is_finnish(force) ? core::finnish_leader_str : core::leader_str;
    for (int i = 0; i < 8; ++i)
        if (force.leaders[i] != 0) out("   %6s          %d\n", names[i], force.leaders[i]);
    out("\nSupport Weapons:\n");
    for (const core::SwRecord& w : sw)
        if (w.allowed != 0) out("      %s  X %d\n", w.name, w.allowed);
    return out.ok();
}

bool file_print_record(std::FILE* f, const core::ForceInfo& force, const core::UnitList& units,
                       const char* title) {
    TextOut out(f);
    out("\n\n%s:\n", title);
    out("\n       Note       Name               Type      BPV    Purch\n");
    out.repeat(' ', 7);
    out.repeat('_', 54);
    out("\n");
    for (const core::UnitRecord* r = units.first(); r != nullptr; r = r->next) {
        if (r->purchased == 0) continue;
        const std::string note = r->note_no == 0 ? "--" : std::to_string(r->note_no);
        out("        %-5s   %-20s  %-8s  %-6d   %-8d\n", note.c_str(), r->name, r->type, r->bpv,
            r->purchased);
    }
    if (std::strcmp(title, "Vehicles") == 0) {
        out("\n\nArmor Leaders:\n");
        bool any = false;
        for (int i = 0; i < 4; ++i)
            if (force.armor_leaders[i] != 0) {
                out("%s X %d;  ", core::armor[i], force.armor_leaders[i]);
                any = true;
            }
        if (!any) out("     -none-\n");
    }
    return out.ok();
}

bool print_oba(std::FILE* f, const core::ForceInfo& force, const core::ObaRecord* oba) {
    TextOut out(f);
    if (oba == nullptr || (oba->bombard_boards == 0 && force.oba_modules == 0)) return out.ok();
    if (force.oba_modules != 0) {
        out("\n\nOBA Purchases:\n");
        out("\n                  Battery       Type                 Ammo");
        out("\n");
        out.repeat(' ', 12);
        out.repeat('_', 50);
        out("\n");
        for (const core::ObaLine& l : core::oba_lines(*oba))
            out("                     %c       %-15s        %-10s \n", l.letter, oba->battery[l.battery].name,
                core::oba_ammo_name(l.ammo));
        out("\nAdd a Radio or Field Phone for each battery.");
        out("\n\n");
        if (oba->prereg_hexes != 0) out("       You may Pre-register %d hex(es).\n\n", oba->prereg_hexes);
    }
    if (oba->bombard_boards != 0) out("       You may Bombard %d board(s).\n\n", oba->bombard_boards);
    return out.ok();
}

bool print_forts(std::FILE* f, const core::FortList& forts) {
    TextOut out(f);
    out("\n\nFortifications:\n");
    out("\n                       Type                BPV     Purch\n");
    out.repeat(' ', 12);
    out.repeat('_', 49);
    out("\n");
    for (const core::FortRecord* r = forts.first(); r != nullptr; r = r->next)
        if (r->purchased != 0)
            out("                      %-20s  %-6d   %-8d\n", r->name, r->bpv, r->purchased);
    return out.ok();
}

bool write_force_report(std::FILE* f, const core::Purchase& purchase) {
    const core::ForceInfo& force = purchase.force;
    // Every section is written even after a failure, as far as the stream
    // lets it; the result tells whether the file is complete.
    bool ok = file_print_header(f, force);
    if (force.equiv_squads != 0 || force.ae_equiv != 0)
        ok = print_inf(f, force, purchase.infantry, purchase.sw) && ok;
    if (force.ord_purchased != 0) ok = file_print_record(f, force, purchase.ordnance, "Ordnance") && ok;
    if (force.veh_purchased != 0) ok = file_print_record(f, force, purchase.vehicles, "Vehicles") && ok;
    if (purchase.oba_used != nullptr) ok = print_oba(f, force, purchase.oba_used) && ok;
    if (force.forts_purchased != 0) ok = print_forts(f, purchase.forts) && ok;
    if (core::has_special(force)) ok = FPrintSpecial(f, force) && ok;
    TextOut out(f);
    out("\n\n\n\n\f");
    ok = out.ok() && ok;
    return std::fflush(f) == 0 && ok;
}

}  // namespace files
