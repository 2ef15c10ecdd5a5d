// Exact, not sampled: every roll is enumerated through the generator's own
// functions with scripted draws, each draw weighted by how many of the
// 32768 raw values give it. A die face is a raw value modulo 6; a uniform
// pick among n candidates is a raw value modulo n (n <= 10), so the raw
// values are taken in their 2520 classes modulo lcm(1..10), which decide
// every such face and pick alike.
#include "draw.h"

#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

#include "campaigns.h"
#include "core/config.h"
#include "core/dice.h"
#include "core/generator.h"
#include "core/names.h"
#include "theatre_reader.h"

namespace zebdata {
namespace {

constexpr int kRaw = 32768;
constexpr int kClasses = 2520;

// Probability of a raw value class modulo `mod`.
double class_weight(int k, int mod) { return static_cast<double>((kRaw - 1 - k) / mod + 1) / kRaw; }
double face_weight(int face) { return class_weight(face - 1, 6); }

struct DrawError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs f with the scripted raw draws; every draw must be used.
template <class F>
void scripted(const std::vector<int>& draws, F f) {
    core::ScriptedRandom src(draws);
    core::RngScope scope(src);
    try {
        f();
    } catch (const std::out_of_range&) {
        throw DrawError("the generator takes more draws than this check knows of");
    }
    if (src.left()) throw DrawError("the generator takes fewer draws than this check knows of");
}

std::array<double, 6> theatre_weights() {
    std::array<double, 6> w{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            core::ScenarioRecord r{};
            scripted(core::faces({a, b}), [&] { core::det_theatre(r); });
            w[static_cast<std::size_t>(r.theatre_no)] += face_weight(a) * face_weight(b);
        }
    return w;
}

// [month index 0..71]
std::array<double, 72> month_weights() {
    std::array<double, 72> w{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) {
                core::ScenarioRecord r{};
                scripted(core::faces({a, b, c}), [&] { core::det_date(r); });
                w[static_cast<std::size_t>(r.year * 12 + r.month_no - 1)] +=
                    face_weight(a) * face_weight(b) * face_weight(c);
            }
    return w;
}

// Probability of each column 0..16 being chosen, one side at a time: the
// other side's die shows face 1, which takes its first candidate without a
// pick (Axis draws come first). All zero when det_nat finds no nationality
// for a side.
std::array<double, 17> nat_weights(const core::TheatreData& table, int year, int month) {
    std::array<double, 17> w{};
    core::ScenarioRecord r{};
    auto run = [&](const std::vector<int>& draws) {
        r = core::ScenarioRecord{};
        r.year = static_cast<std::int16_t>(year);
        r.month_no = static_cast<std::int16_t>(month);
        int ok = 0;
        scripted(draws, [&] { ok = core::det_nat(r, table); });
        return ok;
    };
    try {
        if (run({}) == 0) return w;  // refused before any draw
        throw DrawError("det_nat chose without a die roll");
    } catch (const DrawError& e) {
        if (std::string(e.what()).find("more draws") == std::string::npos) throw;
    }
    auto column = [](const char* name) {
        for (std::size_t i = 0; i < core::axis_nat.size(); ++i)
            if (std::string(core::axis_nat[i]) == name) return static_cast<int>(i);
        for (std::size_t j = 0; j < core::allied_nat.size(); ++j)
            if (std::string(core::allied_nat[j]) == name) return static_cast<int>(7 + j);
        throw DrawError("det_nat chose an unknown nationality");
    };
    // Which faces take a pick the generator decides: a face that wants one
    // runs out of draws without it and is tried again with every pick class.
    for (int side = 0; side < 2; ++side)
        for (int face = 1; face <= 6; ++face) {
            auto draws = [&](std::vector<int> mine) {
                if (side == 0) mine.push_back(0);
                else mine.insert(mine.begin(), 0);
                return mine;
            };
            bool picks = false;
            try {
                if (!run(draws({face - 1}))) throw DrawError("det_nat refused after its die rolls");
                w[static_cast<std::size_t>(column(r.nat_name[side]))] += face_weight(face);
            } catch (const DrawError& e) {
                if (std::string(e.what()).find("more draws") == std::string::npos) throw;
                picks = true;
            }
            if (!picks) continue;
            for (int k = 0; k < kClasses; ++k) {
                if (!run(draws({face - 1, k}))) throw DrawError("det_nat refused after its die rolls");
                w[static_cast<std::size_t>(column(r.nat_name[side]))] += face_weight(face) * class_weight(k, kClasses);
            }
        }
    return w;
}

std::string percent(double share) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f%%", 100.0 * share);
    return buf;
}

struct Outcome {
    int theatre, month, axis, allied;
    double p;  // within the theatre
};

}  // namespace

