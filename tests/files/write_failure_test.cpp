// Writes that fail part-way: a full device, a file-size limit reached in the
// middle of a report, a place that cannot hold a file, a stream that cannot
// be written. Nothing that was in a file before may be lost, and no failure
// may be reported as success.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>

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
#include "core/errors.h"
#include "core/generator.h"
#include "core/theatre_data.h"
#include "files/config_file.h"
#include "files/force_report.h"
#include "files/safe_write.h"
#include "files/scenario_report.h"
#include "in_child.h"
#include "screens/filename.h"
#include "screens/toolkit/windows.h"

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
        old = fs::current_path();
        char tmpl[] = "/tmp/zeb_wfail_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::current_path(dir);
        core::TheatreTables theatres;
        for (int t = 0; t < 6; ++t)
            for (auto& year : theatres[t])
                for (int m = 1; m <= 12; ++m) year[m].fill(1);
        core::Lcg15 rng(5);
        core::Dice dice(rng);
        core::reset_for_generation(scenario);
        core::generate_scenario(scenario, core::Edition::classic(), conf, theatres, dice);
        scr::InitScreenBuffer(picture, 0xB2, 7);
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }

    // The files in the scratch directory, so that no temporary is left over.
    static std::string listing() {
        std::string s;
        for (const auto& e : fs::directory_iterator(".")) s += e.path().filename().string() + " ";
        return s;
    }

    bool report(std::FILE* f) { return files::write_scenario_report(scenario, f); }

    fs::path old, dir;
    core::Configuration conf;
    scr::ScreenBuffer picture;
    core::ScenarioRecord scenario;
};

const std::string kOld = "AN EARLIER REPORT\n\f";

