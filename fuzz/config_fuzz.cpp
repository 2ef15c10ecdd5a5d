// zeb.cfg: whatever is read keeps every name slot a terminated word, is
// written back and reads the same again, values as they were.
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/config.h"
#include "files/config_file.h"
#include "fuzz/scratch_dir.h"

namespace {

struct Snapshot {
    core::ConfigRecord config;
    core::BoardTable norm, na, pac;
    core::TerrainNames norm_names, na_names, pac_names;
    bool operator==(const Snapshot&) const = default;
};

Snapshot take(const core::Configuration& c) {
    return {c.record, c.norm.table, c.na.table, c.pac.table, c.norm.names, c.na.names, c.pac.names};
}

// libFuzzer's timeout alarm has a handler that does not end the process;
// the writer would take it for one that does and give the write up.
class NoAlarm {
public:
    NoAlarm() {
        sigset_t alarm;
        sigemptyset(&alarm);
        sigaddset(&alarm, SIGALRM);
        sigprocmask(SIG_BLOCK, &alarm, &old_);
    }
    ~NoAlarm() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    NoAlarm(const NoAlarm&) = delete;
    NoAlarm& operator=(const NoAlarm&) = delete;

private:
    sigset_t old_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("zeb.cfg", data, size);
    const auto got = files::read_config_file(core::Configuration{}, path);
    if (!got) std::abort();
    const core::Configuration& conf = *got;
    // Every name slot stays a terminated word of at most 9 characters.
    for (const auto* names : {&conf.norm.names, &conf.na.names, &conf.pac.names})
        for (const auto& n : *names)
            if (std::memchr(n.data(), '\0', n.size()) == nullptr) std::abort();
    const Snapshot read = take(conf);
    // A name that is the section marker "_" makes the next word look like a
    // section header to the next search; such a file cannot be written so
    // that it reads back the same (the words are what they are).
    for (const auto* names : {&read.norm_names, &read.na_names, &read.pac_names})
        for (const auto& n : *names)
            if (std::strcmp(n.data(), "_") == 0) return 0;

    const std::string out = fuzz::scratch_dir() + "/written.cfg";
    {
        const NoAlarm quiet;
        if (files::write_config_file(conf, out) != 0) std::abort();
    }
    const auto again = files::read_config_file(core::Configuration{}, out);
    if (!again) std::abort();
    if (!(take(*again) == read)) std::abort();
    return 0;
}
