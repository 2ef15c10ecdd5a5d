// A long session on the headless console: a thousand scenarios generated and
// written, scenarios kept through the generator screen, fifty whole force
// purchases with the bundled data files, fifty configuration edits saved and
// read back. Every file must be complete and the heap must not grow.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "core/config.h"
#include "core/dice.h"
#include "core/force.h"
#include "core/generator.h"
#include "core/names.h"
#include "core/scenario.h"
#include "core/theatre_data.h"
#include "files/scenario_report.h"
#include "screens/generator_screen.h"
#include "screens/purchase_driver.h"
#include "screens/side_setup.h"
#include "screens/toolkit/windows.h"

#include "files/config_file.h"
#include "files/theatre_file.h"
#include "screens/config_screens.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZEB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEB_ASAN 1
#endif
#endif
#ifdef ZEB_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;

namespace {

// Memory in use. Under AddressSanitizer freed blocks sit in a quarantine of
// up to 256 MB, so the resident size says nothing there; its count of live
// heap bytes does.
long long memory_in_use() {
#ifdef ZEB_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    long long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::size_t count_of(const std::string& s, char c) {
    std::size_t n = 0;
    for (char x : s) n += x == c;
    return n;
}

// A backend that answers whatever the screen asks: it looks at the row the
// cursor is on (and at the screen's boxes) and queues the keys a player would
// type there. Time is virtual, as on the headless console.
class Player final : public con::Backend {
public:
    Player() {
        con::reset();
        con::set_backend(this);
    }
    ~Player() override { con::set_backend(nullptr); }

    void queue(const std::string& text) {
        for (unsigned char c : text) keys_.push_back(c == '\n' ? int{con::key::Enter} : int{c});
    }
    void queue_key(int k, int times = 1) {
        for (int i = 0; i < times; ++i) keys_.push_back(k);
    }
    // Starts a purchase: which lists buy something.
    void new_purchase() {
        visited_.clear();
        last_prompt_.clear();
        yes_toggle_ = false;
        reads_ = 0;
    }
    int reads() const { return reads_; }

    void present(const con::Screen&) override {}
    int read_key() override {
        if (++reads_ > kMaxReads)
            throw std::runtime_error("the session is stuck at:\n" + con::Headless::dump());
        if (keys_.empty()) answer();
        const int k = keys_.front();
        keys_.pop_front();
        return k;
    }
    bool key_waiting() override { return !keys_.empty(); }
    void discard_typeahead() override {}
    void tone(int) override {}
    void silence() override {}
    void bell() override {}
    void sleep_ms(int ms) override { clock_ms_ += ms; }
    std::time_t now() override { return 1000000 + static_cast<std::time_t>(clock_ms_ / 1000); }

private:
    static constexpr int kMaxReads = 3000;  // per purchase; a loop, not a session

    static bool has(const std::string& row, const char* s) { return row.find(s) != std::string::npos; }

    // A question answered with y or n: the row's text ends with "?" and
    // perhaps the answer shown so far.
    static bool yes_no_row(const std::string& row) {
        std::string t;
        for (unsigned char c : row) t.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : ' ');
        while (!t.empty() && t.back() == ' ') t.pop_back();
        if (t.size() >= 3 && (t.back() == 'y' || t.back() == 'n') && t[t.size() - 2] == ' ' &&
            t[t.size() - 3] == '?')
            return true;
        return !t.empty() && t.back() == '?';
    }

