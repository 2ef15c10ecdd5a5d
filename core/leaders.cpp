#include "core/leaders.h"

#include <cmath>
#include <cstring>
#include <tuple>

#include "core/dice.h"

namespace core {

char battery_letter(int m) {
    if (m < 0 || m >= 26) return '?';
    return static_cast<char>('A' + m);
}

std::vector<ObaLine> oba_lines(const ObaRecord& oba) {
    constexpr int kMax = static_cast<int>(std::tuple_size_v<decltype(ObaRecord::module_ammo)>);
    int total = 0;
    for (std::int16_t n : oba.battery_bought) total += n > 0 ? n : 0;
    const int held = total < kMax ? total : kMax;
    // Do the recorded batteries of the modules account for every purchase?
    std::array<int, 11> per_entry{};
    bool exact = total <= kMax;
    for (int m = 0; m < held && exact; ++m) {
        const int j = oba.module_battery[m];
        if (j < 0 || j > 10)
            exact = false;
        else
            ++per_entry[j];
    }
    for (int j = 0; j < 11 && exact; ++j) exact = per_entry[j] == oba.battery_bought[j];

    std::vector<ObaLine> lines;
    int m = 0;
    for (int j = 0; j < 11; ++j) {
        if (exact) {
            for (int k = 0; k < held; ++k)
                if (oba.module_battery[k] == j)
                    lines.push_back({battery_letter(m++), static_cast<std::int16_t>(j), oba.module_ammo[k]});
            continue;
        }
        for (int k = 0; k < oba.battery_bought[j]; ++k, ++m) {
            const std::int16_t ammo = m < kMax ? oba.module_ammo[m] : static_cast<std::int16_t>(-1);
            lines.push_back({battery_letter(m), static_cast<std::int16_t>(j), ammo});
        }
    }
    return lines;
}

const char* oba_ammo_name(std::int16_t ammo) {
    return ammo >= 0 && ammo < static_cast<int>(oba_ammo.size()) ? oba_ammo[ammo] : "";
}

bool has_special(const ForceInfo& f) {
    return f.ski != 0 || f.winter_cam_inf != 0 || f.winter_cam_veh != 0 || f.mol != 0 || f.para != 0;
}

bool is_finnish(const ForceInfo& force) { return std::strcmp(force.nationality, "Finnish") == 0; }

std::int16_t DetAFVEquiv(const UnitList& vehicles) {
    float sum = 0.0f;
    for (const UnitRecord* r = vehicles.first(); r != nullptr; r = r->next) {
        if (r->purchased == 0 || std::strstr(r->type, "tr") != nullptr) continue;
        // A type may carry several codes and then counts once for each.
        for (const char* code : {"T", "AG", "SPA"})
            if (std::strstr(r->type, code)) sum += static_cast<float>(r->purchased);
        for (const char* code : {"ht", "AC", "APC"})
            if (std::strstr(r->type, code)) sum += static_cast<float>(r->purchased) / 2.0f;
    }
    return static_cast<std::int16_t>(sum / 3.0f);
}

void DetArmorLeaders(ForceInfo& force, std::int16_t drm, std::int16_t equiv, Dice& dice) {
    for (int i = 0; i < equiv; ++i) {
        int r = dice.dice_roll() + drm - 2;
        if (r < 0) r = 0;
        if (r < 4) ++force.armor_leaders[r];
    }
}

std::int32_t squads_of(const InfRecord& r) {
    std::int32_t n = 0;
    for (std::int16_t b : r.bought) n += b;
    return n;
}

std::int16_t DetTotElite(const ForceInfo& force, std::span<const InfRecord> inf) {
    if (is_finnish(force)) return 0;
    std::int32_t n = 0;
    for (const InfRecord& r : inf)
        if (std::strcmp(r.unit_class, "E") == 0) n += squads_of(r);
    return static_cast<std::int16_t>(n);
}

std::int32_t bonus_weighted_total(std::span<const InfRecord> inf) {
    std::int32_t t = 0;
    for (const InfRecord& r : inf)
        for (int c = 0; c < 8; ++c)
            t = static_cast<std::int32_t>(static_cast<float>(t) +
                                          static_cast<float>(r.mpv * r.bought[c]) * bonus_weight[c]);
    return t;
}

std::int16_t bonus_target(std::span<const InfRecord> inf) {
    const int count = static_cast<int>(inf.size());
    auto most = [&](int limit) {
        int best = -1;
        std::int32_t max = 0;
        for (int i = 0; i < limit; ++i) {
            const std::int32_t n = squads_of(inf[i]);
            if (n > max) {
                best = i;
                max = n;
            }
        }
        return best;
    };
    int best = most(count < 8 ? count : 8);
    if (best < 0) best = most(count);
    return static_cast<std::int16_t>(best);
}

std::int32_t bonus_squads(std::int32_t total, std::int16_t own_elr, std::int16_t opp_elr) {
    if (own_elr >= 5 || own_elr >= opp_elr) return 0;
    return total * (opp_elr - own_elr) / 100;
}

void det_equiv(ForceInfo& force, std::span<const InfRecord> inf) {
    std::int32_t equiv = 0;
    std::int32_t ae = 0;
    for (const InfRecord& r : inf) {
        const std::int32_t n = squads_of(r);
        if (std::strcmp(r.unit_class, "E") == 0 || std::strcmp(r.unit_class, "SS") == 0)
            equiv += n * 4 / 3;
        else if (std::strcmp(r.unit_class, "C") == 0)
            equiv += n * 2 / 3;
        else
            equiv += n;
        ae += r.bought[1] + r.bought[3] + r.bought[5] + r.bought[7];
    }
    force.equiv_squads = static_cast<std::int16_t>(equiv);
    force.ae_equiv = static_cast<std::int16_t>(ae * 4 / 3);
}

std::array<std::int16_t, 5> leader_slots(std::int16_t q, int n) {
    std::array<std::int16_t, 5> s{};
    if (n > 5) n = 5;
    if (n < 1) return s;
    s[0] = q;
    for (int k = 0; k < q; ++k)
        for (int i = 0; i + 1 < n; ++i)
            while (s[i] - s[i + 1] > 1) {
                --s[i];
                ++s[i + 1];
            }
    for (int k = 0; k < q; ++k)
        for (int i = n - 1; i >= 1; --i)
            if (s[i] == s[i - 1] && s[i] != 0) {
                --s[i];
                ++s[i - 1];
            }
    for (int i = 0; i < n; ++i)
        if (s[i] == 0) {
            --s[0];
            s[i] = 1;
            break;
        }
    return s;
}

int leader_divisor(float ratio) {
    // The ratio is scaled in double, as the nationality data were made for.
    const int a = static_cast<int>(static_cast<double>(ratio) * 10.0);
    // A ratio below 0.1 would divide by zero: take it as 0.1.
    return a < 1 ? 1 : a;
}

float leader_ratio_for(int tenths) {
    // The smallest float with that divisor: the first guess may lie above it
    // where floats are far apart.
    auto reaches = [tenths](float f) { return static_cast<double>(f) * 10.0 >= tenths; };
    float f = static_cast<float>(tenths) / 10.0f;
    while (reaches(std::nextafter(f, 0.0f))) f = std::nextafter(f, 0.0f);
    while (!reaches(f)) f = std::nextafter(f, 1e9f);
    return f;
}

LeaderQuota leader_quota(const ForceInfo& force) {
    const int a = leader_divisor(force.leader_ratio);
    const int b = force.equiv_squads * 10;
    return {static_cast<std::int16_t>(b / a), static_cast<std::int16_t>(b % a != 0 ? 1 : 0)};
}

void det_leaders(ForceInfo& force) {
    const LeaderQuota lq = leader_quota(force);
    const auto s = leader_slots(lq.q, 5);
    force.leaders = {0, lq.extra, s[0], s[1], s[2], s[3], s[4], 0};
}

void det_finnish_leaders(ForceInfo& force) {
    const LeaderQuota lq = leader_quota(force);
    const auto s = leader_slots(lq.q, 4);
    force.leaders = {0, 0, 0, static_cast<std::int16_t>(s[0] + lq.extra), s[1], s[2], s[3], 0};
}

void leader_ex(ForceInfo& force, Dice& dice) {
    auto& l = force.leaders;
    int best = 0;
    for (int i = 7; i >= 1; --i)
        if (l[i] != 0) {
            best = i;
            break;
        }
    const int roll = dice.dice_roll();
    if (roll == 12) {
        if (is_finnish(force)) return;
        ++l[0];
        if (l[2] > 0) {
            --l[2];
            return;
        }
        for (int i = 1; i <= 6; ++i)
            if (l[i] != 0) {
                --l[i];
                return;
            }
        return;
    }
    const int k = leader_ex_table[roll - 2];
    // Without any leader there is no best one to replace.
    if (k > best && l[best] > 0) {
        ++l[k];
        --l[best];
    }
}

void det_sw(ForceInfo& force, std::span<SwRecord> sw) {
    const int y = force.year - 39;
    for (SwRecord& w : sw) {
        w.allowed = 0;
        if (y < 0 || y > 6) continue;
        const std::int16_t ratio = w.ratio[y];
        // A ratio of 0 (or below, other than -1) is damaged data: nothing allowed.
        if (ratio <= 0) continue;
        const std::int16_t base = std::strstr(w.name, "E ") ? force.ae_equiv : force.equiv_squads;
        w.allowed = static_cast<std::int16_t>(base / ratio);
    }
}

}  // namespace core