int cmd_draw(const std::string& theatre_path, const std::string& campaigns_path) {
    Theatres th;
    std::vector<Campaign> campaigns;
    std::string err;
    if (!read_theatres(theatre_path, th, err)) {
        std::fprintf(stderr, "%s: %s\n", theatre_path.c_str(), err.c_str());
        return 1;
    }
    if (!read_campaigns(campaigns_path, campaigns, err)) {
        std::fprintf(stderr, "%s: %s\n", campaigns_path.c_str(), err.c_str());
        return 1;
    }
    core::reset_config_defaults();
    const auto tw = theatre_weights();
    const auto mw = month_weights();

    int faults = 0;
    auto fault = [&](int t, int m, const std::string& what) {
        std::printf("FAULT: %s %d/%d: %s\n", core::theatre[static_cast<std::size_t>(t)], m % 12 + 1, 40 + m / 12,
                    what.c_str());
        ++faults;
    };
    // p[t][m][col]: probability within theatre t of month m with that side's
    // column chosen; side shares per month for the main-army rule.
    std::vector<Outcome> outcomes;
    std::array<std::array<std::array<double, 17>, 72>, 6> side_share{};
    std::array<std::array<double, 72>, 6> month_p{};
    std::array<double, 6> success{};
    try {
        for (int t = 0; t < 6; ++t) {
            core::TheatreData table{};
            for (int y = 0; y < 6; ++y)
                for (int m = 1; m <= 12; ++m) table[static_cast<std::size_t>(y)][static_cast<std::size_t>(m)] = th[t][y][m];
            for (int i = 0; i < 72; ++i) {
                const auto w = nat_weights(table, i / 12, i % 12 + 1);
                double ax = 0;
                for (int c = 0; c < 7; ++c) ax += w[static_cast<std::size_t>(c)];
                if (ax == 0) continue;
                month_p[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)] = mw[static_cast<std::size_t>(i)];
                success[static_cast<std::size_t>(t)] += mw[static_cast<std::size_t>(i)];
                side_share[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)] = w;
                for (int a = 0; a < 7; ++a)
                    for (int b = 7; b < 17; ++b)
                        if (w[static_cast<std::size_t>(a)] > 0 && w[static_cast<std::size_t>(b)] > 0)
                            outcomes.push_back({t, i, a, b,
                                                mw[static_cast<std::size_t>(i)] * w[static_cast<std::size_t>(a)] *
                                                    w[static_cast<std::size_t>(b)]});
            }
        }
    } catch (const DrawError& e) {
        std::fprintf(stderr, "zebdata draw: %s\n", e.what());
        return 1;
    }

    auto name = [](int col) { return col < 7 ? core::axis_nat[static_cast<std::size_t>(col)]
                                             : core::allied_nat[static_cast<std::size_t>(col - 7)]; };
    // Every pairing drawn must be a meeting, every nationality drawn part of a
    // campaign drawn in that month.
    for (const auto& o : outcomes) {
        bool met = false;
        for (const auto& c : campaigns) {
            if (c.theatre != o.theatre || !c.months.count(o.month)) continue;
            bool a = false, b = false;
            for (const auto& p : c.axis) a |= p.nat == o.axis;
            for (const auto& p : c.allied) b |= p.nat == o.allied;
            met |= a && b;
        }
        if (!met)
            fault(o.theatre, o.month, std::string(name(o.axis)) + " against " + name(o.allied) + ", " +
                                          percent(o.p / month_p[static_cast<std::size_t>(o.theatre)][static_cast<std::size_t>(o.month)]) +
                                          " of the month's scenarios there, never met");
    }
    for (int t = 0; t < 6; ++t)
        for (int i = 0; i < 72; ++i)
            for (int col = 0; col < 17; ++col) {
                if (side_share[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)][static_cast<std::size_t>(col)] == 0) continue;
                bool drawn = false;
                for (const auto& c : campaigns) {
                    if (c.theatre != t || !c.drawn(i)) continue;
                    for (const auto* s : {&c.axis, &c.allied})
                        for (const auto& p : *s) drawn |= p.nat == col;
                }
                if (!drawn) fault(t, i, std::string(name(col)) + " drawn outside the campaigns of the month");
            }
    // Main armies: at least half of their side's picks where they are drawn.
    for (const auto& c : campaigns)
        for (int i : c.months) {
            if (!c.drawn(i)) continue;
            const auto& w = side_share[static_cast<std::size_t>(c.theatre)][static_cast<std::size_t>(i)];
            for (const auto* s : {&c.axis, &c.allied})
                for (const auto& p : *s) {
                    if (w[static_cast<std::size_t>(p.nat)] == 0)
                        fault(c.theatre, i, std::string(name(p.nat)) + " of \"" + c.name + "\" is never drawn");
                    else if (p.main && w[static_cast<std::size_t>(p.nat)] < 0.5)
                        fault(c.theatre, i, std::string("main army ") + name(p.nat) + " of \"" + c.name + "\" gets " +
                                                percent(w[static_cast<std::size_t>(p.nat)]) + " of its side's picks");
                }
        }

    // Shares per campaign over its drawn months, weighted by the date roll.
    std::printf("| Theatre | Months | Campaign | Axis | Allied |\n|---|---|---|---|---|\n");
    for (const auto& c : campaigns) {
        std::set<int> drawn;
        for (int i : c.months)
            if (c.drawn(i)) drawn.insert(i);
        if (drawn.empty()) continue;
        std::array<double, 17> share{};
        double total = 0;
        for (int i : drawn) {
            const double mp = month_p[static_cast<std::size_t>(c.theatre)][static_cast<std::size_t>(i)];
            total += mp;
            for (int col = 0; col < 17; ++col)
                share[static_cast<std::size_t>(col)] +=
                    mp * side_share[static_cast<std::size_t>(c.theatre)][static_cast<std::size_t>(i)][static_cast<std::size_t>(col)];
        }
        auto list = [&](int from, int to) {
            std::string s;
            for (int col = from; col < to; ++col) {
                const double v = total > 0 ? 100.0 * share[static_cast<std::size_t>(col)] / total : 0;
                if (v <= 0) continue;
                char buf[48];
                if (v < 0.5) std::snprintf(buf, sizeof buf, "%s%s <1", s.empty() ? "" : ", ", name(col));
                else std::snprintf(buf, sizeof buf, "%s%s %.0f", s.empty() ? "" : ", ", name(col), v);
                s += buf;
            }
            return s;
        };
        std::printf("| %s | %s | %s | %s | %s |\n", core::theatre[static_cast<std::size_t>(c.theatre)],
                    month_ranges(drawn).c_str(), c.name.c_str(), list(0, 7).c_str(), list(7, 17).c_str());
    }
    double all = 0;
    for (int t = 0; t < 6; ++t) all += tw[static_cast<std::size_t>(t)] * success[static_cast<std::size_t>(t)];
    std::printf("\nScenarios by theatre:");
    for (int t = 0; t < 6; ++t)
        if (tw[static_cast<std::size_t>(t)] > 0)
            std::printf(" %s %.1f%%", core::theatre[static_cast<std::size_t>(t)],
                        100.0 * tw[static_cast<std::size_t>(t)] * success[static_cast<std::size_t>(t)] / all);
    std::printf(" (China/Burma and the Pacific, which the theatre roll never gives, are shown as if drawn)\n");
    std::printf("%d fault%s\n", faults, faults == 1 ? "" : "s");
    return faults ? 1 : 0;
}

}  // namespace zebdata
