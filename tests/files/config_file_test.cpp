#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/config.h"
#include "files/config_file.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ConfigFile : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("zeb_cfg_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        cfg = (dir / "zeb.cfg").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void put(const std::string& text) { std::ofstream(cfg, std::ios::binary) << text; }
    // Reads `path` over conf; false when it gave nothing.
    bool read(const std::string& path) {
        auto got = files::read_config_file(conf, path);
        if (got) conf = *got;
        return got.has_value();
    }
    // Whatever a write used on the way must be gone afterwards.
    bool only_cfg_left() const {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != "zeb.cfg") return false;
        return true;
    }

    fs::path dir;
    std::string cfg;
    core::Configuration conf;
};

std::string name(const core::TerrainNames& n, int i) { return n[static_cast<size_t>(i)].data(); }

// The 55 numbers of a table as the file writes them.
std::string numbers(const core::BoardTable& t) {
    std::string s;
    for (const auto& row : t)
        for (auto v : row) s += std::to_string(v) + " ";
    return s;
}

}  // namespace

TEST_F(ConfigFile, DefaultsWriteTheExactLayoutAndReadBackEqual) {
    ASSERT_EQ(files::write_config_file(conf, cfg), 0);
    std::string expect;
    for (int i = 0; i < 18; ++i) expect += "  0   \n";
    for (int i = 0; i < 8; ++i) expect += "   0   \n";
    expect += "   4   \n   7   \n   40   \n _ b_norm\n";
    expect += "Town  Village  Farm  Hills  Woods  " + numbers(core::default_norm_table()) + "_ b_na\n";
    expect += "Town  Village  Desert  Desert  Hills  " + numbers(core::default_na_table()) + "_ b_pac\n";
    expect += "Town  Village  Jungle  Hills  Jungle  " + numbers(core::default_pac_table());
    const std::string got = slurp(cfg);
    EXPECT_EQ(got, expect);
    EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 32) << "33 lines, the last without a line end";
    EXPECT_TRUE(got.ends_with(" 19 3 2 "));
    EXPECT_TRUE(only_cfg_left());

    // Change everything, then reading restores what was written.
    conf.record.axis_flag[0] = 10;
    conf.record.bpv_mult = 25;
    conf.norm.table[3][2] = 7;
    core::set_terrain_name(conf.pac.names, 4, "Swamp");
    ASSERT_TRUE(read(cfg));
    EXPECT_EQ(conf.record, core::ConfigRecord{});
    EXPECT_EQ(conf.norm.table, core::default_norm_table());
    EXPECT_EQ(conf.na.table, core::default_na_table());
    EXPECT_EQ(conf.pac.table, core::default_pac_table());
    EXPECT_EQ(conf.norm.names, core::default_norm_terrain());
    EXPECT_EQ(conf.na.names, core::default_na_terrain());
    EXPECT_EQ(conf.pac.names, core::default_pac_terrain());
}

TEST_F(ConfigFile, EditedValuesSurviveAWriteAndARead) {
    for (int i = 0; i < 7; ++i) conf.record.axis_flag[i] = static_cast<std::int16_t>(i * 10 % 20);
    conf.record.allied_flag[9] = 10;
    conf.record.special_flag = {10, 0, 10};
    conf.record.theatre_flag[5] = 10;
    conf.record.max_boards = 6;
    conf.record.game_length = 12;
    conf.record.bpv_mult = 33;
    conf.norm.table[10][4] = 1;
    conf.na.table[0][0] = 25;
    conf.pac.table[5][1] = 33;
    core::set_terrain_name(conf.norm.names, 2, "Fields");
    const auto config = conf.record;
    const auto norm = conf.norm.table, na = conf.na.table, pac = conf.pac.table;
    const auto names = conf.norm.names;
    ASSERT_EQ(files::write_config_file(conf, cfg), 0);
    conf = core::Configuration{};
    ASSERT_TRUE(read(cfg));
    EXPECT_EQ(conf.record, config);
    EXPECT_EQ(conf.norm.table, norm);
    EXPECT_EQ(conf.na.table, na);
    EXPECT_EQ(conf.pac.table, pac);
    EXPECT_EQ(conf.norm.names, names);
    EXPECT_EQ(name(conf.norm.names, 2), "Fields");
}

