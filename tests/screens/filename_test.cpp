#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/headless.h"
#include "core/scenario.h"
#include "screens/filename.h"
#include "screens/toolkit/windows.h"
#include "snapshots.h"

using con::Headless;
namespace key = con::key;
namespace fs = std::filesystem;

namespace {

// Runs in a fresh temporary directory with the background painted.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        old = fs::current_path();
        dir = fs::temp_directory_path() / ("zeb_filename_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        scr::InitScreenBuffer(picture, 0xB2, 7);
        scr::PopScreenBuffer(picture);
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    static void make_file(const char* name, const std::string& text) { std::ofstream(name) << text; }
    static std::string slurp(const char* name) {
        std::ifstream in(name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Screen text of a Write to File window position (its interior starts at 4,8).
    static std::string at(const std::string& screen, int x, int y, int len) {
        return screen.substr(static_cast<size_t>((y + 7 - 1) * 81 + (x + 3 - 1)), static_cast<size_t>(len));
    }

    Headless h;
    scr::ScreenBuffer picture;
    core::ScenarioRecord rec;
    fs::path old, dir;
};

const auto write_hello = [](std::FILE* f) { return std::fprintf(f, "hello\n") > 0; };

}  // namespace

TEST_F(FileDialogTest, WindowPromptsAndField) {
    EXPECT_THROW(scr::GetFilename(rec), con::OutOfKeys);
    EXPECT_EQ(Headless::text(33, 7, 15), " Write to File ");
    EXPECT_EQ(Headless::text(25, 13, 34), "File name or <ENTER> for default? ");
    EXPECT_EQ(Headless::text(28, 15, 28), "<ESC> to Exit Without Saving");
    EXPECT_EQ(Headless::text(23, 14, 39), "scen.txt" + std::string(31, ' '));
    for (int x = 23; x < 23 + 39; ++x) EXPECT_EQ(Headless::attr(x, 14), 0x71) << x;
    EXPECT_EQ(Headless::attr(22, 14), 0x1F);
    EXPECT_EQ(Headless::attr(62, 14), 0x1F);
    EXPECT_EQ(Headless::attr(78, 12), 8);  // shadow
}

TEST_F(FileDialogTest, EnterOnAFreshRecordOffersTheDefault) {
    h.press(key::Enter);
    EXPECT_EQ(scr::GetFilename(rec), 0);
    EXPECT_STREQ(rec.file_name, "scen.txt");
    EXPECT_EQ(con::gettextattr(), 0x1F);
}

TEST_F(FileDialogTest, EscGivesUpAndKeepsTheName) {
    h.type("other").press(key::Esc);
    EXPECT_EQ(scr::GetFilename(rec), -1);
    EXPECT_STREQ(rec.file_name, "scen.txt");
}

TEST_F(FileDialogTest, NavigationKeysAndIllegalNamesAskAgain) {
    h.press(key::Tab).press(key::Up).press(key::PgDn);
    h.press(key::Home).type("my ").press(key::Enter);     // "my scen.txt": illegal blank
    h.press(key::Home).press(key::Delete, 3).type("\n");  // "scen.txt"
    EXPECT_EQ(scr::GetFilename(rec), 0);
    EXPECT_STREQ(rec.file_name, "scen.txt");
    EXPECT_EQ(h.elapsed_ms(), 1000);
}

TEST_F(FileDialogTest, ExistingFileOverwriteAppendOrAskAgain) {
    make_file("scen.txt", "x");
    h.press(key::Enter).press(key::Esc);  // Esc at the question: the name again
    h.press(key::Enter).type("o");
    EXPECT_EQ(scr::GetFilename(rec), -2);
    EXPECT_EQ(Headless::text(27, 15, 24), "The file already exists.");
    h.press(key::Enter).type("A");
    EXPECT_EQ(scr::GetFilename(rec), 0);
}

TEST_F(FileDialogTest, NameTakesAtMost38Characters) {
    std::strcpy(rec.file_name, "");
    h.type(std::string(45, 'n')).press(key::Enter);
    EXPECT_EQ(scr::GetFilename(rec), 0);
    EXPECT_EQ(std::string(rec.file_name), std::string(38, 'n'));
}

TEST_F(FileDialogTest, ScenarioReportWrittenAndConfirmed) {
    Snapshots snaps(h);
    h.press(key::Home).press(key::Delete, 4).type("out\n");  // "out.txt"
    EXPECT_EQ(scr::write_report(picture, rec, write_hello, scr::kScenarioReport), 0);
    EXPECT_EQ(slurp("out.txt"), "hello\n");
    const auto msgs = snaps.messages();
    ASSERT_EQ(msgs.size(), 1u);
    const auto& p = msgs[0];
    EXPECT_EQ(p.ms, 2500);
    EXPECT_EQ(at(p.screen, 22, 4, 31), "Scenario data written to file: ");
    EXPECT_EQ(at(p.screen, 22, 5, 9), "out.txt. ");
    EXPECT_STREQ(rec.file_name, "out.txt");
}

TEST_F(FileDialogTest, AppendKeepsAndOverwriteReplaces) {
    make_file("scen.txt", "old\n");
    h.press(key::Enter).type("a");
    EXPECT_EQ(scr::write_report(picture, rec, write_hello, scr::kScenarioReport), 0);
    EXPECT_EQ(slurp("scen.txt"), "old\nhello\n");
    h.press(key::Enter).type("o");
    EXPECT_EQ(scr::write_report(picture, rec, write_hello, scr::kScenarioReport), 0);
    EXPECT_EQ(slurp("scen.txt"), "hello\n");
}

TEST_F(FileDialogTest, ForceReportRepaintsDataAreaAndConfirmsItsOwnWay) {
    scr::set(15, 4);
    con::gotoxy(1, 25);
    con::cprintf("junk");  // something in the data area to be wiped first
    Snapshots snaps(h);
    h.press(key::Enter);
    EXPECT_EQ(scr::write_report(picture, rec, write_hello, scr::kForceReport), 0);
    const auto msgs = snaps.messages();
    ASSERT_EQ(msgs.size(), 1u);
    const auto& p = msgs[0];
    EXPECT_EQ(p.ms, 2000);
    EXPECT_EQ(p.text(1, 25, 4), "\xB2\xB2\xB2\xB2");
    EXPECT_EQ(at(p.screen, 24, 4, 31), "Scenario data written to file  ");
    EXPECT_EQ(at(p.screen, 25, 5, 10), "scen.txt. ");
    EXPECT_EQ(at(p.screen, 22, 6, 34), std::string(34, ' '));  // window cleared first
}

TEST_F(FileDialogTest, FailuresAreReportedAndTheNameAskedAgain) {
    fs::create_directory("adir");
    fs::create_symlink("/dev/full", "full");
    const auto fail_writer = [](std::FILE*) { return false; };
    struct Case {
        const char* what;
        const char* name;
        std::function<bool(std::FILE*)> write;
    };
    const Case cases[] = {
        {"a directory", "adir", write_hello},
        {"a device that fills up", "full", write_hello},
        {"a writer that fails", "plain.txt", fail_writer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::strcpy(rec.file_name, c.name);
        Snapshots snaps(h);
        const int bells = h.bells();
        h.press(key::Enter);
        if (std::string(c.name) != "plain.txt") h.type("o");
        h.press(key::Esc);
        EXPECT_EQ(scr::write_report(picture, rec, c.write, scr::kScenarioReport), -1);
        EXPECT_EQ(h.keys_left(), 0u);
        const auto msgs = snaps.messages();
        ASSERT_EQ(msgs.size(), 1u);
        const auto& p = msgs[0];
        EXPECT_EQ(p.ms, 2500);
        EXPECT_EQ(at(p.screen, 22, 4, 26 + std::strlen(c.name)),
                  std::string("Couldn't write the file ") + c.name + ". ");
        EXPECT_EQ(p.screen.find("written to file"), std::string::npos);
        EXPECT_EQ(at(p.screen, 22, 6, 34), std::string(34, ' '));
        EXPECT_EQ(h.bells(), bells + 1);
        EXPECT_STREQ(rec.file_name, c.name);  // the next prompt offers it again
    }
}

TEST_F(FileDialogTest, RetryAfterAFailureCanSucceed) {
    std::strcpy(rec.file_name, "adir");
    fs::create_directory("adir");
    h.press(key::Enter).type("a");
    h.press(key::End).type(".txt\n");  // "adir.txt"
    EXPECT_EQ(scr::write_report(picture, rec, write_hello, scr::kScenarioReport), 0);
    EXPECT_EQ(slurp("adir.txt"), "hello\n");
}

// A report written over one of the program's own data files would keep it
// from starting or purchasing: those names are refused with a message and
// the name asked again, whether the file is there or not, also under another
// name that leads to one of them (a link, dangling or not, a hard link).
TEST_F(FileDialogTest, ProgramDataFilesAreRefusedAsReportNames) {
    make_file("Polish.dat", "data");
    make_file("fort.dat", "1 Type BPV Trench 5");
    std::filesystem::create_symlink("fort.dat", "link.txt");
    std::filesystem::create_symlink("zeb.cfg", "dangle");  // no zeb.cfg yet
    make_file("theatre.dat", "_ ef");
    ASSERT_EQ(link("theatre.dat", "hard.txt"), 0);
    for (const char* name : {"theatre.dat", "fort.dat", "zeb.cfg", "./zeb.cfg", "German.dat", "Japanese.dat",
                             "Partisan.dat", "Polish.dat", "link.txt", "dangle", "hard.txt"}) {
        SCOPED_TRACE(name);
        const int bells = h.bells();
        Snapshots snaps(h);
        std::strcpy(rec.file_name, name);
        h.press(key::Enter).press(key::Esc);
        EXPECT_EQ(scr::GetFilename(rec), -1);
        const auto msgs = snaps.messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].ms, 1500);
        EXPECT_EQ(at(msgs[0].screen, 16, 8, 42), "That is one of Zebmuster's own data files.");
        EXPECT_EQ(h.bells(), bells + 1);
    }
    EXPECT_EQ(slurp("fort.dat"), "1 Type BPV Trench 5");
    EXPECT_FALSE(fs::exists("zeb.cfg"));
    // Any other name, a new one or an existing report, goes on as before.
    make_file("scen.txt", "old");
    std::strcpy(rec.file_name, "notes.dat");
    h.press(key::Enter);
    EXPECT_EQ(scr::GetFilename(rec), 0);
    std::strcpy(rec.file_name, "scen.txt");
    h.press(key::Enter).type("o");
    EXPECT_EQ(scr::GetFilename(rec), -2);
}

// Reports kept in a file of the data files' extension: the second side's
// force is appended to it like to any report file.
TEST_F(FileDialogTest, AReportFileNamedDatIsAskedAboutAndAppendedTo) {
    make_file("game.dat", "scenario\f");
    std::strcpy(rec.file_name, "game.dat");
    h.press(key::Enter).type("a");
    EXPECT_EQ(scr::GetFilename(rec), 0);
    EXPECT_EQ(Headless::text(27, 15, 24), "The file already exists.");
    EXPECT_EQ(Headless::text(14, 16, 50), "Would you like to (A)ppend, (O)verwrite, or (ESC)?");
    h.press(key::Enter).type("a");
    EXPECT_EQ(scr::write_report(picture, rec, write_hello, scr::kScenarioReport), 0);
    EXPECT_EQ(slurp("game.dat"), "scenario\fhello\n");
}