    void answer() {
        const con::Screen& s = con::screen();
        const std::string row = con::Headless::row(s.cursor_y);
        // Prompts, by the text on the cursor's row.
        if (has(row, "would you like to purchase?")) {
            // Buy one; a second ask of the same prompt means it cannot be paid.
            if (row == last_prompt_) {
                queue_key(con::key::Esc);
            } else {
                queue("1\n");
            }
            last_prompt_ = row;
            return;
        }
        last_prompt_.clear();
        if (has(row, "Select the type of the")) return queue("\n");
        if (con::Headless::contains("(A)ppend, (O)verwrite")) return queue("a");
        if (con::Headless::contains("File name or <ENTER>")) return queue("\n");
        if (has(row, "Print to file?")) return queue("y");
        if (has(row, "Would you like to continue?")) return queue("y");
        if (has(row, "rarity factor by 0.2")) return queue("n");
        if (has(row, "like to change this?")) return queue("n");
        if (has(row, "preregister") || has(row, "bombardment")) return queue("n");
        if (has(row, "ELR value")) return queue("3\n");
        if (has(row, "have parachutes?")) return queue("1\n");
        if (has(row, "How many hexes") || has(row, "How many boards")) return queue("0\n");
        if (has(row, "In what year")) return queue(year + "\n");
        if (has(row, " What month [")) return queue(month + "\n");
        if (has(row, "Total Point Value?")) return queue("400\n");
        if (has(row, "(y/n)") || has(row, "Would you like to purchase") || yes_no_row(row)) {
            yes_toggle_ = !yes_toggle_;
            return queue(yes_toggle_ ? "y" : "n");
        }
        // List screens, by their box title: buy in each once, then leave.
        for (const char* title : {" Infantry Purchase ", " Vehicle Purchase ", " Ordnance Purchase ",
                                  " Fortification Purchase "}) {
            if (con::Headless::contains(title)) {
                const std::string key = std::string(title) + std::to_string(pass_of(title));
                if (visited_.insert(key).second) return queue("\n");
                return queue_key(con::key::Esc);
            }
        }
        if (con::Headless::contains(" OBA Purchase ")) {
            // First module: the first battery, normal ammunition; then leave.
            if (visited_.insert("oba").second) return queue("\n\n");
            return queue_key(con::key::Esc);
        }
        if (std::getenv("ZEB_SOAK_TRACE")) std::cerr << "-- any key at:\n" << con::Headless::dump();
        queue(" ");
    }

    // The infantry screen comes twice in a purchase; count its visits.
    int pass_of(const char* title) {
        if (std::strcmp(title, " Infantry Purchase ") != 0) return 0;
        return con::Headless::contains(" Fortification Purchase ") ? 1 : 0;
    }

public:
    std::string year = "42", month = "6";

private:
    std::deque<int> keys_;
    std::set<std::string> visited_;
    std::string last_prompt_;
    bool yes_toggle_ = false;
    int reads_ = 0;
    long long clock_ms_ = 0;
};

// The nationality menu's names, in its order (the menu fills them itself).
std::string nation_name(int entry) {
    if (entry < 7) return core::axis_nat[entry];
    if (entry < 17) return core::allied_nat[entry - 7];
    return "Polish";
}

// The nationalities the menu offers that have a data file; the Japanese and
// Chinese are offered only in the whole war.
std::vector<std::string> nations_with_files(const fs::path& dir) {
    std::vector<std::string> out;
    for (int i = 0; i < scr::kNations; ++i) {
        const std::string n = nation_name(i);
        if (n != "Japanese" && n != "Chinese" && fs::exists(dir / (n + ".dat"))) out.push_back(n);
    }
    return out;
}

// Every nationality fights everywhere, all the time, so that any drawn
// scenario can be bought for; used when no theatre file is bundled.
void everyone_everywhere(core::TheatreTables& theatres) {
    for (int t = 0; t < 6; ++t)
        for (auto& year : theatres[t])
            for (int m = 1; m <= 12; ++m) year[m].fill(1);
}

class Session : public ::testing::Test {
protected:
    void SetUp() override {
        old = fs::current_path();
        char tmpl[] = "/tmp/zeb_soak_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        for (const auto& e : fs::directory_iterator(ZEB_PLAY_DIR))
            if (e.is_regular_file() && e.path().extension() == ".dat")
                fs::copy_file(e.path(), dir / e.path().filename());
        fs::current_path(dir);
        if (fs::exists("theatre.dat")) {
            theatres = files::load_theatre_data();
        } else {
            everyone_everywhere(theatres);
        }
        scr::InitScreenBuffer(picture, 0xB2, 7);
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }

