// Writes that fail part-way: a full device, a file-size limit reached in the
// middle of a report, a place that cannot hold a file, a stream that cannot
// be written. Nothing that was in a file before may be lost, and no failure
// may be reported as success.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "console/headless.h"
#include "core/config.h"
#include "core/dice.h"
#include "core/generator.h"
#include "core/theatre_data.h"
#include "files/config_file.h"
#include "files/force_report.h"
#include "files/safe_write.h"
#include "files/scenario_report.h"
#include "screens/filename.h"
#include "screens/windows.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Files larger than `bytes` cannot be written while it is in force; the
// write that crosses the limit fails with EFBIG (SIGXFSZ ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = old_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int);
};

class WriteFailure : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        char tmpl[] = "/tmp/zeb_wfail_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::current_path(dir_);
        core::reset_config_defaults();
        for (int t = 0; t < 6; ++t) {
            saved_[t] = core::theatre_table(t);
            for (auto& year : core::theatre_table(t))
                for (int m = 1; m <= 12; ++m) year[m].fill(1);
        }
        core::srand(5);
        core::reset_for_generation(scenario_);
        core::generate_scenario(scenario_);
        if (!scr::screen_buffer) scr::InitScreenBuffer(0xB2, 7);
    }
    void TearDown() override {
        for (int t = 0; t < 6; ++t) core::theatre_table(t) = saved_[t];
        core::reset_config_defaults();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    // The files in the scratch directory, so that no temporary is left over.
    static std::string listing() {
        std::string s;
        for (const auto& e : fs::directory_iterator(".")) s += e.path().filename().string() + " ";
        return s;
    }

    bool report(std::FILE* f) { return files::write_scenario_report(scenario_, f); }

    fs::path old_, dir_;
    core::TheatreData saved_[6]{};
    core::ScenarioRecord scenario_;
};

const std::string kOld = "AN EARLIER REPORT\n\f";

// Replacing and appending, each cut off by a full device or by a size limit
// reached part-way: the earlier content stays exactly as it was.
TEST_F(WriteFailure, ReportCutOffKeepsTheFileAsItWas) {
    for (bool replace : {true, false}) {
        std::ofstream("scen.txt", std::ios::binary) << kOld;
        {
            FileSizeLimit limit(kOld.size() + 300);  // a report is some thousands of bytes
            EXPECT_FALSE(files::write_file_safely("scen.txt", replace, [&](std::FILE* f) { return report(f); }))
                << "replace " << replace;
        }
        EXPECT_EQ(slurp("scen.txt"), kOld) << "replace " << replace;
        EXPECT_EQ(listing(), "scen.txt ") << "replace " << replace;
    }
    // A writer that gives up leaves the file alone too.
    for (bool replace : {true, false}) {
        EXPECT_FALSE(files::write_file_safely("scen.txt", replace, [](std::FILE* f) {
            std::fputs("half a rep", f);
            return false;
        }));
        EXPECT_EQ(slurp("scen.txt"), kOld);
    }
    // A new file that cannot be completed is not left behind half-written.
    {
        FileSizeLimit limit(300);
        EXPECT_FALSE(files::write_file_safely("new.txt", true, [&](std::FILE* f) { return report(f); }));
    }
    EXPECT_FALSE(fs::exists("new.txt"));
    // And without a fault both ways work, keeping what was there on append.
    ASSERT_TRUE(files::write_file_safely("scen.txt", false, [&](std::FILE* f) { return report(f); }));
    const std::string appended = slurp("scen.txt");
    EXPECT_EQ(appended.rfind(kOld, 0), 0u);
    EXPECT_EQ(appended.back(), '\f');
    ASSERT_TRUE(files::write_file_safely("scen.txt", true, [&](std::FILE* f) { return report(f); }));
    EXPECT_EQ(slurp("scen.txt"), appended.substr(kOld.size()));
    EXPECT_EQ(listing(), "scen.txt ");
}

