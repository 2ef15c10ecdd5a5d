// Exact, not sampled: every roll is enumerated through the generator's own
// functions with scripted draws, each draw weighted by how many of the
// 32768 raw values give it. A die face is a raw value modulo 6; a uniform
// pick among n candidates is a raw value modulo n (n <= 10), so the raw
// values are taken in their 2520 classes modulo lcm(1..10), which decide
// every such face and pick alike.
#include "draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "campaigns.h"
#include "core/config.h"
#include "core/dice.h"
#include "core/edition.h"
#include "core/generator.h"
#include "core/names.h"
#include "theatre_reader.h"

namespace zebdata {
namespace {

constexpr int kRaw = 32768;
constexpr int kClasses = 2520;

// Probability of a raw value class modulo `mod`.
double class_weight(int k, int mod) { return static_cast<double>((kRaw - 1 - k) / mod + 1) / kRaw; }
// Face 1 is raw class 0. As 32768 = 6 * 5461 + 2, faces 1 and 2 each have 5462 raw values and the
// other four 5461, so the faces are not quite equally likely.
double face_weight(int face) { return class_weight(face - 1, 6); }

// Raised when a script and the generator disagree on the number of draws, or when the generator
// gives a result this check cannot place. The message matters: each_roll and nat_weights search it
// to tell a script that is too short from a real failure.
struct DrawError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs f on dice of the scripted raw draws; every draw must be used.
template <class F>
void scripted(const std::vector<int>& draws, F f) {
    core::ScriptedRandom src(draws);
    core::Dice dice(src);
    try {
        f(dice);
    } catch (const std::out_of_range&) {
        // The words "more draws" are what each_roll and nat_weights look for; reworded here alone,
        // a run that just needs another die would end the command.
        throw DrawError("the generator takes more draws than this check knows of");
    }
    // Left-over draws mean that the weights given to the script do not belong to the rolls really
    // made, so this case is never retried.
    if (src.left()) throw DrawError("the generator takes fewer draws than this check knows of");
}

// Calls f with every sequence of die faces it draws, each with its
// probability: a run that wants one more die is tried again with each face.
template <class Run, class Leaf>
void each_roll(std::vector<int>& raws, double p, const Run& run, const Leaf& leaf) {
    // A run may break off halfway and start again with a longer script, so run must set up its own
    // state each time. leaf comes straight after a complete run and may read what that run left
    // behind. It is called outside the try block, so an error thrown in it is not taken for a
    // missing die.
    try {
        scripted(raws, run);
    } catch (const DrawError& e) {
        if (std::string(e.what()).find("more draws") == std::string::npos) throw;
        for (int face = 1; face <= 6; ++face) {
            // raws is shared by the whole recursion: each level adds one die and takes it off
            // again. Two dice showing 1 and 6 reach leaf with p * 5462/32768 * 5461/32768.
            raws.push_back(face - 1);
            each_roll(raws, p * face_weight(face), run, leaf);
            raws.pop_back();
        }
        return;
    }
    leaf(p);
}

// The probabilities below are those of the whole war unless told otherwise.
constexpr core::Edition kWholeWar = core::Edition::whole_war();

std::array<double, 6> theatre_weights(const core::Edition& edition) {
    // All 36 rolls of two dice are played and their weights added up by the theatre they give, so
    // the six entries sum to 1. scripted() throws if det_theatre takes any other number of draws.
    std::array<double, 6> w{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            core::ScenarioRecord r{};
            scripted(core::faces({a, b}), [&](core::Dice& dice) { core::det_theatre(r, edition, dice); });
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
                scripted(core::faces({a, b, c}), [&](core::Dice& dice) { core::det_date(r, dice); });
                // The record's year counts from 1940 as 0, so year 1 and month 6 land on index 17,
                // the same numbering that the campaign table uses.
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
    // Returns det_nat's verdict and leaves the chosen names in r, which the code below reads right
    // after the call. r starts fresh each time, so nothing carries over from a run that broke off.
    auto run = [&](const std::vector<int>& draws) {
        r = core::ScenarioRecord{};
        r.year = static_cast<std::int16_t>(year);
        r.month_no = static_cast<std::int16_t>(month);
        int ok = 0;
        scripted(draws, [&](core::Dice& dice) { ok = core::det_nat(r, table, core::ConfigRecord{}, dice); });
        return ok;
    };
    try {
        // An empty script separates two cases: a result of 0 means that det_nat refused the month
        // without rolling, while running out of draws means that it does roll, and the enumeration
        // below goes ahead.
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
            // Places the draws of the side under study around the other side's fixed raw 0. Face 4
            // with pick class k becomes {3, k, 0} for the Axis and {0, 3, k} for the Allies.
            auto draws = [&](std::vector<int> mine) {
                if (side == 0)
                    mine.push_back(0);
                else
                    mine.insert(mine.begin(), 0);
                return mine;
            };
            bool picks = false;
            try {
                // The run is judged before w changes, so a run that lacks draws adds nothing. When
                // an Axis face wants a pick, the pick uses up the 0 meant for the Allied die, and
                // that die then runs out; either way the face ends up marked as picking.
                if (!run(draws({face - 1}))) throw DrawError("det_nat refused after its die rolls");
                w[static_cast<std::size_t>(column(r.nat_name[side]))] += face_weight(face);
            } catch (const DrawError& e) {
                if (std::string(e.what()).find("more draws") == std::string::npos) throw;
                picks = true;
            }
            if (!picks) continue;
            // The class weights sum to 1, so the face's whole weight is spread over its
            // candidates; among three candidates each gets 840 classes. 32768 = 13 * 2520 + 8, so
            // classes 0 to 7 hold 14 raw values and the others 13.
            for (int k = 0; k < kClasses; ++k) {
                if (!run(draws({face - 1, k}))) throw DrawError("det_nat refused after its die rolls");
                w[static_cast<std::size_t>(column(r.nat_name[side]))] +=
                    face_weight(face) * class_weight(k, kClasses);
            }
        }
    return w;
}

std::string percent(double share) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f%%", 100.0 * share);
    return buf;
}

// month is the index 0..71, axis a column 0..6 and allied a column 7..16. In cmd_draw p is the
// date roll's weight times both sides' shares; cmd_draw_outcomes then divides it by the theatre's
// total.
struct Outcome {
    int theatre, month, axis, allied;
    double p;  // within the theatre
};

// Attack, Recon, Defend of a side with the initiative modifier v.
std::array<double, 3> postures(int v) {
    // Only side 0 is measured: it gets the modifier and all six faces, while side 1 stays at
    // modifier 0 and face 1. The result is used for both sides, in the order of core::posture.
    std::array<double, 3> out{};
    for (int face = 1; face <= 6; ++face) {
        core::ScenarioRecord r{};
        r.init_drm = {static_cast<std::int16_t>(v), 0};
        scripted(core::faces({face, 1}), [&](core::Dice& dice) { core::det_init(r, dice); });
        for (std::size_t k = 0; k < 3; ++k)
            if (std::string(r.initiative[0]) == core::posture[k]) out[k] += face_weight(face);
    }
    return out;
}

const char* name_of(int col) {
    return col < 7 ? core::axis_nat[static_cast<std::size_t>(col)]
                   : core::allied_nat[static_cast<std::size_t>(col - 7)];
}

// A scenario of theatre t in month i (index) between the two columns.
core::ScenarioRecord scenario(int t, int i, int axis, int allied) {
    // The reset comes first so that it cannot wipe the fields set after it. Index 17 becomes year
    // 1, month 6.
    core::ScenarioRecord r{};
    core::reset_for_generation(r);
    r.theatre_no = static_cast<std::int16_t>(t);
    r.year = static_cast<std::int16_t>(i / 12);
    r.month_no = static_cast<std::int16_t>(i % 12 + 1);
    r.nat_name = {name_of(axis), name_of(allied)};
    r.scen_type = "Fixed Defense";  // what the special checks start from; they never read it
    return r;
}

// The record without its extras (it owns them, so it is not copyable).
void copy(core::ScenarioRecord& d, const core::ScenarioRecord& s) {
    // A field missing from this list keeps the old value of d. The callers reuse one record over
    // many runs, so such a field would leak from one roll into the next; a new field that the
    // generator reads or writes has to be added here.
    d.theatre_no = s.theatre_no;
    d.year = s.year;
    d.month_no = s.month_no;
    d.turns = s.turns;
    d.bpv = s.bpv;
    d.init_drm = s.init_drm;
    d.nat_name = s.nat_name;
    d.initiative = s.initiative;
    d.points = s.points;
    d.board = s.board;
    d.board_turned = s.board_turned;
    d.board_count = s.board_count;
    d.stream = s.stream;
    d.terrain_name = s.terrain_name;
    d.victory_text = s.victory_text;
    d.obj_flag = s.obj_flag;
    d.scen_type = s.scen_type;
    d.weather_no = s.weather_no;
    std::copy(std::begin(s.ec_text), std::end(s.ec_text), std::begin(d.ec_text));
    d.fog_level = s.fog_level;
    d.fog_density = s.fog_density;
    d.elr = s.elr;
    std::copy(std::begin(s.wind_text), std::end(s.wind_text), std::begin(d.wind_text));
    std::copy(std::begin(s.special_ec), std::end(s.special_ec), std::begin(d.special_ec));
    d.ec_mod = s.ec_mod;
}

// Weather code of the scenario -> probability.
std::map<int, double> weathers(const core::ScenarioRecord& base) {
    std::map<int, double> out;
    // Starts with no dice at all, so each_roll finds out by itself how many det_weather wants. The
    // copy at the start of each run clears away what a run that broke off had already written.
    std::vector<int> raws;
    core::ScenarioRecord r;
    each_roll(
        raws, 1.0,
        [&](core::Dice& dice) {
            copy(r, base);
            core::det_weather(r, kWholeWar, dice);
        },
        [&](double p) { out[r.weather_no] += p; });
    return out;
}

// Terrain of the scenario's boards -> probability. Only the count and terrain
// dice are enumerated; the boards themselves come from a generator of ours.
class TailRandom final : public core::RandomSource {
public:
    explicit TailRandom(std::vector<int> head) : head_(std::move(head)) {}
    // Never runs out, unlike the scripted source: past the head it goes on with the tail
    // generator. The number of draws is therefore not checked here.
    int next() override { return pos_ < head_.size() ? head_[pos_++] : tail_.next(); }
    // Reseeding does nothing, so the generator cannot disturb the scripted head or the tail.
    void seed(std::uint32_t) override {}

private:
    std::vector<int> head_;
    std::size_t pos_ = 0;
    // The fixed seed makes the boards, and with them the report, the same on every run.
    core::Lcg15 tail_{12345};
};

// On the board set the generator takes for the scenario.
std::map<std::string, double> terrains(const core::ScenarioRecord& base, const core::Configuration& config) {
    std::map<std::string, double> out;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            core::ScenarioRecord r;
            copy(r, base);
            // The first die is held at face 1 and carries no weight; the two that follow are
            // enumerated, so the 36 weights sum to 1. Every pass builds a new source and thus
            // starts the tail from the same point.
            TailRandom src(core::faces({1, a, b}));
            core::Dice dice(src);
            core::det_boards(r, core::board_set(r, config, kWholeWar), config.record, dice);
            out[r.terrain_name] += face_weight(a) * face_weight(b);
        }
    return out;
}

// The weather codes that cmd_draw adds up as snow and frozen water.
bool snowy(int weather_no) { return weather_no == 5 || weather_no >= 8; }

// year counts from 1940 as 0 and month runs from 1 to 12, so {2, 1, 5} is theatre 2 in 5/41, month
// index 16.
struct Operation {
    const char* name;
    int theatre, year, month;
};

}  // namespace

