// Small nationality data for the reader and tool tests.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "files/natfile.h"

namespace fixture {

template <std::size_t N>
inline void put(char (&dst)[N], const char* s) {
    std::memset(dst, 0, N);
    std::strncpy(dst, s, N - 1);
}

struct Period {
    int theatre, fm, fy, tm, ty;
    float rf;
};

inline core::UnitRecord unit(const char* name, const char* type, int bpv,
                             std::initializer_list<Period> periods) {
    core::UnitRecord u;
    put(u.name, name);
    put(u.type, type);
    u.bpv = static_cast<std::int16_t>(bpv);
    int nd[core::kTheatres] = {}, nr[core::kTheatres] = {};
    for (const auto& p : periods) {
        auto* d = u.dates[p.theatre];
        d[nd[p.theatre]++] = static_cast<std::int16_t>(p.fm);
        d[nd[p.theatre]++] = static_cast<std::int16_t>(p.fy);
        d[nd[p.theatre]++] = static_cast<std::int16_t>(p.tm);
        d[nd[p.theatre]++] = static_cast<std::int16_t>(p.ty);
        u.rf[p.theatre][nr[p.theatre]++] = p.rf;
    }
    for (int t = 0; t < core::kTheatres; ++t) u.dates[t][nd[t]] = -1;
    return u;
}

inline core::InfRecord inf(const char* type, const char* cls, int mpv) {
    core::InfRecord r;
    put(r.type, type);
    put(r.unit_class, cls);
    r.mpv = static_cast<std::int16_t>(mpv);
    return r;
}

inline core::ObaRecord oba(int fm, int fy, int tm, int ty, int base_cost) {
    core::ObaRecord o;
    o.from_month = static_cast<std::int16_t>(fm);
    o.from_year = static_cast<std::int16_t>(fy);
    o.to_month = static_cast<std::int16_t>(tm);
    o.to_year = static_cast<std::int16_t>(ty);
    for (int i = 0; i < 11; ++i) {
        put(o.battery[i].name, ("B" + std::to_string(i + 2)).c_str());
        o.battery[i].cost = static_cast<std::int16_t>(base_cost + i);
    }
    return o;
}

inline core::SwRecord sw(const char* name, std::initializer_list<int> ratio) {
    core::SwRecord s;
    put(s.name, name);
    int i = 0;
    for (int r : ratio) s.ratio[i++] = static_cast<std::int16_t>(r);
    return s;
}

// Two infantry types, three vehicles (one Eastern Front only, one Western
// Front only, one rare), two guns, two OBA tables, two support weapons.
inline files::NatData small() {
    files::NatData d;
    d.infantry = {inf("4-6-8", "E", 12), inf("4-4-7", "1", 8)};
    d.vehicles = {unit("Tank A", "MT", 40, {{0, 6, 41, 12, 42, 1.2f}}),
                  unit("Tank B", "LT", 25, {{1, 5, 40, 6, 40, 1.0f}}),
                  unit("Car C", "AC", 15, {{0, 9, 39, 12, 42, 1.5f}, {0, 1, 43, 5, 45, 1.0f}})};
    d.ordnance = {unit("Gun D", "ATG", 20, {{0, 9, 39, 5, 45, 0.9f}}),
                  unit("Gun E", "INF", 15, {{1, 9, 39, 5, 45, 1.0f}})};
    d.armor_drm = {-1, -1, 0, 0, 0, 1, 2};
    d.oba = {oba(9, 39, 12, 42, 50), oba(1, 43, 5, 45, 80)};
    d.leader_ratio = 2.5f;
    d.sw = {sw("LMG", {3, 3, 3, 3, 3, 3, 3}), sw("E FT", {-1, -1, -1, 4, 4, 3, 3})};
    return d;
}

inline core::ForceInfo side(const char* nat, int theatre, int year, int month, float vrf = 1.2f,
                            float orf = 1.2f) {
    core::ForceInfo f;
    put(f.nationality, nat);
    f.theatre_no = static_cast<std::int16_t>(theatre);
    f.year = static_cast<std::int16_t>(year);
    f.month = static_cast<std::int16_t>(month);
    f.vehicle_rf = vrf;
    f.ordnance_rf = orf;
    return f;
}

}  // namespace fixture
