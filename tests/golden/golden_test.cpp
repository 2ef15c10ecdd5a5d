// Golden recordings of every screen: the whole program, driven through the
// headless console with scripted keys and a fixed clock (and so fixed
// seeds), records the screen (text, colours, cursor) before every key it
// reads and at every pause, with the tones between, and compares the
// recording, and the files the run wrote, with tests/golden/NAME.txt. A
// change of any cell, colour, tone, pause or written byte fails, with a diff.
//
// After a deliberate change of what the screens show:
//   tests/golden/update.sh [BUILD]   (ZEB_GOLDEN_UPDATE=1 for this test)
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../files/in_child.h"
#include "../screens/snapshots.h"
#include "app/session.h"
#include "app/shell.h"
#include "console/cp437.h"
#include "console/headless.h"

namespace fs = std::filesystem;

namespace {

// A journey: the clock the run starts at, and its keys. In the key text,
// <Name> is a key (Enter, Esc, Up, Down, Left, Right, PgUp, PgDn, Home, End,
// Tab, Bksp, Ins, Del, F1), [name] names the screen before the next key
// read (the README's pictures are taken from named screens).
struct Journey {
    const char* name;
    std::time_t clock;
    const char* keys;
    bool whole_war = false;
    std::vector<std::string> unwritable = {};  // names taken by directories: writing them fails
};

const Journey kJourneys[] = {
    // The title, the main menu's keys and its exit question.
    {"title_and_menu", 1000000,
     "[title]<Enter>"
     "[main_menu]<Down><Down><Down><Down><Up>x<Esc>"
     "[exit_prompt]n<Esc>y"},
    // The Allied side of a rolled winter scenario: winter camouflage for
    // vehicles, the fortification list's pages, the vehicle summary; then
    // the scenario viewed and erased from the query.
    {"allied_winter_purchase", 1000025,
     "<Enter>gyn"
     "[menu]p"
     "[query]<Down>"
     "[query_allied]<Enter>"
     "[rarity]n"
     "[infantry]<Esc>"
     "[san]n"
     "[ordnance]<Esc>"
     "[vehicles]<Enter>1<Enter><Esc>"
     "[vehicle_camo]y"
     "[oba]<Esc>"
     "[bombardment]n"
     "[forts]<End>"
     "[forts_end]<PgUp>"
     "[forts_pgup]<PgDn><Home><Esc>"
     "[infantry_again]<Esc>"
     "[vehicle_summary]<Enter>"
     "[summary_2]<Enter>"
     "[print]n"
     "[menu_again]p"
     "[query_again]<Down><Down><Down>"
     "[query_view]<Enter>"
     "[scenario_view]x"
     "[query_after_view]<Down>"
     "[query_erase]<Enter>"
     "[erased]p"
     "[nationalities]<Esc>"
     "[after_esc]<Esc>y"},
    // The configuration menu and its editors, a refused board, a saved
    // configuration, the Pacific table not offered.
    {"configuration", 1000000,
     "<Enter>c"
     "[config_menu]<Down><Up>c"
     "[edit_config]n"
     "[german_off]<Down><Right>"
     "[moved]<Esc>"
     "[is_ok]y"
     "[save]y"
     "[config_menu_again]n"
     "[normal_table]27<Enter>"
     "[desert_refused]<Down>5<Enter><Esc>"
     "[is_ok_2]y"
     "[save_file]n"
     "[menu_3]d"
     "[desert_table]<Esc>"
     "[desert_ok]y"
     "[desert_save]n"
     "[menu_4]p"
     "[pacific_refused]w"
     "[write]w"
     "[written]r"
     "[read_back]<Esc>"
     "[main_menu]<Esc>y"},
    // The whole war: the Pacific board table, a scenario rolled.
    {"whole_war", 1000005,
     "<Enter>c"
     "[config_menu]p"
     "[pacific_table]<Esc>"
     "[pacific_ok]y"
     "[pacific_save]n"
     "[config_menu_again]<Esc>g"
     "[scenario]n"
     "[scenario_again]y"
     "[print]n"
     "[main_menu]<Esc>y",
     true},
    // Files that cannot be written: the configuration, then a report.
    {"write_failures",
     1000000,
     "<Enter>c"
     "[config_menu]w"
     "[config_not_written]<Esc>g"
     "[scenario]yy"
     "[file_name]<Enter>"
     "[file_exists]o"
     "[report_not_written]<Esc>"
     "[main_menu]<Esc>y",
     false,
     {"zeb.cfg", "scen.txt"}},
    // The whole war: a Japanese purchase in the Pacific.
    {"whole_war_pacific_purchase", 1000000,
     "<Enter>p<Down><Down><Down><Down><Down><Down>"
     "[japanese]<Enter>"
     "[theatres]<Down><Down><Down><Down><Down>"
     "[pacific]<Enter>"
     "[year]44<Enter>"
     "[month]6<Enter>"
     "[points]500<Enter>"
     "[rarity]n"
     "[infantry]<Enter>2<Enter>"
     "[inf_class]<Enter><Esc>"
     "[san]n"
     "[ordnance]<End>"
     "[ordnance_end]<Enter>1<Enter><Esc>"
     "[vehicles]<Enter>1<Enter><Esc>"
     "[oba]<Esc>"
     "[oba_2]<Esc>"
     "[bombardment]n"
     "[forts]<Esc>"
     "[infantry_again]<Esc>"
     "[capabilities]nnnn<Enter><Enter><Enter><Enter><Enter>"
     "[print]n"
     "[main_menu]<Esc>y",
     true},
    // A purchase for a scenario of one's own: the nationality, theatre and
    // date lists and prompts, a refused year, rarity and SAN bought, an OBA
    // module and a bombardment, the capabilities of a winter.
    {"own_scenario_purchase", 1000000,
     "<Enter>p"
     "[nationalities]<Right>"
     "[allies]<Down><Up><Enter>"
     "[theatres]<Down><Up><Enter>"
     "[year]50<Enter>"
     "[year_refused]43<Enter>"
     "[month]1<Enter>"
     "[points]800<Enter>"
     "[rarity]y"
     "[infantry]<Enter>2<Enter>"
     "[inf_class]<Enter><Esc>"
     "[san]y"
     "[san_level]<Bksp>4<Enter>"
     "[ordnance]<Esc>"
     "[vehicles]<Esc>"
     "[oba]p"
     "[oba_second]<Esc>"
     "[preregister]n"
     "[bombardment]y"
     "[boards]<Enter>"
     "[forts]<Esc>"
     "[infantry_again]<Esc>"
     "[capabilities]n"
     "[cap_2]y"
     "[cap_3]y"
     "[cap_4]n"
     "[summary]<Enter>"
     "[summary_2]<Enter>"
     "[summary_3]<Enter>"
     "[summary_4]<Enter>"
     "[summary_5]<Enter>"
     "[print]n"
     "[back_in_menu]<Esc>y"},
    // A purchase of one's own that goes back on itself: squads returned and
    // a return refused, the window of what was bought, a new start declined
    // and then taken, the 'V' key without a scenario, a refused SAN level,
    // the ends of the ordnance list, preregistration and a bombardment
    // refused for points.
    {"purchase_revisions_and_refusals", 1000000,
     "<Enter>p<Right><Down><Up><Enter><Down><Up><Enter>43<Enter>1<Enter>800<Enter>n"
     "[infantry]<Enter>2<Enter>"
     "[inf_class]<Down>"
     "[inf_class_2]<Enter>"
     "[bought]-"
     "[return]1<Enter>"
     "[return_class]<Enter>"
     "[returned]-9<Enter>"
     "[return_refused]<Esc>b"
     "[bought_so_far]x"
     "[list]r"
     "[restart]n"
     "[list_again]v"
     "[no_scenario]<End><Home><Down>r"
     "[restart_2]y"
     "[fresh]<Enter>2<Enter><Enter><Esc>"
     "[san]y"
     "[san_level]<Bksp>9<Enter>"
     "[san_illegal]n"
     "[ordnance]<End>"
     "[ordnance_end]<Home>"
     "[ordnance_home]i"
     "[ordnance_detail]x<Enter>1<Enter>b"
     "[bought_so_far_2]x<Esc>"
     "[vehicles]<Enter>1<Enter>i"
     "[vehicle_detail]x<Esc>"
     "[vehicle_camo]n"
     "[oba]s"
     "[oba_2]<Esc>"
     "[preregister]y99<Enter>"
     "[prereg_refused]n"
     "[bombardment]y<Bksp>9<Enter>"
     "[bombard_refused]n"
     "[forts]<Esc>"
     "[infantry_again]<Esc>"
     "[capabilities]nnnn<Enter><Enter><Enter><Enter><Enter><Enter>"
     "[print]n"
     "[main_menu]<Esc>y"},
    // A scenario rolled and printed, and a purchase for its German side
    // through every purchase screen, with the help windows, detail windows,
    // a refused purchase and the summaries.
    {"scenario_and_purchase", 1000033,
     "<Enter>g"
     "[scenario]yy"
     "[file_name]<Enter>p"
     "[query]<Enter>"
     "[rarity]n"
     "[infantry]?"
     "[infantry_help]xV"
     "[view]x<Down><Enter>3<Enter><Down><Enter><End><Home><Esc>"
     "[san]n"
     "[ordnance]?"
     "[ordnance_help]xi"
     "[ordnance_detail]x<Down><Enter>"
     "[ordnance_how_many]1<Enter><Esc>"
     "[vehicles]?"
     "[vehicle_help]x<End>"
     "[vehicles_end]<PgUp><PgDn><Home><Down>i"
     "[vehicle_detail]x<Enter>1<Enter><Esc>"
     "[oba]s"
     "[preregister]y2<Enter>"
     "[forts]?"
     "[fort_help]x<Down><Down><Down><Enter>"
     "[fort_how_many]3<Enter>"
     "[fort_refused]1<Enter><End>"
     "[forts_end]<Esc>"
     "[infantry_again]<Esc>"
     "[capabilities]y"
     "[parachute]y"
     "[parachute_count]<Enter>"
     "[after_capabilities]<Enter>"
     "[summary_2]<Enter>"
     "[summary_3]<Enter>"
     "[summary_4]<Enter>"
     "[summary_5]<Enter>"
     "[summary_6]<Enter>"
     "[summary_7]"
     "[print_force]y"
     "[force_file_name]<Enter>"
     "[file_exists]a<Esc>"
     "[exit_again]y"},
};

const std::map<std::string, int>& key_names() {
    static const std::map<std::string, int> names = {
        {"Enter", con::key::Enter},    {"Esc", con::key::Esc},    {"Tab", con::key::Tab},
        {"Bksp", con::key::Backspace}, {"Home", con::key::Home},  {"Up", con::key::Up},
        {"PgUp", con::key::PgUp},      {"Left", con::key::Left},  {"Right", con::key::Right},
        {"End", con::key::End},        {"Down", con::key::Down},  {"PgDn", con::key::PgDn},
        {"Ins", con::key::Insert},     {"Del", con::key::Delete}, {"F1", con::key::F1}};
    return names;
}

std::string key_name(int k) {
    for (const auto& [name, code] : key_names())
        if (code == k) return "<" + name + ">";
    if (k >= 0x20 && k < 0x7F) return std::string("'") + static_cast<char>(k) + "'";
    return "#" + std::to_string(k);
}

struct Script {
    std::vector<int> keys;
    std::map<std::size_t, std::string> shots;  // key read index -> name
};

Script parse(const char* text) {
    Script s;
    for (const char* p = text; *p;) {
        if (*p == '<' || *p == '[') {
            const char close = *p == '<' ? '>' : ']';
            const char* end = std::strchr(p, close);
            if (!end) throw std::runtime_error(std::string("unclosed ") + *p + " in " + text);
            const std::string word(p + 1, end);
            if (*p == '[') {
                s.shots[s.keys.size()] = word;
            } else {
                const auto it = key_names().find(word);
                if (it == key_names().end()) throw std::runtime_error("no key <" + word + ">");
                s.keys.push_back(it->second);
            }
            p = end + 1;
        } else {
            s.keys.push_back(static_cast<unsigned char>(*p++));
        }
    }
    return s;
}

void put_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Row y as text between bars (the glyphs a Unicode terminal shows), and its
// colours as runs: "column:attribute" where each run starts.
std::string row_text(const con::Screen& s, int y) {
    std::string out = "|";
    for (int x = 1; x <= con::kCols; ++x) put_utf8(out, con::kCp437[s.at(x, y).ch]);
    return out + "|";
}

std::string row_attrs(const con::Screen& s, int y) {
    std::string out;
    int last = -1;
    char buf[16];
    for (int x = 1; x <= con::kCols; ++x) {
        const int a = s.at(x, y).attr;
        if (a == last) continue;
        std::snprintf(buf, sizeof buf, "%s%d:%02X", out.empty() ? "" : " ", x, a);
        out += buf;
        last = a;
    }
    return out;
}

const char* shape_name(con::CursorShape c) {
    switch (c) {
    case con::CursorShape::Hidden: return "hidden";
    case con::CursorShape::Underline: return "underline";
    case con::CursorShape::Block: return "block";
    }
    return "?";
}

// The recording as text: each screen as the program paused or waited for a
// key, in full the first time and then the rows that changed since the one
// before (a named one is written even unchanged), and between them the keys
// read, pauses, tones and bells.
class Writer {
public:
    explicit Writer(const Script& script) : script_(script) {}