// Replacing and appending, each cut off by a full device or by a size limit
// reached part-way: the earlier content stays exactly as it was.
TEST_F(WriteFailure, ReportCutOffKeepsTheFileAsItWas) {
    for (bool replace : {true, false}) {
        std::ofstream("scen.txt", std::ios::binary) << kOld;
        {
            FileSizeLimit limit(kOld.size() + 300);  // a report is some thousands of bytes
            EXPECT_FALSE(
                files::write_file_safely("scen.txt", replace, [&](std::FILE* f) { return report(f); }))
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

// A fatal error raised by the writer, after more than a buffer of text
// went out: the error comes through, and every kind of file is left exactly
// as it was, with no temporary beside it and the signals as before.
TEST_F(WriteFailure, FatalErrorInTheWriterLeavesTheFileAsItWas) {
    const auto raising = [](std::FILE* f) -> bool {
        const std::string text(100000, 'x');
        std::fwrite(text.data(), 1, text.size(), f);
        core::error_fun(10);
    };
    struct Case {
        const char* what;
        bool exists, linked, replace;
    };
    for (const Case& c : {Case{"new, append", false, false, false}, Case{"new, replace", false, false, true},
                          Case{"append", true, false, false}, Case{"replace", true, false, true},
                          Case{"replace in place", true, true, true}}) {
        SCOPED_TRACE(c.what);
        fs::remove("scen.txt");
        fs::remove("copy.txt");
        if (c.exists) std::ofstream("scen.txt", std::ios::binary) << kOld;
        if (c.linked) {
            ASSERT_EQ(link("scen.txt", "copy.txt"), 0);
        }
        const std::string before = listing();
        sigset_t mask_before, mask_after;
        ::sigprocmask(SIG_SETMASK, nullptr, &mask_before);
        int number = -1;
        try {
            files::write_file("scen.txt", c.replace, raising);
        } catch (const core::FatalError& e) {
            number = e.number;
        }
        EXPECT_EQ(number, 10);
        EXPECT_EQ(listing(), before);
        if (c.exists) {
            EXPECT_EQ(slurp("scen.txt"), kOld);
        }
        ::sigprocmask(SIG_SETMASK, nullptr, &mask_after);
        for (int sig = 1; sig < NSIG; ++sig)
            EXPECT_EQ(sigismember(&mask_after, sig), sigismember(&mask_before, sig)) << "signal " << sig;
    }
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
    EXPECT_FALSE(files::write_force_report(ro, core::Purchase{}));
    EXPECT_FALSE(files::write_board_table(ro, conf));
    std::fclose(ro);
    EXPECT_EQ(slurp("readonly.txt"), kOld);
}

// zeb.cfg: a failed save keeps the old configuration and says so.
TEST_F(WriteFailure, ConfigurationSaveThatFailsKeepsTheOldFile) {
    conf.record.bpv_mult = 33;
    ASSERT_EQ(files::write_config_file(conf, "zeb.cfg"), 0);
    const std::string saved = slurp("zeb.cfg");
    conf.record.bpv_mult = 44;
    {
        FileSizeLimit limit(100);  // the file is several hundred bytes
        EXPECT_EQ(files::write_config_file(conf, "zeb.cfg"), -1);
    }
    EXPECT_EQ(slurp("zeb.cfg"), saved);
    EXPECT_EQ(listing(), "zeb.cfg ");
    std::ofstream("plain") << "x";
    EXPECT_EQ(files::write_config_file(conf, "plain/zeb.cfg"), -1);
    const auto read = files::read_config_file(core::Configuration{}, "zeb.cfg");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record.bpv_mult, 33);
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
        std::snprintf(scenario.file_name, sizeof scenario.file_name, "%s", c.name);
        con::Headless h;
        h.type("\n").type(c.answer).press(con::key::Esc);
        std::int16_t result;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.limit) limit = std::make_unique<FileSizeLimit>(kOld.size() + 300);
            result = scr::write_report(
                picture, scenario, [&](std::FILE* f) { return report(f); }, scr::kScenarioReport);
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

namespace {

struct stat stat_of(const char* p) {
    struct stat st {};
    EXPECT_EQ(::stat(p, &st), 0) << p;
    return st;
}

bool write_text(const char* name, bool replace, const std::string& text) {
    return files::write_file_safely(name, replace,
                                    [&](std::FILE* f) { return std::fputs(text.c_str(), f) >= 0; });
}

// Replaces `name` by `text` with the n-th write of an in-place rewrite
// failing as a full disk would. The writer takes a plain function, so its
// countdown can only live here.
int writes_before_failure = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
bool write_text_failing_at(const char* name, const std::string& text, int n) {
    writes_before_failure = n;
    const auto failing_write = [](int fd, const void* p, std::size_t size, off_t at) -> ssize_t {
        if (writes_before_failure-- == 0) {
            errno = ENOSPC;
            return -1;
        }
        return ::pwrite(fd, p, size, at);
    };
    return files::write_file(
               name, true, [&](std::FILE* f) { return std::fputs(text.c_str(), f) >= 0; }, files::kLockWait,
               failing_write) == files::WriteResult::Written;
}

}  // namespace

// A file nobody may write (mode 0444) is not replaced or appended to, also
// when the superuser runs the program.
TEST_F(WriteFailure, WriteProtectedFileIsLeftAlone) {
    std::ofstream("scen.txt") << kOld;
    fs::permissions("scen.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ino_t inode = stat_of("scen.txt").st_ino;
    for (bool replace : {true, false}) {
        EXPECT_FALSE(write_text("scen.txt", replace, "NEW\n")) << "replace " << replace;
        EXPECT_EQ(slurp("scen.txt"), kOld) << "replace " << replace;
        EXPECT_EQ(stat_of("scen.txt").st_ino, inode);
        EXPECT_EQ(stat_of("scen.txt").st_mode & 07777, 0444u);
    }
    EXPECT_EQ(listing(), "scen.txt ");
    // And the dialog says so.
    std::snprintf(scenario.file_name, sizeof scenario.file_name, "scen.txt");
    con::Headless h;
    h.type("\n").type("o").press(con::key::Esc);
    EXPECT_EQ(scr::write_report(
                  picture, scenario, [&](std::FILE* f) { return report(f); }, scr::kScenarioReport),
              -1);
    EXPECT_GE(h.bells(), 1);
    EXPECT_EQ(slurp("scen.txt"), kOld);
}

// Replacing keeps the file's owner, group and mode (giving a file to
// another owner takes the superuser).
TEST_F(WriteFailure, ReplacedFileKeepsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "needs to give the file to another owner";
    std::ofstream("scen.txt") << kOld;
    ASSERT_EQ(chown("scen.txt", 1234, 5678), 0);
    ASSERT_EQ(chmod("scen.txt", 0640), 0);
    ASSERT_TRUE(write_text("scen.txt", true, "NEW\n"));
    const struct stat st = stat_of("scen.txt");
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(slurp("scen.txt"), "NEW\n");
    EXPECT_EQ(listing(), "scen.txt ");
}

// A file with several names is written in place so that every name sees
// the new report; while it cannot be completed every name keeps the old.
TEST_F(WriteFailure, HardLinkedFileIsWrittenInPlace) {
    const std::string longer = kOld + "AND A LONGER NEW ONE\n\f";
    std::ofstream("scen.txt") << kOld;
    ASSERT_EQ(link("scen.txt", "copy.txt"), 0);
    const ino_t inode = stat_of("scen.txt").st_ino;

    {
        FileSizeLimit limit(kOld.size() + 5);  // the longer text cannot be completed
        EXPECT_FALSE(write_text("scen.txt", true, longer));
    }
    EXPECT_FALSE(write_text_failing_at("scen.txt", "NEW\n", 0));  // the shorter text fails on its way in
    EXPECT_FALSE(write_text_failing_at("scen.txt", longer, 1));   // grown, then the overwrite fails
    EXPECT_EQ(slurp("copy.txt"), kOld);
    EXPECT_EQ(listing(), "copy.txt scen.txt ");

    for (const std::string& text : {longer, std::string("NEW\n")}) {
        ASSERT_TRUE(write_text("scen.txt", true, text));
        EXPECT_EQ(slurp("copy.txt"), text);
        EXPECT_EQ(stat_of("scen.txt").st_ino, inode);
        EXPECT_EQ(stat_of("scen.txt").st_nlink, 2u);
    }
    EXPECT_EQ(listing(), "copy.txt scen.txt ");
}

// In a folder nothing can be made in, a writable report and zeb.cfg are
// still replaced, in place, and a failure there still keeps the old text.
TEST_F(WriteFailure, ReadOnlyFolderFallsBackToWritingInPlace) {
    fs::create_directory("ro");
    std::ofstream("ro/scen.txt") << kOld;
    conf.record.bpv_mult = 33;
    ASSERT_EQ(files::write_config_file(conf, "ro/zeb.cfg"), 0);
    const std::string saved = slurp("ro/zeb.cfg");
    fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const ino_t inode = stat_of("ro/scen.txt").st_ino;

    {
        FileSizeLimit limit(kOld.size() + 300);
        EXPECT_FALSE(files::write_file_safely("ro/scen.txt", true, [&](std::FILE* f) { return report(f); }));
    }
    EXPECT_EQ(slurp("ro/scen.txt"), kOld);
    ASSERT_TRUE(files::write_file_safely("ro/scen.txt", true, [&](std::FILE* f) { return report(f); }));
    EXPECT_EQ(slurp("ro/scen.txt").back(), '\f');
    EXPECT_EQ(stat_of("ro/scen.txt").st_ino, inode);

    conf.record.bpv_mult = 44;
    {
        FileSizeLimit limit(100);
        EXPECT_EQ(files::write_config_file(conf, "ro/zeb.cfg"), -1);
    }
    EXPECT_EQ(slurp("ro/zeb.cfg"), saved);
    EXPECT_EQ(files::write_config_file(conf, "ro/zeb.cfg"), 0);
    const auto read = files::read_config_file(core::Configuration{}, "ro/zeb.cfg");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record.bpv_mult, 44);

    // A new file cannot be made there at all.
    EXPECT_FALSE(write_text("ro/new.txt", false, "NEW\n"));
    std::string names;
    for (const auto& e : fs::directory_iterator("ro")) names += e.path().filename().string() + " ";
    EXPECT_TRUE(names == "scen.txt zeb.cfg " || names == "zeb.cfg scen.txt ") << names;
    fs::permissions("ro", fs::perms::owner_all);
}

// A new report through a link that points nowhere yet: made where the link
// points, and when that fails the link stays and nothing is left there.
TEST_F(WriteFailure, DanglingLinkStaysALink) {
    fs::create_symlink("target.txt", "scen.txt");
    for (bool replace : {true, false}) {
        FileSizeLimit limit(300);
        EXPECT_FALSE(files::write_file_safely("scen.txt", replace, [&](std::FILE* f) { return report(f); }));
        EXPECT_TRUE(fs::is_symlink("scen.txt"));
        EXPECT_FALSE(fs::exists("target.txt"));
    }
    ASSERT_TRUE(write_text("scen.txt", false, "NEW\n"));
    EXPECT_TRUE(fs::is_symlink("scen.txt"));
    EXPECT_EQ(slurp("target.txt"), "NEW\n");
}

// A FIFO as the report file: no reader, no report, and no waiting for one.
TEST_F(WriteFailure, ReportToAFifoWithoutReaderFailsAtOnce) {
    ASSERT_EQ(mkfifo("scen.txt", 0644), 0);
    EXPECT_EQ(in_child([] { return write_text("scen.txt", true, "NEW\n") ? 1 : 0; }), 0);
    EXPECT_EQ(in_child([] { return write_text("scen.txt", false, "NEW\n") ? 1 : 0; }), 0);
    // Through the dialog: the existing-file question, then the message.
    const int result = in_child([this] {
        std::snprintf(scenario.file_name, sizeof scenario.file_name, "scen.txt");
        con::Headless h;
        h.type("\n").type("o").press(con::key::Esc);
        const auto r = scr::write_report(
            picture, scenario, [&](std::FILE* f) { return report(f); }, scr::kScenarioReport);
        return r == -1 && h.bells() >= 1 && h.elapsed_ms() >= 2500 ? 0 : 1;  // the message was held
    });
    EXPECT_EQ(result, 0);
}

namespace {

// Takes the lock every writer of ours takes on `name`, in a child process
// that keeps it for `ms` milliseconds (or until it is ended).
pid_t hold_lock(const char* name, int ms) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(name, O_RDONLY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
        if (::write(ready[1], "x", 1) != 1) _exit(1);
        usleep(static_cast<useconds_t>(ms) * 1000);
        _exit(0);
    }
    char c = 0;
    ::close(ready[1]);
    const bool held = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    return held ? pid : -1;
}

std::function<bool(std::FILE*)> text_writer(const std::string& text) {
    return [text](std::FILE* f) { return std::fputs(text.c_str(), f) >= 0; };
}

long ms_since(std::chrono::steady_clock::time_point t) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count());
}

}  // namespace