    // 1000 scenarios, each written alone and all appended to one file.
    void scenarios(int count, int seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        core::Dice dice(rng);
        std::FILE* all = std::fopen("all.txt", "a");
        ASSERT_NE(all, nullptr);
        for (int i = 0; i < count; ++i) {
            core::ScenarioRecord r;
            core::reset_for_generation(r);
            core::generate_scenario(r, core::Edition::classic(), conf, theatres, dice);
            std::FILE* f = std::fopen("one.txt", "w");
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(files::write_scenario_report(r, f)) << i;
            ASSERT_EQ(std::fclose(f), 0);
            const std::string text = slurp("one.txt");
            ASSERT_GT(text.size(), 200u) << i;
            ASSERT_EQ(text.substr(text.size() - 2), "\n\f") << i;
            ASSERT_EQ(count_of(text, '\f'), 1u) << i;
            ASSERT_TRUE(files::write_scenario_report(r, all)) << i;
            written += 1;
        }
        ASSERT_EQ(std::fclose(all), 0);
    }

    // Scenarios rejected and kept on the generator screen, the kept one
    // appended to the shared report file.
    void generator_screen(int runs) {
        for (int i = 0; i < runs; ++i) {
            con::Headless h(1000000 + i);
            h.type(std::string(static_cast<std::size_t>(i % 3), 'n')).type("yy\n");
            if (fs::exists("scen.txt")) h.type("a");
            core::ScenarioRecord r;
            scr::zebgen(picture, r, core::Edition::classic(), conf, theatres, rng, {});
            ASSERT_EQ(h.keys_left(), 0u) << i;
            ++written;
            ++kept;
        }
        const std::string text = slurp("scen.txt");
        ASSERT_EQ(count_of(text, '\f'), static_cast<std::size_t>(kept));
        ASSERT_EQ(text.back(), '\f');
    }

    // One whole purchase for a side of a generated scenario whose nationality
    // has a data file, or (side -1) for a scenario described at the prompts.
    void purchase(int i, const std::vector<std::string>& nations) {
        Player p;
        p.new_purchase();
        core::ScenarioRecord r;
        int side = i % 5 == 4 ? -1 : 0;
        const std::string before = fs::exists("forces.txt") ? slurp("forces.txt") : "";
        if (side >= 0) {
            // Draw until one side is a nationality we have data for.
            rng.seed(static_cast<std::uint32_t>(100 + i));
            core::Dice dice(rng);
            for (int tries = 0;; ++tries) {
                ASSERT_LT(tries, 5000) << "no scenario with a nationality that has a data file";
                core::reset_for_generation(r);
                core::generate_scenario(r, core::Edition::classic(), conf, theatres, dice);
                // Axis and Allied sides in turn, when both have data.
                bool found = false;
                for (int k = 0; k < 2 && !found; ++k) {
                    const int s = (i + k) % 2;
                    for (const auto& n : nations)
                        if (r.nat_name[s] && n == r.nat_name[s]) {
                            side = s;
                            found = true;
                            break;
                        }
                }
                if (found) break;
            }
        } else {
            // Nationality by its hot letter, the Eastern Front, a date that moves
            // through the war.
            const std::string& n = nations[static_cast<std::size_t>(i / 5) % nations.size()];
            int e = 0;
            while (n != nation_name(e)) ++e;
            p.queue(std::string(1, nation_name(e)[static_cast<std::size_t>(scr::nation_flag[e])]));
            p.queue("\n");  // the first theatre
            p.year = std::to_string(40 + (i / 5) % 6);
            p.month = std::to_string(1 + (i * 7) % 8);  // 1945 ends in August
        }
        std::snprintf(r.file_name, sizeof r.file_name, "forces.txt");
        scr::dyo(picture, r, side, core::Edition::classic(), theatres, rng, {});
        const std::string after = slurp("forces.txt");
        ASSERT_GT(after.size(), before.size()) << "purchase " << i << " wrote no report";
        ASSERT_EQ(after.compare(0, before.size(), before), 0)
            << "purchase " << i << " changed earlier reports";
        ASSERT_EQ(after.back(), '\f') << "purchase " << i;
        ASSERT_NE(after.find("Nationality: ", before.size()), std::string::npos) << "purchase " << i;
        ++purchases;
    }

