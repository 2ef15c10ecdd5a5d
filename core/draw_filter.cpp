#include "core/draw_filter.h"

#include <array>
#include <cstddef>

#include "core/config.h"
#include "core/dice.h"
#include "core/generator.h"
#include "core/generator_tables.h"
#include "core/names.h"
#include "core/theatre_data.h"

namespace core {
namespace {

constexpr int kRaw = 32768;

// Probability that a raw value leaves remainder k by n.
double remainder_p(int k, int n) { return static_cast<double>((kRaw - 1 - k) / n + 1) / kRaw; }
double face_p(int face) { return remainder_p(face - 1, 6); }
double faces_p(int lo, int hi) {
    double p = 0;
    for (int f = lo; f <= hi; ++f) p += face_p(f);
    return p;
}

// The theatres a draw of det_theatre can be accepted in, as generate_scenario
// accepts them.
bool accepted_theatre(int t, const Edition& edition, const ConfigRecord& flags) {
    return edition.offers_theatre(t) && flags.theatre_flag[static_cast<std::size_t>(t)] == 0;
}

std::array<double, 6> theatre_p(const Edition& edition) {
    const Table2d6& table = edition.theatre_roll();
    std::array<double, 6> p{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            p[static_cast<std::size_t>(table[static_cast<std::size_t>(a + b - 2)])] += face_p(a) * face_p(b);
    return p;
}

// det_date: the year's die, then a die for the half and one for the month.
double month_p(int index) {
    const int year_face = index / 12 + 1, month = index % 12 + 1;
    return face_p(year_face) *
           (month <= 6 ? faces_p(1, 3) * face_p(month) : faces_p(4, 6) * face_p(month - 6));
}

// det_nat's chances for one side: the first candidate on a low die,
// otherwise a uniform pick among the candidates.
template <std::size_t N>
std::array<double, N> side_p(const std::array<std::int16_t, 17>& v, std::size_t offset,
                             const std::array<std::int16_t, N>& flags, int first_up_to) {
    std::array<double, N> p{};
    std::array<std::size_t, N> cand{};
    int n = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (v[offset + i] + nationality_exclusion(flags[i]) < 5) cand[static_cast<std::size_t>(n++)] = i;
    if (n == 0) return p;
    p[cand[0]] += faces_p(1, first_up_to);
    for (int k = 0; k < n; ++k)
        p[cand[static_cast<std::size_t>(k)]] += faces_p(first_up_to + 1, 6) * remainder_p(k, n);
    return p;
}

std::string month_text(int index) {
    const int from_1940 = index >= 0 ? index / 12 : -((11 - index) / 12);
    const int year = 1940 + from_1940, month = index - from_1940 * 12 + 1;
    return std::to_string(year) + (month < 10 ? "-0" : "-") + std::to_string(month);
}

}  // namespace

std::vector<DrawOutcome> draw_outcomes(const Edition& edition, const Configuration& config,
                                       const TheatreTables& theatres) {
    const ConfigRecord& flags = config.record;
    std::vector<DrawOutcome> out;
    const auto tp = theatre_p(edition);
    double total = 0;
    for (int t = 0; t < 6; ++t) {
        if (!accepted_theatre(t, edition, flags)) continue;
        const TheatreData& table = theatres[t];
        // With the whole war a theatre without fighting is drawn again, and
        // a month without it draws a new date in the same theatre.
        if (edition.redraws_date_in_theatre() && !has_fighting(table, flags)) continue;
        const std::size_t first = out.size();
        double fought = 0;
        for (int i = 0; i < 72; ++i) {
            const auto& v = table[static_cast<std::size_t>(i / 12)][static_cast<std::size_t>(i % 12 + 1)];
            const auto ax = side_p(v, 0, flags.axis_flag, 4);
            const auto al = side_p(v, 7, flags.allied_flag, 2);
            bool any = false;
            for (std::size_t a = 0; a < ax.size(); ++a)
                for (std::size_t b = 0; b < al.size(); ++b)
                    if (ax[a] > 0 && al[b] > 0) {
                        out.push_back({t, i, static_cast<int>(a), static_cast<int>(b),
                                       tp[static_cast<std::size_t>(t)] * month_p(i) * ax[a] * al[b]});
                        any = true;
                    }
            if (any) fought += month_p(i);
        }
        if (edition.redraws_date_in_theatre() && fought > 0)
            for (std::size_t k = first; k < out.size(); ++k) out[k].p /= fought;
        for (std::size_t k = first; k < out.size(); ++k) total += out[k].p;
    }
    for (auto& o : out) o.p /= total;
    return out;
}

std::vector<DrawOutcome> chosen_outcomes(const DrawChoice& c, const Edition& edition,
                                         const Configuration& config, const TheatreTables& theatres) {
    std::vector<DrawOutcome> out;
    double total = 0;
    for (const DrawOutcome& o : draw_outcomes(edition, config, theatres)) {
        if (c.theatre && o.theatre != *c.theatre) continue;
        if (o.month < c.from || o.month > c.to) continue;
        if (c.axis && o.axis != *c.axis) continue;
        if (c.allied && o.allied != *c.allied) continue;
        out.push_back(o);
        total += o.p;
    }
    for (auto& o : out) o.p /= total;
    return out;
}

std::optional<std::string> choice_refusal(const DrawChoice& c, const Edition& edition,
                                          const Configuration& config, const TheatreTables& theatres) {
    if (c.theatre) {
        const std::string name = theatre[static_cast<std::size_t>(*c.theatre)];
        if (!edition.offers_theatre(*c.theatre))
            return name + " is drawn only in the whole war (--whole-war)";
        if (config.record.theatre_flag[static_cast<std::size_t>(*c.theatre)] != 0)
            return name + " is left out by the configuration";
    }
    if (c.from > c.to)
        return "the period from " + month_text(c.from) + " to " + month_text(c.to) + " ends before it starts";
    if (!chosen_outcomes(c, edition, config, theatres).empty()) return std::nullopt;
    std::string why = "no month";
    if (c.theatre) why += std::string(" in ") + theatre[static_cast<std::size_t>(*c.theatre)];
    why += " from " + month_text(c.from) + " to " + month_text(c.to) + " where ";
    if (c.axis && c.allied)
        why += std::string(axis_nat[static_cast<std::size_t>(*c.axis)]) + " and " +
               allied_nat[static_cast<std::size_t>(*c.allied)] + " forces";
    else if (c.axis)
        why += std::string(axis_nat[static_cast<std::size_t>(*c.axis)]) + " and Allied forces";
    else if (c.allied)
        why += std::string("Axis and ") + allied_nat[static_cast<std::size_t>(*c.allied)] + " forces";
    else
        why += "forces of both sides";
    return why + " fought, with this data and configuration";
}

void generate_chosen(ScenarioRecord& r, const std::vector<DrawOutcome>& outcomes, const Edition& edition,
                     const Configuration& config, const TheatreTables& theatres, Dice& dice) {
    // 30 bits of the dice, so that every platform draws alike.
    const int hi = dice.rand(), lo = dice.rand();
    const double u = static_cast<double>(hi * kRaw + lo) / (static_cast<double>(kRaw) * kRaw);
    std::size_t k = 0;
    double sum = outcomes[0].p;
    while (k + 1 < outcomes.size() && sum <= u) sum += outcomes[++k].p;
    const DrawOutcome& o = outcomes[k];
    const auto& v = theatres[o.theatre][static_cast<std::size_t>(o.month / 12)]
                            [static_cast<std::size_t>(o.month % 12 + 1)];
    r.theatre_no = static_cast<std::int16_t>(o.theatre);
    r.year = static_cast<std::int16_t>(o.month / 12);
    r.month_no = static_cast<std::int16_t>(o.month % 12 + 1);
    r.nat_name = {axis_nat[static_cast<std::size_t>(o.axis)], allied_nat[static_cast<std::size_t>(o.allied)]};
    r.init_drm = {v[static_cast<std::size_t>(o.axis)], v[static_cast<std::size_t>(7 + o.allied)]};
    finish_scenario(r, edition, config, dice);
}

}  // namespace core