// Writers of one file take turns: one waits while another writes, at most
// for its limit, and then says the file is busy without touching it.
TEST_F(WriteFailure, WritersOfOneFileTakeTurns) {
    using namespace std::chrono_literals;
    std::ofstream("scen.txt") << kOld;
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "append");
        const pid_t holder = hold_lock("scen.txt", 5000);
        ASSERT_GT(holder, 0);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(files::write_file("scen.txt", replace, text_writer("NEW\n"), 200ms),
                  files::WriteResult::Busy);
        EXPECT_GE(ms_since(start), 190);
        EXPECT_LT(ms_since(start), 2000);
        EXPECT_EQ(slurp("scen.txt"), kOld);
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
    EXPECT_EQ(listing(), "scen.txt ");

    // Done in time: the report follows what the other writer left, here
    // through the dialog's Append.
    const pid_t holder = hold_lock("scen.txt", 300);
    ASSERT_GT(holder, 0);
    std::snprintf(scenario.file_name, sizeof scenario.file_name, "scen.txt");
    const auto start = std::chrono::steady_clock::now();
    {
        con::Headless h;
        h.type("\n").type("a");
        EXPECT_EQ(scr::write_report(picture, scenario, text_writer("MORE\n"), scr::kScenarioReport), 0);
    }
    EXPECT_GE(ms_since(start), 250);
    EXPECT_EQ(slurp("scen.txt"), kOld + "MORE\n");
    waitpid(holder, nullptr, 0);
}

// A file replaced while another writer waits to append to it: the append
// goes to the new file, not to the one that was renamed away.
TEST_F(WriteFailure, AppendWaitingForAReplaceGoesToTheNewFile) {
    std::ofstream("scen.txt") << kOld;
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const bool ok = files::write_file_safely("scen.txt", true, [&](std::FILE* f) {
            const bool told = ::write(started[1], "x", 1) == 1;
            usleep(300000);
            return told && std::fputs("NEW\n", f) >= 0;
        });
        _exit(ok ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(started[0], &c, 1), 1);
    EXPECT_TRUE(write_text("scen.txt", false, "MORE\n"));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(slurp("scen.txt"), "NEW\nMORE\n");
    EXPECT_EQ(listing(), "scen.txt ");
    ::close(started[0]);
    ::close(started[1]);
}