    // An edit on the configuration screen (a flag), saved there, and one of
    // the board table saved through the file: the file is complete and reads
    // back as saved.
    void config_edit(int i) {
        {
            con::Headless h;
            h.press(con::key::Down)
                .type(i % 2 ? "n" : "y")
                .press(con::key::Esc)
                .press(con::key::Esc)
                .type("y");
            scr::conf_select(picture, conf);
            ASSERT_EQ(h.keys_left(), 0u) << "edit " << i;
        }
        ASSERT_EQ(conf.record.axis_flag[1], i % 2 ? 10 : 0) << "edit " << i;
        conf.norm.table[static_cast<std::size_t>(i % 11)][static_cast<std::size_t>(i % 5)] =
            static_cast<std::int16_t>(1 + i % 24);
        ASSERT_EQ(files::write_config_file(conf), 0) << "edit " << i;
        const std::string text = slurp("zeb.cfg");
        ASSERT_EQ(count_of(text, '\n'), 32u) << "edit " << i;
        ASSERT_EQ(text.back(), ' ') << "edit " << i;
        const core::ConfigRecord config = conf.record;
        const core::BoardTable norm = conf.norm.table;
        const auto read = files::read_config_file(core::Configuration{});
        ASSERT_TRUE(read) << "edit " << i;
        ASSERT_TRUE(read->record == config) << "edit " << i;
        ASSERT_TRUE(read->norm.table == norm) << "edit " << i;
        conf = *read;
        ++config_edits;
    }

    fs::path old, dir;
    core::Configuration conf;
    core::TheatreTables theatres;
    core::Lcg15 rng;  // the session's one generator
    scr::ScreenBuffer picture;
    int config_edits = 0;
    int written = 0;
    int purchases = 0;
    int kept = 0;  // scenarios appended to scen.txt by the generator screen
};

TEST_F(Session, LongRunWritesCompleteFilesWithoutGrowing) {
    const auto nations = nations_with_files(".");
    ASSERT_FALSE(nations.empty()) << "no nationality data in " << ZEB_PLAY_DIR;

    // Warm-up: one round of everything, so that caches and pools exist.
    scenarios(100, 1);
    for (int i = 0; i < 5; ++i) purchase(i, nations);
    generator_screen(5);
    for (int i = 0; i < 5; ++i) config_edit(i);
    const long long warm = memory_in_use();

    scenarios(900, 2);
    for (int i = 5; i < 50; ++i) purchase(i, nations);
    generator_screen(15);
    for (int i = 5; i < 50; ++i) config_edit(i);
    const long long end = memory_in_use();
    RecordProperty("memory_after_warm_up", std::to_string(warm));
    RecordProperty("memory_at_end", std::to_string(end));

    EXPECT_EQ(written, 1020);
    EXPECT_EQ(purchases, 50);
    EXPECT_EQ(config_edits, 50);
    const std::string all = slurp("all.txt");
    EXPECT_EQ(count_of(all, '\f'), 1000u);
    // The purchases appended one report each, for many nationalities.
    const std::string forces = slurp("forces.txt");
    EXPECT_EQ(count_of(forces, '\f'), 50u);
    std::set<std::string> bought_for;
    for (auto at = forces.find("Nationality: "); at != std::string::npos;
         at = forces.find("Nationality: ", at + 1))
        bought_for.insert(forces.substr(at + 13, forces.find_first_of(" \n", at + 13) - at - 13));
    EXPECT_GE(bought_for.size(), std::min<std::size_t>(nations.size(), 6)) << forces.size();
    RecordProperty("nationalities_bought_for", static_cast<int>(bought_for.size()));
    // A few pages of slack for the allocator's own bookkeeping.
    EXPECT_LT(end - warm, 512 * 1024) << "from " << warm << " to " << end << " bytes";
}

}  // namespace