TEST_F(ConfigFile, SectionsAreFoundInAnyOrderAndAnySpacing) {
    std::string text;
    for (int i = 0; i < 29; ++i) text += std::to_string(i + 1) + (i % 3 ? "\t" : "\n\n ");
    text += "_ b_pac P1 P2 P3 P4 P5";
    for (int i = 0; i < 55; ++i) text += " " + std::to_string(i % 33 + 1);
    text += "\n_b_na X X X X X 9 9 9\n";  // a glued marker is no marker
    text += "_ b_norm\tN1 N2\nN3 N4 N5\n";
    for (int i = 0; i < 55; ++i) text += std::to_string(33 - i % 33) + "\n";
    put(text);
    ASSERT_TRUE(read(cfg));
    EXPECT_EQ(conf.record.axis_flag[0], 1);
    EXPECT_EQ(conf.record.theatre_flag[5], 26);
    EXPECT_EQ(conf.record.bpv_mult, 29);
    EXPECT_EQ(name(conf.pac.names, 0), "P1");
    EXPECT_EQ(name(conf.norm.names, 4), "N5");
    EXPECT_EQ(conf.pac.table[0][0], 1);
    EXPECT_EQ(conf.pac.table[10][4], 55 % 33);
    EXPECT_EQ(conf.norm.table[0][0], 33);
    EXPECT_EQ(conf.norm.table[6][3], 33 - 33 % 33);
    EXPECT_EQ(conf.na.table, core::default_na_table());
    EXPECT_EQ(conf.na.names, core::default_na_terrain());

    const core::BoardSet na{core::default_na_table(), core::default_na_terrain()};
    const auto absent = files::read_board_table("b_na", na, cfg);
    EXPECT_EQ(absent.result, 1);
    EXPECT_EQ(absent.set, na);
    EXPECT_EQ(files::read_board_table("b_na", na, (dir / "none.cfg").string()).result, -1);
}

TEST_F(ConfigFile, OnlyTheNumbersChangeTheRecordAndNoTable) {
    put("10 10 0 0 0 0 10  0 0 0 0 0 0 0 0 0 10  10 0 0  0 0 0 0 0 10  3 9 50");
    ASSERT_TRUE(read(cfg));
    EXPECT_EQ(conf.record.axis_flag[1], 10);
    EXPECT_EQ(conf.record.allied_flag[9], 10);
    EXPECT_EQ(conf.record.special_flag[0], 10);
    EXPECT_EQ(conf.record.theatre_flag[5], 10);
    EXPECT_EQ(conf.record.max_boards, 3);
    EXPECT_EQ(conf.record.game_length, 9);
    EXPECT_EQ(conf.record.bpv_mult, 50);
    EXPECT_EQ(conf.norm.table, core::default_norm_table());
    EXPECT_EQ(conf.pac.names, core::default_pac_terrain());

    conf = core::Configuration{};
    EXPECT_FALSE(read((dir / "missing.cfg").string()));
    EXPECT_EQ(conf.record, core::ConfigRecord{});
}

TEST_F(ConfigFile, DamagedFilesKeepWhatCouldNotBeRead) {
    // Numbers stop at the first word that is not one; the sections are still
    // searched from the start of the file.
    put("10 10 10 oops 10 10\n_ b_norm Town Village Farmlandsandmore Hills Woods 5 6 x 8\n"
        "_ b_na A B\n");
    ASSERT_TRUE(read(cfg));
    EXPECT_EQ(conf.record.axis_flag[2], 10);
    EXPECT_EQ(conf.record.axis_flag[3], 0);
    EXPECT_EQ(conf.record.axis_flag[4], 0);
    EXPECT_EQ(conf.record.max_boards, 4);
    EXPECT_EQ(name(conf.norm.names, 2), "Farmlands") << "cut to 9 characters";
    EXPECT_EQ(conf.norm.table[0][0], 5);
    EXPECT_EQ(conf.norm.table[0][1], 6);
    EXPECT_EQ(conf.norm.table[0][2], core::default_norm_table()[0][2]);
    EXPECT_EQ(conf.norm.table[10][4], core::default_norm_table()[10][4]);
    EXPECT_EQ(name(conf.na.names, 0), "A");
    EXPECT_EQ(name(conf.na.names, 1), "B");
    EXPECT_EQ(name(conf.na.names, 2), "Desert");
    EXPECT_EQ(conf.na.table, core::default_na_table());

    put("");
    conf = core::Configuration{};
    EXPECT_TRUE(read(cfg));
    EXPECT_EQ(conf.record, core::ConfigRecord{});
    EXPECT_EQ(conf.norm.names, core::default_norm_terrain());
}