    std::string write(const Snapshots& snaps) {
        std::size_t key = 0, pause = 0;
        for (const auto& e : snaps.events()) {
            using Kind = Snapshots::Event::Kind;
            switch (e.kind) {
            case Kind::Key:
                frame(snaps.at_keys()[key].cells, key);
                ++key;
                out_ += e.value < 0 ? std::string("end of keys\n") : "key " + key_name(e.value) + "\n";
                break;
            case Kind::Pause:
                frame(snaps.pauses()[pause++].cells, std::string::npos);
                out_ += "pause " + std::to_string(e.value) + "\n";
                break;
            case Kind::Tone: out_ += "tone " + std::to_string(e.value) + "\n"; break;
            case Kind::Silence: out_ += "silence\n"; break;
            case Kind::Bell: out_ += "bell\n"; break;
            }
        }
        return out_;
    }

private:
    // `read`: the key read this screen waited for, npos for a pause.
    void frame(const con::Screen& s, std::size_t read) {
        const auto shot = script_.shots.find(read);
        const std::string name = shot == script_.shots.end() ? "" : shot->second;
        const bool full = !last_;
        std::string rows;
        for (int y = 1; y <= con::kRows; ++y) {
            bool changed = full;
            for (int x = 1; x <= con::kCols && !changed; ++x) changed = !(s.at(x, y) == last_->at(x, y));
            if (!changed) continue;
            char num[8];
            std::snprintf(num, sizeof num, "%02d ", y);
            rows += num + row_text(s, y) + "\n";
            rows += std::string(num) + "   " + row_attrs(s, y) + "\n";
        }
        char cursor[64];
        std::snprintf(cursor, sizeof cursor, "cursor %d,%d %s", s.cursor_x, s.cursor_y, shape_name(s.cursor));
        const bool moved = !last_ || s.cursor_x != last_->cursor_x || s.cursor_y != last_->cursor_y ||
                           s.cursor != last_->cursor;
        if (!full && rows.empty() && !moved && name.empty()) return;
        if (!name.empty())
            out_ += "== " + name + "\n";
        else
            out_ += full ? "== (first)\n" : "-- screen\n";
        if (moved || full) out_ += std::string(cursor) + "\n";
        out_ += rows;
        last_ = s;
    }