// Works in stages that build on each other: load both tables, compute the exact odds of every
// month, nationality and posture, hold them against the campaigns, then build the four texts that
// are printed at the end. Faults do not stop the run; they are counted and make the result 1, as
// does a table that cannot be read.
int cmd_draw(const std::string& theatre_path, const std::string& campaigns_path, bool readme) {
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
    core::Configuration config;  // the built-in one
    const auto tw = theatre_weights(core::Edition::classic());
    const auto tw_whole = theatre_weights(kWholeWar);
    const bool redraws_whole = kWholeWar.redraws_date_in_theatre();
    const auto mw = month_weights();
    std::array<std::array<double, 3>, 10> post{};
    // One row for each modifier 0..9; the lookups below use row 9 for larger table values.
    for (int v = 0; v < 10; ++v) post[static_cast<std::size_t>(v)] = postures(v);

    // With readme set, fault lines go to stderr so that stdout holds nothing but the texts.
    std::FILE* report = readme ? stderr : stdout;
    int faults = 0;
    auto fault = [&](int t, int m, const std::string& what) {
        std::fprintf(report, "FAULT: %s %d/%d: %s\n", core::theatre[static_cast<std::size_t>(t)], m % 12 + 1,
                     40 + m / 12, what.c_str());
        ++faults;
    };
    // Reads the cell for month index i; the months in the table are numbered from 1, hence the +
    // 1.
    auto value = [&](int t, int i, int col) {
        return th[static_cast<std::size_t>(t)][static_cast<std::size_t>(i / 12)]
                 [static_cast<std::size_t>(i % 12 + 1)][static_cast<std::size_t>(col)];
    };
    auto at = [](auto& a, int i) -> auto& { return a[static_cast<std::size_t>(i)]; };

    // side_share[t][m][col]: probability of the column within its side in
    // month m of theatre t; month_p the date roll's probability of m.
    std::vector<Outcome> outcomes;
    // Months in which nobody can be drawn keep zeros in side_share and month_p. success[t] is the
    // probability that the date roll hits a month with fighting in theatre t.
    std::array<std::array<std::array<double, 17>, 72>, 6> side_share{};
    std::array<std::array<double, 72>, 6> month_p{};
    std::array<double, 6> success{};
    try {
        for (int t = 0; t < 6; ++t) {
            core::TheatreData table{};
            for (int y = 0; y < 6; ++y)
                for (int m = 1; m <= 12; ++m)
                    at(table, y)[static_cast<std::size_t>(m)] =
                        th[static_cast<std::size_t>(t)][static_cast<std::size_t>(y)]
                          [static_cast<std::size_t>(m)];
            for (int i = 0; i < 72; ++i) {
                const auto w = nat_weights(table, i / 12, i % 12 + 1);
                double ax = 0;
                for (int c = 0; c < 7; ++c) ax += at(w, c);
                // nat_weights gives either both sides or all zeros, so looking at the Axis half is
                // enough.
                if (ax == 0) continue;
                at(at(month_p, t), i) = at(mw, i);
                at(success, t) += at(mw, i);
                at(at(side_share, t), i) = w;
                // The two sides are chosen by separate draws, so their shares multiply. The p
                // values of a month add up to that month's weight in the date roll.
                for (int a = 0; a < 7; ++a)
                    for (int b = 7; b < 17; ++b)
                        if (at(w, a) > 0 && at(w, b) > 0)
                            outcomes.push_back({t, i, a, b, at(mw, i) * at(w, a) * at(w, b)});
            }
        }
    } catch (const DrawError& e) {
        std::fprintf(stderr, "zebdata draw: %s\n", e.what());
        return 1;
    }
    auto share_of = [&](int t, int i, int col) { return at(at(at(side_share, t), i), col); };

    // Every pairing drawn must be a meeting, every nationality drawn part of a
    // campaign drawn in that month.
    for (const auto& o : outcomes) {
        // One campaign must list both nationalities; two campaigns with one each do not make a
        // meeting. This looks at all months of a campaign, omitted ones included, whereas the next
        // check accepts only drawn months.
        bool met = false;
        for (const auto& c : campaigns)
            if (c.theatre == o.theatre && c.months.count(o.month))
                met |= c.lists(o.axis) && c.lists(o.allied);
        if (!met)
            fault(o.theatre, o.month,
                  std::string(name_of(o.axis)) + " against " + name_of(o.allied) + ", " +
                      percent(o.p / at(at(month_p, o.theatre), o.month)) +
                      " of the month's scenarios there, never met");
    }
    for (int t = 0; t < 6; ++t)
        for (int i = 0; i < 72; ++i)
            for (int col = 0; col < 17; ++col) {
                if (share_of(t, i, col) == 0) continue;
                bool drawn = false, attacks = false;
                for (const auto& c : campaigns) {
                    if (c.theatre != t || !c.drawn(i) || !c.lists(col)) continue;
                    drawn = true;
                    // Only the presence of an offensive counts here, whether its modifier is 0 or
                    // 1.
                    attacks |= c.attacks.count({col, i}) > 0;
                }
                if (!drawn)
                    fault(t, i, std::string(name_of(col)) + " drawn outside the campaigns of the month");
                // The table's value for the column picks the posture row, in which p[0] is Attack
                // and p[1] Recon.
                const auto& p = at(post, std::min<int>(9, value(t, i, col)));
                if (!attacks && p[0] > 0)
                    fault(t, i,
                          std::string(name_of(col)) + " attacks in " + percent(p[0]) +
                              " of its scenarios with no offensive of the table");
                if (p[1] == 0 && p[0] == 0) fault(t, i, std::string(name_of(col)) + " can only defend");
            }
    for (const auto& c : campaigns)
        for (int i : c.months) {
            // The check in the other direction: what the table promises for a drawn month must
            // really come up.
            if (!c.drawn(i)) continue;
            for (const auto* s : {&c.axis, &c.allied})
                for (const auto& p : *s) {
                    // For a main army this is held against each other column of its side: 60%
                    // beside 31% is a fault, since 60 is less than 62. The 1e-9 absorbs the
                    // rounding of the summed weights.
                    const double w = share_of(c.theatre, i, p.nat);
                    if (w == 0) {
                        fault(c.theatre, i,
                              std::string(name_of(p.nat)) + " of \"" + c.name + "\" is never drawn");
                        continue;
                    }
                    // A main army has at least twice the picks of any other of its side.
                    if (p.main)
                        for (int other = p.nat < 7 ? 0 : 7; other < (p.nat < 7 ? 7 : 17); ++other)
                            if (other != p.nat && w < 2 * share_of(c.theatre, i, other) - 1e-9)
                                fault(c.theatre, i,
                                      std::string("main army ") + name_of(p.nat) + " of \"" + c.name +
                                          "\" gets " + percent(w) + " of its side's picks, " +
                                          name_of(other) + " " + percent(share_of(c.theatre, i, other)));
                }
            // A nationality with no share is passed over, because the loop above has already
            // reported it: read_campaigns accepts offensives only from nationalities that the
            // campaign lists.
            for (const auto& [key, v] : c.attacks)
                if (key.second == i && share_of(c.theatre, i, key.first) > 0 &&
                    at(post, std::min<int>(9, value(c.theatre, i, key.first)))[0] == 0)
                    fault(c.theatre, i,
                          std::string(name_of(key.first)) + " attacks in \"" + c.name +
                              "\" but can never attack");
        }

    // Shares and postures per campaign over its drawn months, weighted by the date roll.
    std::string table =
        "| Theatre | Months | Campaign | Axis | Allied | Attack / Recon / Defend, Axis | Allied "
        "|\n|---|---|---|---|---|---|---|\n";
    for (const auto& c : campaigns) {
        std::set<int> drawn;
        for (int i : c.months)
            if (c.drawn(i)) drawn.insert(i);
        if (drawn.empty()) continue;
        std::array<double, 17> share{};
        std::array<std::array<double, 3>, 2> side_post{};
        std::array<double, 2> side_total{};
        double total = 0;
        for (int i : drawn) {
            const double mp = at(at(month_p, c.theatre), i);
            // Months count by their weight in the date roll, so a month that is rolled twice as
            // often moves the averages twice as much.
            total += mp;
            for (int col = 0; col < 17; ++col) {
                const double w = mp * share_of(c.theatre, i, col);
                at(share, col) += w;
                // The share above takes in every column drawn in these months, even one from
                // another campaign. The postures count only nationalities that this campaign lists
                // or states a share for.
                if (w == 0 || !(c.lists(col) || c.shares.count(col))) continue;
                const int side = col < 7 ? 0 : 1;
                at(side_total, side) += w;
                for (int k = 0; k < 3; ++k)
                    at(at(side_post, side), k) +=
                        w * at(at(post, std::min<int>(9, value(c.theatre, i, col))), k);
            }
        }
        auto list = [&](int from, int to) {
            std::string s;
            for (int col = from; col < to; ++col) {
                // Dividing by the months' total weight gives the percentage within the side: a
                // column weight of 0.005 out of 0.02 is 25.
                const double v = total > 0 ? 100.0 * at(share, col) / total : 0;
                const bool stated = c.shares.count(col) > 0;
                // A column that is never drawn still appears if the table states a share for it,
                // so that the gap shows.
                if (v <= 0 && !stated) continue;
                char buf[64];
                // Rounds to whole percent, but 0.3 becomes "<1" instead of a 0 that would look
                // like never.
                const std::string drawn_text =
                    v > 0 && v < 0.5 ? "<1" : std::to_string(static_cast<int>(v + 0.5));
                if (stated)
                    std::snprintf(buf, sizeof buf, "%s%s %d / %s", s.empty() ? "" : ", ", name_of(col),
                                  c.shares.at(col), drawn_text.c_str());
                else
                    std::snprintf(buf, sizeof buf, "%s%s %s", s.empty() ? "" : ", ", name_of(col),
                                  drawn_text.c_str());
                s += buf;
                // A stated 80 against a drawn 68 is 12 points off and a fault. It is printed and
                // counted here because fault() names a single month and this concerns the whole
                // range.
                if (stated && std::abs(v - c.shares.at(col)) > 10) {
                    std::fprintf(report, "FAULT: %s %s: %s of \"%s\": drawn %.0f%%, the table says %d%%\n",
                                 core::theatre[static_cast<std::size_t>(c.theatre)],
                                 month_ranges(drawn).c_str(), name_of(col), c.name.c_str(), v,
                                 c.shares.at(col));
                    ++faults;
                }
            }
            return s;
        };
        auto arc = [&](int side) {
            // A side with no weight gets a dash, which also avoids dividing by zero.
            if (at(side_total, side) == 0) return std::string("-");
            char buf[32];
            const auto& p = at(side_post, side);
            const double n = at(side_total, side);
            std::snprintf(buf, sizeof buf, "%.0f / %.0f / %.0f", 100 * p[0] / n, 100 * p[1] / n,
                          100 * p[2] / n);
            return std::string(buf);
        };
        // list() prints and counts faults as well as building text, so it must run just once for
        // each side.
        const std::string axis = list(0, 7), allied = list(7, 17);
        table += std::string("| ") + core::theatre[static_cast<std::size_t>(c.theatre)] + " | " +
                 month_ranges(drawn) + " | " + c.name + (c.shares.empty() ? "" : " (target / drawn)") +
                 " | " + axis + " | " + allied + " | " + arc(0) + " | " + arc(1) + " |\n";
    }

    // Scenarios by theatre: without the whole war a month without fighting
    // draws the theatre again; with it the date is drawn again in the theatre.
    auto by_theatre = [&](const std::array<double, 6>& weights, bool redraw_date) {
        std::array<double, 6> out{};
        double all = 0;
        for (int t = 0; t < 6; ++t) {
            // Take two theatres of weight 1/2 whose date rolls succeed with 0.5 and 0.25. Drawing
            // the theatre again gives 0.25 to 0.125, so 2/3 and 1/3; drawing only the date again
            // leaves 1/2 and 1/2.
            at(out, t) = at(weights, t) * (redraw_date ? (at(success, t) > 0 ? 1.0 : 0.0) : at(success, t));
            all += at(out, t);
        }
        for (auto& x : out) x /= all;
        return out;
    };
    const auto classic = by_theatre(tw, false);
    const auto whole = by_theatre(tw_whole, redraws_whole);
    std::string theatres = "Scenarios by theatre, without `--whole-war`:";
    for (int t = 0, n = 0; t < 6; ++t)
        if (at(classic, t) > 0)
            theatres += std::string(n++ ? ", " : " ") + core::theatre[static_cast<std::size_t>(t)] + " " +
                        percent(at(classic, t));
    theatres += "; with it:";
    for (int t = 0; t < 6; ++t) {
        theatres += std::string(t ? ", " : " ") + core::theatre[static_cast<std::size_t>(t)] + " " +
                    percent(at(whole, t)) + " (weight " +
                    std::to_string(static_cast<int>(at(tw_whole, t) * 36 + 0.5)) + " in 36)";
        // When only the date is drawn again, the two differ if a theatre with weight has no month
        // with fighting, because the others are then scaled up. The fault concerns no single
        // month, so index 0 just fills the argument.
        if (std::abs(at(whole, t) - at(tw_whole, t)) > 1e-9)
            fault(t, 0,
                  "with the whole war the theatre comes up in " + percent(at(whole, t)) +
                      " of the scenarios, its weight says " + percent(at(tw_whole, t)));
    }
    theatres += ".\n";

    // Airborne operations: the probability that a scenario of the whole war is one.
    config.record.special_flag[1] = 10;  // a night conversion changes nothing the drops look at
    config.record.special_flag[2] = 10;
    std::vector<Operation> ops = {{"Crete (German, 5/41)", 2, 1, 5},
                                  {"Russian drops (12/41)", 0, 1, 12},
                                  {"Normandy (Allied, 6/44)", 1, 4, 6},
                                  {"Market Garden (Allied, 9/44)", 1, 4, 9}};
    static constexpr std::array<const char*, 9> east = {"Menado (Japanese, 1/42)",
                                                        "Palembang and Koepang (Japanese, 2/42)",
                                                        "Nadzab (Allied, 9/43)",
                                                        "Chindit glider landings (British, 3/44)",
                                                        "Noemfoor (American, 7/44)",
                                                        "Burauen (Japanese, 12/44)",
                                                        "Corregidor and Tagaytay (American, 2/45)",
                                                        "Elephant Point (British, 5/45)",
                                                        "Aparri (American, 6/45)"};
    // This compares only the counts. The names must also stand in the order of
    // core::whole_war_airborne, since the loop below pairs them by position.
    static_assert(east.size() == core::whole_war_airborne.size());
    for (std::size_t k = 0; k < east.size(); ++k)
        ops.push_back({east[k], core::whole_war_airborne[k].theatre, core::whole_war_airborne[k].year,
                       core::whole_war_airborne[k].month});
    std::string airborne = "Airborne assaults of the whole war, per million scenarios:";
    for (const auto& op : ops) {
        const int i = op.year * 12 + op.month - 1;
        // p is the probability within this theatre and month; the odds of getting there are
        // multiplied in after the loops.
        double p = 0;
        for (int a = 0; a < 7; ++a)
            for (int b = 7; b < 17; ++b) {
                const double wab = share_of(op.theatre, i, a) * share_of(op.theatre, i, b);
                if (wab == 0) continue;
                const core::ScenarioRecord base = scenario(op.theatre, i, a, b);
                // Weather and terrain are worked out once per pairing, from a record without
                // postures, and then combined with all nine posture pairs.
                const auto wx = weathers(base);
                const auto tn = terrains(base, config);
                for (int pa = 0; pa < 3; ++pa)
                    for (int pb = 0; pb < 3; ++pb) {
                        const double pp = wab * at(at(post, std::min<int>(9, value(op.theatre, i, a))), pa) *
                                          at(at(post, std::min<int>(9, value(op.theatre, i, b))), pb);
                        if (pp == 0) continue;
                        for (const auto& [weather_no, pw] : wx)
                            for (const auto& [terrain_name, pt] : tn) {
                                core::ScenarioRecord r;
                                copy(r, base);
                                r.initiative = {core::posture[static_cast<std::size_t>(pa)],
                                                core::posture[static_cast<std::size_t>(pb)]};
                                r.weather_no = static_cast<std::int16_t>(weather_no);
                                r.terrain_name = terrain_name;
                                // The first three dice are fixed at face 1 and carry no weight, so
                                // each_roll enumerates only the dice that special_checks takes
                                // after them.
                                std::vector<int> raws = core::faces({1, 1, 1});
                                core::ScenarioRecord start;
                                copy(start, r);
                                // pwt is computed in the capture list because C++17 does not let a
                                // lambda capture the structured bindings pw and pt.
                                each_roll(
                                    raws, 1.0,
                                    [&](core::Dice& dice) {
                                        copy(r, start);
                                        core::special_checks(r, kWholeWar, config.record, dice);
                                    },
                                    [&, pwt = pw * pt](double pd) {
                                        // r still holds the result of the run that has just
                                        // finished, so its type decides whether this branch's
                                        // weight counts.
                                        if (std::string(r.scen_type) == "Airborne Assault")
                                            p += pp * pwt * pd;
                                    });
                            }
                    }
            }
        // Multiplies by the theatre's share and by the month's share of the theatre's fighting
        // months. With p 0.1, theatre 0.25, month 0.02 and success 0.5 this is 0.1 * 0.25 * 0.04 =
        // 0.001, or 1000 per million.
        const double per_scenario =
            p * at(whole, op.theatre) * at(at(month_p, op.theatre), i) / at(success, op.theatre);
        char buf[160];
        std::snprintf(buf, sizeof buf, " %s %.0f (%.2f%% of the month's scenarios there);", op.name,
                      per_scenario * 1e6, 100 * p);
        airborne += buf;
        if (p == 0)
            fault(op.theatre, i, std::string("the airborne operation ") + op.name + " can never happen");
    }
    // Turns the semicolon after the last operation into a full stop.
    airborne.back() = '.';
    airborne += "\n";

    // Weather in Burma, Indochina and the Pacific: never snow, never frozen water.
    std::map<std::string, std::array<double, 2>> snow;  // region -> (snow, all)
    for (int t : {3, 5})
        for (int i = 0; i < 72; ++i)
            for (int b = 7; b < 17; ++b) {
                const double w = share_of(t, i, b);
                if (w == 0) continue;
                // The Axis side is held at column 6, so only the Allied shares weigh the result.
                const core::ScenarioRecord base = scenario(t, i, 6, b);
                const auto region = core::region_of(base, kWholeWar);
                // The region matters only outside theatre 5; where it is neither Burma nor
                // Indochina, the Allied column decides the name.
                const std::string where = t == 5                              ? "the Pacific"
                                          : region == core::Region::Burma     ? "Burma"
                                          : region == core::Region::Indochina ? "Indochina"
                                          : b == 7                            ? "Manchuria"
                                                                              : "China";
                double s = 0;
                for (const auto& [weather_no, pw] : weathers(base))
                    if (snowy(weather_no)) s += pw;
                // entry[0] gathers the weight of snowy scenarios and entry[1] that of all
                // scenarios, so their ratio is the region's average over months and opponents.
                auto& entry = snow[where];
                entry[0] += at(at(month_p, t), i) * w * s;
                entry[1] += at(at(month_p, t), i) * w;
                // Snow is a fault only where core::tropical holds; elsewhere it just enters the
                // percentage.
                if (core::tropical(base, kWholeWar) && s > 0)
                    fault(t, i,
                          std::string(name_of(b)) + " in " + where + " gets snow in " + percent(s) +
                              " of its scenarios");
            }
    std::string weather = "Snow and frozen water in the whole war's scenarios:";
    for (const auto& [where, e] : snow)
        weather += " " + where + " " + percent(e[1] > 0 ? e[0] / e[1] : 0) + ",";
    weather.back() = '.';
    weather += "\n";

    if (readme) {
        std::printf("%s\n%s\n%s\n%s", table.c_str(), theatres.c_str(), airborne.c_str(), weather.c_str());
    } else {
        std::printf("%s\n%s\n%s\n%s", table.c_str(), theatres.c_str(), airborne.c_str(), weather.c_str());
        std::printf("%d fault%s\n", faults, faults == 1 ? "" : "s");
    }
    return faults ? 1 : 0;
}