TEST_F(WriteFailure, ReplacedFileKeepsItsPermissionsAndLinks) {
    std::ofstream("real.txt") << kOld;
    fs::permissions("real.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.txt", "scen.txt");
    ASSERT_TRUE(files::write_file_safely("scen.txt", true, [&](std::FILE* f) { return report(f); }));
    EXPECT_TRUE(fs::is_symlink("scen.txt"));
    EXPECT_EQ(slurp("real.txt").back(), '\f');
    EXPECT_EQ(fs::status("real.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Places where no file can be written at all.
TEST_F(WriteFailure, NoSuccessWhereNothingCanBeWritten) {
    std::ofstream("plain") << "a regular file, not a directory";
    for (const char* name : {"/dev/full", "plain/scen.txt", "no/such/dir/scen.txt"})
        for (bool replace : {true, false})
            EXPECT_FALSE(files::write_file_safely(name, replace, [&](std::FILE* f) { return report(f); }))
                << name << " replace " << replace;
    EXPECT_EQ(slurp("plain"), "a regular file, not a directory");

    // The report writers themselves notice a stream that takes nothing.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_FALSE(report(full));
    std::fclose(full);

    std::ofstream("readonly.txt") << kOld;
    const int fd = open("readonly.txt", O_RDONLY);
    ASSERT_GE(fd, 0);
    std::FILE* ro = fdopen(fd, "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_FALSE(report(ro));
    core::ForceInfo force;
    EXPECT_FALSE(files::write_force_report(ro, force, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr,
                                           nullptr, 0));
    EXPECT_FALSE(files::write_board_table(ro));
    std::fclose(ro);
    EXPECT_EQ(slurp("readonly.txt"), kOld);
}

// zeb.cfg: a failed save keeps the old configuration and says so.
TEST_F(WriteFailure, ConfigurationSaveThatFailsKeepsTheOldFile) {
    core::myconfig.bpv_mult = 33;
    ASSERT_EQ(files::write_config_file("zeb.cfg"), 0);
    const std::string saved = slurp("zeb.cfg");
    core::myconfig.bpv_mult = 44;
    {
        FileSizeLimit limit(100);  // the file is several hundred bytes
        EXPECT_EQ(files::write_config_file("zeb.cfg"), -1);
    }
    EXPECT_EQ(slurp("zeb.cfg"), saved);
    EXPECT_EQ(listing(), "zeb.cfg ");
    std::ofstream("plain") << "x";
    EXPECT_EQ(files::write_config_file("plain/zeb.cfg"), -1);
    core::reset_config_defaults();
    ASSERT_EQ(files::read_config_file("zeb.cfg"), 0);
    EXPECT_EQ(core::myconfig.bpv_mult, 33);
}

// On screen: the failure message, the name asked again, the old content kept,
// for a file cut off by the size limit and for the full device.
TEST_F(WriteFailure, ReportDialogShowsTheFailureAndAsksAgain) {
    struct Case {
        const char* dir;  // where to run; nullptr: the scratch directory
        const char* name;
        const char* answer;  // to "The file already exists."
        bool limit;
    };
    const Case cases[] = {
        {nullptr, "scen.txt", "o", true},
        {nullptr, "scen.txt", "a", true},
        {"/dev", "full", "o", false},
        {"/dev", "full", "a", false},
    };
    for (const Case& c : cases) {
        std::ofstream("scen.txt", std::ios::binary) << kOld;
        const fs::path here = fs::current_path();
        if (c.dir) fs::current_path(c.dir);
        std::snprintf(scenario_.file_name, sizeof scenario_.file_name, "%s", c.name);
        con::Headless h;
        h.type("\n").type(c.answer).press(con::key::Esc);
        std::int16_t result;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.limit) limit = std::make_unique<FileSizeLimit>(kOld.size() + 300);
            result = scr::WriteReport(scenario_, [&](std::FILE* f) { return report(f); }, scr::kScenarioReport);
        }
        fs::current_path(here);
        EXPECT_EQ(result, -1) << c.name << " " << c.answer;
        EXPECT_GE(h.bells(), 1) << c.name << " " << c.answer;
        EXPECT_GE(h.elapsed_ms(), 2500) << c.name << " " << c.answer;  // the message was held
        EXPECT_FALSE(con::Headless::contains("Scenario data written to file")) << c.name << " " << c.answer;
        EXPECT_EQ(slurp("scen.txt"), kOld) << c.name << " " << c.answer;
        EXPECT_EQ(listing(), "scen.txt ") << c.name << " " << c.answer;
    }
}

}  // namespace
