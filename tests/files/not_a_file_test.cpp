// Every file the program reads, replaced by something that is not a file:
// a FIFO (which used to hang the program in open), a link to /dev/zero
// (which used to grow memory without end), a directory, a file far larger
// than any the program ships. Each reader gives its own error at once, with
// the reason on the second line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/config.h"
#include "core/errors.h"
#include "files/config_file.h"
#include "files/file_read.h"
#include "files/fortfile.h"
#include "files/natfile.h"
#include "files/text_words.h"
#include "files/theatre_file.h"
#include "in_child.h"

namespace fs = std::filesystem;

namespace {

class NotAFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zeb_notafile_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    core::Configuration conf;
    std::string path(const char* name) const { return (dir / name).string(); }

    fs::path dir;
};

enum class Kind { Fifo, DevZero, Directory, Huge };

const char* kind_name(Kind k) {
    switch (k) {
    case Kind::Fifo: return "FIFO";
    case Kind::DevZero: return "link to /dev/zero";
    case Kind::Directory: return "directory";
    case Kind::Huge: return "huge file";
    }
    return "";
}

void make(Kind k, const std::string& p, std::size_t huge_bytes) {
    switch (k) {
    case Kind::Fifo: ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); break;
    case Kind::DevZero: fs::create_symlink("/dev/zero", p); break;
    case Kind::Directory: fs::create_directory(p); break;
    case Kind::Huge: {
        // Sparse: takes no room on the disk.
        const int fd = open(p.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(huge_bytes) + 1), 0);
        close(fd);
        break;
    }
    }
}

struct Outcome {
    int error = 0;  // the fatal error, 0 for none
    std::string reason;
};

Outcome run(const std::function<void()>& read) {
    try {
        read();
    } catch (const core::FatalError& e) {
        return {e.number, e.reason};
    }
    return {};
}

}  // namespace

TEST_F(NotAFile, EveryDataFileReaderRefusesAtOnceWithTheReason) {
    struct Reader {
        const char* file;
        std::size_t limit;
        std::function<void(const std::string&)> read;
        int not_regular;  // its "could not find"
        int too_big;      // its "corrupt"
    };
    const Reader readers[] = {
        {"theatre.dat", files::kMaxTextFileBytes,
         [](const std::string& p) { files::load_theatre_data(p.c_str()); }, 8, 9},
        {"fort.dat", files::kMaxTextFileBytes, [](const std::string& p) { files::read_fort_file(p); }, 2, 3},
        {"German.dat", files::kMaxNatFileBytes, [](const std::string& p) { files::NatFile::open(p); }, 1, 4},
    };
    for (const auto& r : readers)
        for (Kind k : {Kind::Fifo, Kind::DevZero, Kind::Directory, Kind::Huge}) {
            const std::string p = path(r.file);
            fs::remove_all(p);
            make(k, p, r.limit);
            const std::string what = std::string(r.file) + " as a " + kind_name(k);
            // In a child first: the old readers never came back from these.
            const int in_time = in_child([&] { return run([&] { r.read(p); }).error; });
            ASSERT_EQ(in_time, k == Kind::Huge ? r.too_big : r.not_regular) << what;
            const Outcome o = run([&] { r.read(p); });
            EXPECT_EQ(o.error, k == Kind::Huge ? r.too_big : r.not_regular) << what;
            EXPECT_EQ(o.reason.rfind(p + ": ", 0), 0u) << what << ": " << o.reason;
            EXPECT_NE(o.reason.find(k == Kind::Huge ? "larger than" : "not a regular file"),
                      std::string::npos)
                << what << ": " << o.reason;
            fs::remove_all(p);
        }
    // A file that is simply missing keeps the message exactly as it was.
    for (const auto& r : readers) {
        const Outcome o = run([&] { r.read(path(r.file)); });
        EXPECT_EQ(o.error, r.not_regular) << r.file;
        EXPECT_EQ(o.reason, "") << r.file;
    }
}

// zeb.cfg has no error of its own: whatever is not a readable regular file
// is as if there were none, and the configuration stays. (A long regular
// one is read: see the configuration file's tests.)
TEST_F(NotAFile, ConfigurationThatIsNoFileKeepsTheDefaults) {
    for (Kind k : {Kind::Fifo, Kind::DevZero, Kind::Directory}) {
        const std::string p = path("zeb.cfg");
        make(k, p, 0);
        ASSERT_EQ(in_child([&] { return files::read_config_file(conf, p) ? 1 : 0; }), 0) << kind_name(k);
        EXPECT_FALSE(files::read_config_file(conf, p)) << kind_name(k);
        EXPECT_EQ(files::read_board_table("b_norm", conf.norm, p).result, -1) << kind_name(k);
        fs::remove_all(p);
    }
}

// A word longer than any the files hold is kept only in part, so memory
// stays bounded whatever the input; the words around it read as before.
TEST_F(NotAFile, AnOverlongWordIsCutAndTheNextWordStillFollows) {
    const std::string p = path("words");
    const std::string huge(200000, 'x');
    std::ofstream(p) << "_ " << huge << " china 12";
    files::FilePtr f(std::fopen(p.c_str(), "r"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(files::read_word(f.get()), "_");
    EXPECT_EQ(files::read_word(f.get()), huge.substr(0, files::kMaxWordLength));
    EXPECT_EQ(files::read_word(f.get()), "china");
    EXPECT_EQ(files::read_number(f.get()), 12);
    EXPECT_EQ(files::read_word(f.get()), std::nullopt);
}

// The report dialog's check for an existing file never waits on a FIFO.
TEST_F(NotAFile, ExistenceCheckDoesNotOpenAFifoForGood) {
    const std::string p = path("scen.txt");
    ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
    EXPECT_EQ(in_child([&] { return files::can_open_for_reading(p.c_str()) ? 0 : 1; }), 0);
    EXPECT_FALSE(files::can_open_for_reading(path("missing").c_str()));
}