// Prints one line for each possible theatre, month and pairing with its probability over all
// scenarios. It repeats the enumeration of cmd_draw for one edition and needs no campaign table.
// Nothing is printed until every theatre is done, because the total that scales the lines is known
// only then.
int cmd_draw_outcomes(const std::string& theatre_path, bool whole_war) {
    Theatres th;
    std::string err;
    if (!read_theatres(theatre_path, th, err)) {
        std::fprintf(stderr, "%s: %s\n", theatre_path.c_str(), err.c_str());
        return 1;
    }
    const core::Edition edition(whole_war);
    try {
        const auto tw = theatre_weights(edition);
        const auto mw = month_weights();
        std::vector<Outcome> outcomes;
        std::array<double, 6> theatre_p{};
        double all = 0;
        for (int t = 0; t < 6; ++t) {
            // A theatre the edition never rolls is skipped, which saves its 72 months of
            // enumeration.
            if (tw[static_cast<std::size_t>(t)] == 0) continue;
            core::TheatreData table{};
            for (int y = 0; y < 6; ++y)
                for (int m = 1; m <= 12; ++m)
                    table[static_cast<std::size_t>(y)][static_cast<std::size_t>(m)] =
                        th[static_cast<std::size_t>(t)][static_cast<std::size_t>(y)]
                          [static_cast<std::size_t>(m)];
            // Marks where this theatre's outcomes begin, so that the division below touches only
            // these.
            const std::size_t first = outcomes.size();
            double success = 0;
            for (int i = 0; i < 72; ++i) {
                const auto w = nat_weights(table, i / 12, i % 12 + 1);
                double ax = 0;
                for (int c = 0; c < 7; ++c) ax += w[static_cast<std::size_t>(c)];
                if (ax == 0) continue;
                success += mw[static_cast<std::size_t>(i)];
                for (int a = 0; a < 7; ++a)
                    for (int b = 7; b < 17; ++b)
                        if (w[static_cast<std::size_t>(a)] > 0 && w[static_cast<std::size_t>(b)] > 0)
                            outcomes.push_back(
                                {t, i, a, b,
                                 mw[static_cast<std::size_t>(i)] * w[static_cast<std::size_t>(a)] *
                                     w[static_cast<std::size_t>(b)]});
            }
            // Without the whole war a month without fighting draws the
            // theatre again; with it the date is drawn again in the theatre.
            auto& tp = theatre_p[static_cast<std::size_t>(t)];
            tp = tw[static_cast<std::size_t>(t)] *
                 (edition.redraws_date_in_theatre() ? (success > 0 ? 1.0 : 0.0) : success);
            all += tp;
            // Makes p conditional on the theatre: with a success of 0.5, a weight of 0.01 becomes
            // 0.02 and the theatre's outcomes add up to 1.
            for (std::size_t k = first; k < outcomes.size(); ++k)
                outcomes[k].p = success > 0 ? outcomes[k].p / success : 0;
        }
        // Allied columns are printed from 0, so column 7 appears as 0. Seventeen significant
        // digits let a reader recover the exact double, and the printed probabilities sum to 1 up
        // to rounding.
        for (const Outcome& o : outcomes)
            std::printf("%d %d %d %d %.17g\n", o.theatre, o.month, o.axis, o.allied - 7,
                        theatre_p[static_cast<std::size_t>(o.theatre)] / all * o.p);
    } catch (const DrawError& e) {
        std::fprintf(stderr, "zebdata draw: %s\n", e.what());
        return 1;
    }
    // Output is buffered, so a failed write may show up only at this flush; it then makes the
    // command fail.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace zebdata
