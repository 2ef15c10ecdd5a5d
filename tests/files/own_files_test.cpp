// A report must never be written into a file the program reads, whatever
// name leads there: a path through the folder, a link (dangling, too), a
// hard link; and every other file stays the user's to append to.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/own_files.h"

namespace fs = std::filesystem;

namespace {

class OwnFiles : public ::testing::Test {
protected:
    void SetUp() override {
        old = fs::current_path();
        char tmpl[] = "/tmp/zeb_own_files_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    fs::path old, dir;
};

TEST_F(OwnFiles, RefusedByWhereTheWriteWouldEnd) {
    // Present: fort.dat and one report; zeb.cfg, theatre.dat and the
    // nationality files are all missing.
    std::ofstream("fort.dat") << "1 Trench 5\n";
    std::ofstream("game.dat") << "report\n";
    fs::create_directory("other");
    fs::create_directory_symlink(".", "sub");
    fs::create_symlink("zeb.cfg", "dangl");
    fs::create_symlink("dangl", "chain");
    fs::create_symlink((dir / "Japanese.dat").string(), "abs_link");
    fs::create_symlink("other/zeb.cfg", "elsewhere");
    fs::create_symlink("../" + dir.filename().string() + "/theatre.dat", "round_trip");
    fs::create_symlink("loop", "loop");
    ASSERT_EQ(link("fort.dat", "hard.txt"), 0);
    ASSERT_EQ(link("game.dat", "hard_report.txt"), 0);
    const std::string abs = (dir / "zeb.cfg").string();

    struct Case {
        std::string name;
        bool own;
    };
    const Case cases[] = {
        {"theatre.dat", true},
        {"fort.dat", true},
        {"zeb.cfg", true},
        {"./zeb.cfg", true},
        {abs, true},
        {"sub/zeb.cfg", true},
        {"sub/sub/./fort.dat", true},
        {"other/../zeb.cfg", true},
        {"dangl", true},
        {"chain", true},
        {"abs_link", true},
        {"round_trip", true},
        {"hard.txt", true},
        {"German.dat", true},
        {"./Japanese.dat", true},
        {"Chinese.dat", true},
        {"Partisan.dat", true},
        {"Polish.dat", true},
        {"game.dat", false},
        {"hard_report.txt", false},
        {"notes.dat", false},
        {"scen.txt", false},
        {"german.dat", false},
        {"German.dat.txt", false},
        {"other/zeb.cfg", false},
        {"elsewhere", false},
        {"no_such_folder/zeb.cfg", false},
        {"loop", false},
        {"sub", false},
        {"zeb.cfg/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::is_program_data(c.name.c_str()), c.own) << "\"" << c.name << "\"";
    // Asking created nothing.
    EXPECT_FALSE(fs::exists("zeb.cfg"));
    EXPECT_FALSE(fs::exists("Japanese.dat"));
}

}  // namespace