TEST_F(ConfigFile, AFailedWriteKeepsTheOldFile) {
    const std::string old = "  10   \n  _ b_norm\n";
    put(old);
    conf.record.bpv_mult = 26;

    // The new file cannot be created beside the old one: no file
    // descriptor is left to open it with.
    rlimit files_saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files_saved), 0);
    const int lowest_free = ::dup(0);
    ASSERT_GE(lowest_free, 0);
    ::close(lowest_free);
    rlimit no_more = files_saved;
    no_more.rlim_cur = static_cast<rlim_t>(lowest_free);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &no_more), 0);
    const auto blocked = files::write_config_file(conf, cfg);
    ::setrlimit(RLIMIT_NOFILE, &files_saved);
    EXPECT_EQ(blocked, -1);
    EXPECT_EQ(slurp(cfg), old);
    EXPECT_TRUE(only_cfg_left());

    // The device fills up halfway through the file.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = files::write_config_file(conf, cfg);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(slurp(cfg), old);
    EXPECT_TRUE(only_cfg_left());

    // No such directory.
    EXPECT_EQ(files::write_config_file(conf, (dir / "gone" / "zeb.cfg").string()), -1);
    EXPECT_FALSE(fs::exists(dir / "gone"));

    ASSERT_EQ(files::write_config_file(conf, cfg), 0);
    EXPECT_NE(slurp(cfg).find("   26   \n"), std::string::npos);
}

// A hand-edited file with values the editor would refuse is used as it is:
// read unchanged and, saved without an edit, written back byte for byte.
TEST_F(ConfigFile, HandEditedValuesAreKeptAsReadAndWrittenBackUnchanged) {
    // Axis flags -10, 3 and 99; max boards 9, game length 15, BPV multiplier 60;
    // in the normal table a desert board 27, a 0 and a 40.
    std::string text = "  -10   \n  3   \n  99   \n";
    for (int i = 3; i < 18; ++i) text += "  0   \n";
    for (int i = 0; i < 8; ++i) text += "   0   \n";
    text += "   9   \n   15   \n   60   \n _ b_norm\n";
    core::BoardTable norm = core::default_norm_table();
    norm[0][0] = 27;
    norm[3][2] = 0;
    norm[10][4] = 40;
    text += "Town  Village  Farm  Hills  Woods  " + numbers(norm) + "_ b_na\n";
    text += "Town  Village  Desert  Desert  Hills  " + numbers(core::default_na_table()) + "_ b_pac\n";
    text += "Town  Village  Jungle  Hills  Jungle  " + numbers(core::default_pac_table());
    put(text);
    ASSERT_TRUE(read(cfg));
    const auto& c = conf.record;
    EXPECT_EQ(c.axis_flag[0], -10);
    EXPECT_EQ(c.axis_flag[1], 3);
    EXPECT_EQ(c.axis_flag[2], 99);
    EXPECT_EQ(c.max_boards, 9);
    EXPECT_EQ(c.game_length, 15);
    EXPECT_EQ(c.bpv_mult, 60);
    EXPECT_EQ(conf.norm.table, norm);
    ASSERT_EQ(files::write_config_file(conf, cfg), 0);
    EXPECT_EQ(slurp(cfg), text);

    // A section read alone keeps its numbers too.
    const auto alone = files::read_board_table("b_norm", core::BoardSet{}, cfg);
    ASSERT_EQ(alone.result, 0);
    EXPECT_EQ(alone.set.table, norm);
}

// However long a regular zeb.cfg is, what the configuration is made of is
// read from its start; it is never taken for missing and then saved over.
TEST_F(ConfigFile, ALongFileIsReadFromItsStart) {
    std::string text = "10 0 0 0 0 0 0  0 0 0 0 0 0 0 0 0 0  0 0 0  0 0 0 0 0 0  5 8 33\n";
    text += std::string(20000, ' ') + "\n";  // beyond what a configuration needs
    text += "_ b_na A B C D E " + numbers(core::default_norm_table()) + "\n";
    put(text);
    // A hundred megabytes more, sparse: no room taken on the disk.
    fs::resize_file(cfg, 100u << 20);
    ASSERT_TRUE(read(cfg));
    EXPECT_EQ(conf.record.axis_flag[0], 10);
    EXPECT_EQ(conf.record.max_boards, 5);
    EXPECT_EQ(conf.record.bpv_mult, 33);
    EXPECT_EQ(name(conf.na.names, 4), "E");
    EXPECT_EQ(conf.na.table, core::default_norm_table());
    conf.record.game_length = 9;
    ASSERT_EQ(files::write_config_file(conf, cfg), 0);
    conf = core::Configuration{};
    ASSERT_TRUE(read(cfg));
    EXPECT_EQ(conf.record.axis_flag[0], 10);
    EXPECT_EQ(conf.record.game_length, 9);
    EXPECT_EQ(conf.record.bpv_mult, 33);
    EXPECT_EQ(conf.na.table, core::default_norm_table());
}
