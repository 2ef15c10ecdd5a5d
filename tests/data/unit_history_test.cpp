// Compares the compiled nationality files with data/unit_history.toml, a
// table of first actions kept apart from them: an item may be offered from
// the month of its first action, not before and not only later.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "core/force.h"
#include "core/names.h"
#include "core/rarity.h"
#include "files/natfile.h"

namespace {

// Months as year * 12 + month - 1, 9/39 to 12/45.
constexpr int kFirstMonth = 39 * 12 + 8, kLastMonth = 45 * 12 + 11;

std::string month_text(int m) { return std::to_string(m % 12 + 1) + "/" + std::to_string(m / 12); }

std::optional<int> parse_month(const std::string& s) {
    int month = 0, year = 0;
    if (std::sscanf(s.c_str(), "%d/%d", &month, &year) != 2 || month < 1 || month > 12 || year < 39 ||
        year > 45)
        return std::nullopt;
    return year * 12 + month - 1;
}

int theatre_index(const std::string& name) {
    for (std::size_t t = 0; t < core::theatre.size(); ++t)
        if (name == core::theatre[t]) return static_cast<int>(t);
    return -1;
}

struct Nation {
    std::vector<core::UnitRecord> units;  // vehicles and guns
    std::vector<core::ObaRecord> oba;
};

// Each nationality file read once per test.
class Nations {
public:
    const Nation& operator()(const std::string& name) {
        auto it = read_.find(name);
        if (it != read_.end()) return it->second;
        auto file = files::NatFile::open(std::string(ZEB_PLAY_DIR) + "/" + name + ".dat");
        Nation n;
        file.read_infantry();
        for (core::UnitKind kind : {core::UnitKind::Vehicle, core::UnitKind::Ordnance}) {
            const core::UnitList list = file.read_units(kind);
            for (const core::UnitRecord* u = list.first(); u; u = u->next) n.units.push_back(*u);
        }
        file.read_armor_drms();
        n.oba = file.read_oba_data();
        return read_.emplace(name, std::move(n)).first->second;
    }

private:
    std::map<std::string, Nation> read_;
};

bool offered(const std::string& nationality, const core::UnitRecord& u, int theatre, int m) {
    core::ForceInfo force;
    std::strncpy(force.nationality, nationality.c_str(), sizeof force.nationality - 1);
    force.theatre_no = static_cast<std::int16_t>(theatre);
    force.year = static_cast<std::int16_t>(m / 12);
    force.month = static_cast<std::int16_t>(m % 12 + 1);
    return core::CheckRF(force, u, 1.6f) != 0;
}

// The first month any record of that name is offered in the theatre (-1: any).
std::optional<int> first_offer(Nations& nation, const std::string& nationality, const std::string& name,
                               int theatre) {
    std::optional<int> first;
    for (const auto& u : nation(nationality).units) {
        if (name != u.name) continue;
        for (int t = 0; t < static_cast<int>(core::theatre.size()); ++t) {
            if (theatre >= 0 && t != theatre) continue;
            for (int m = kFirstMonth; m <= kLastMonth; ++m)
                if (offered(nationality, u, t, m)) {
                    if (!first || m < *first) first = m;
                    break;
                }
        }
    }
    return first;
}

std::string text_of(const toml::table& t, const char* key) { return t[key].value_or(std::string()); }

std::string first_text(const std::optional<int>& m) { return m ? month_text(*m) : "never"; }

toml::table load_table() { return toml::parse_file(std::string(ZEB_SOURCE_DIR) + "/data/unit_history.toml"); }

TEST(UnitHistory, FilesOfferEachItemFromItsFirstAction) {
    Nations nation;
    const toml::table history = load_table();
    const toml::array* units = history["unit"].as_array();
    ASSERT_NE(units, nullptr);
    EXPECT_GE(units->size(), 20u);
    for (const toml::node& n : *units) {
        const toml::table& e = *n.as_table();
        const std::string nat = text_of(e, "nationality"), name = text_of(e, "name");
        SCOPED_TRACE(nat + " " + name);
        EXPECT_FALSE(text_of(e, "basis").empty()) << "every date says what it rests on";
        bool stated = false;
        if (e["never"].value_or(false)) {
            stated = true;
            EXPECT_EQ(first_text(first_offer(nation, nat, name, -1)), "never");
        }
        if (e.contains("first")) {
            stated = true;
            const auto want = parse_month(text_of(e, "first"));
            ASSERT_TRUE(want) << text_of(e, "first");
            EXPECT_EQ(first_text(first_offer(nation, nat, name, -1)), month_text(*want));
        }
        if (const toml::table* th = e["theatres"].as_table()) {
            for (auto&& [key, value] : *th) {
                stated = true;
                const int t = theatre_index(std::string(key.str()));
                ASSERT_GE(t, 0) << key.str();
                const auto want = parse_month(value.value_or(std::string()));
                ASSERT_TRUE(want) << key.str();
                EXPECT_EQ(first_text(first_offer(nation, nat, name, t)), month_text(*want)) << key.str();
            }
        }
        if (const toml::array* periods = e["not"].as_array()) {
            for (const toml::node& p : *periods) {
                stated = true;
                const toml::table& q = *p.as_table();
                const int t = theatre_index(text_of(q, "theatre"));
                const auto from = parse_month(text_of(q, "from")), to = parse_month(text_of(q, "to"));
                ASSERT_TRUE(t >= 0 && from && to) << text_of(q, "theatre");
                EXPECT_FALSE(text_of(q, "why").empty());
                bool found = false;
                for (const auto& u : nation(nat).units)
                    if (name == u.name) {
                        found = true;
                        for (int m = *from; m <= *to; ++m)
                            EXPECT_FALSE(offered(nat, u, t, m))
                                << text_of(q, "theatre") << " " << month_text(m);
                    }
                EXPECT_TRUE(found) << "the file has no such item";
            }
        }
        EXPECT_TRUE(stated) << "the entry states nothing to compare";
    }
}

TEST(UnitHistory, OffBoardArtilleryHasEachBatteryFromItsFirstAction) {
    Nations nation;
    const toml::table history = load_table();
    const toml::array* oba = history["oba"].as_array();
    ASSERT_NE(oba, nullptr);
    for (const toml::node& n : *oba) {
        const toml::table& e = *n.as_table();
        const std::string nat = text_of(e, "nationality"), battery = text_of(e, "battery");
        SCOPED_TRACE(nat + " " + battery);
        EXPECT_FALSE(text_of(e, "basis").empty());
        const auto want = parse_month(text_of(e, "first"));
        ASSERT_TRUE(want);
        std::optional<int> first;
        for (int m = kFirstMonth; m <= kLastMonth && !first; ++m) {
            const int date = (m / 12) * 100 + m % 12 + 1;
            for (const auto& t : nation(nat).oba)
                if (t.from_year * 100 + t.from_month <= date && date <= t.to_year * 100 + t.to_month) {
                    for (const auto& b : t.battery)
                        if (battery == b.name) first = m;
                    break;  // the purchase uses the first table of the date
                }
        }
        EXPECT_EQ(first_text(first), month_text(*want));
    }
}

}  // namespace