    const Script& script_;
    std::string out_;
    std::optional<con::Screen> last_;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A private copy of the staged data files to run in.
fs::path play_copy() {
    char tmpl[] = "/tmp/zeb_golden_XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("no scratch directory");
    const fs::path dir = tmpl;
    for (const auto& e : fs::directory_iterator(ZEB_PLAY_DIR))
        if (e.path().extension() == ".dat") fs::copy_file(e.path(), dir / e.path().filename());
    return dir;
}

// The recording of one journey, made in a child process: the program keeps
// its state in the process, and every journey starts as the program does.
std::string record(const Journey& j, const fs::path& dir) {
    const fs::path out = dir / "recording.txt";
    const int rc = in_child(
        [&] {
            fs::current_path(dir);
            for (const auto& name : j.unwritable) fs::create_directory(name);
            con::Headless h(j.clock);
            const Script script = parse(j.keys);
            for (int k : script.keys) h.press(k);
            int status = -1;
            std::string text;
            {
                Snapshots snaps(h);
                try {
                    // No seed source: each run takes the time seed of the headless clock.
                    app::Session session(core::Edition(j.whole_war), core::SeedSource{});
                    status = app::run(session);
                } catch (const con::OutOfKeys&) {
                }
                text = Writer(script).write(snaps);
            }
            if (status >= 0) text += "exit status " + std::to_string(status) + "\n";
            // The files the run wrote, as they are at its end.
            std::vector<fs::path> written;
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path().extension() != ".dat" && e.is_regular_file()) written.push_back(e.path());
            std::sort(written.begin(), written.end());
            for (const auto& w : written) {
                std::string body = slurp(w);
                if (!body.empty() && body.back() != '\n') body += "\n";
                text += "== file " + w.filename().string() + "\n" + body;
            }
            std::ofstream(out, std::ios::binary) << text;
            return 0;
        },
        30);
    if (rc != 0) return "the journey's child process failed (" + std::to_string(rc) + ")\n";
    return slurp(out);
}

fs::path golden_path(const Journey& j) {
    return fs::path(ZEB_SOURCE_DIR) / "tests/golden" / (std::string(j.name) + ".txt");
}

class Golden : public ::testing::TestWithParam<Journey> {};

TEST_P(Golden, ScreensAsRecorded) {
    const Journey& j = GetParam();
    const fs::path dir = play_copy();
    const std::string got = "# " + std::string(j.name) + ", clock " + std::to_string(j.clock) +
                            (j.whole_war ? ", whole war" : "") + ": " + j.keys + "\n" + record(j, dir);
    const fs::path golden = golden_path(j);
    if (std::getenv("ZEB_GOLDEN_UPDATE")) {
        std::ofstream(golden, std::ios::binary) << got;
    } else {
        const std::string want = slurp(golden);
        if (want != got) {
            const fs::path actual = dir / (std::string(j.name) + ".txt");
            std::ofstream(actual, std::ios::binary) << got;
            std::string diff;
            if (FILE* p =
                    popen(("diff -u '" + golden.string() + "' '" + actual.string() + "'").c_str(), "r")) {
                char buf[4096];
                std::size_t n;
                while ((n = std::fread(buf, 1, sizeof buf, p)) > 0 && diff.size() < 200000)
                    diff.append(buf, n);
                pclose(p);
            }
            ADD_FAILURE() << golden << " differs from the screens, recorded in " << actual
                          << " (tests/golden/update.sh rewrites it after a deliberate change):\n"
                          << diff;
            return;  // the scratch directory is kept, with the recording
        }
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Journeys, Golden, ::testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
