// zebdata: compiles, decompiles and checks nationality data files.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/names.h"
#include "core/rarity.h"
#include "draw.h"
#include "files/file_read.h"
#include "files/natfile.h"
#include "files/safe_write.h"
#include "theatre_reader.h"
#include "tools/zebdata/natsource.h"
#include "zeb_version.h"

namespace fs = std::filesystem;

namespace {

// Asked for (--help): on standard output, success; otherwise a mistake.
int usage(bool asked = false) {
    std::fprintf(asked ? stdout : stderr,
                 "usage: zebdata compile SRC.toml OUT.dat\n"
                 "       zebdata decompile IN.dat [OUT.toml]\n"
                 "       zebdata check FILE...              (.toml or .dat)\n"
                 "       zebdata coverage --theatre theatre.dat [--strict] FILE...\n"
                 "       zebdata draw --theatre theatre.dat --campaigns campaigns.toml [--readme]\n"
                 "       zebdata draw --theatre theatre.dat --outcomes [--whole-war]\n");
    return asked ? 0 : 2;
}

// A source or a binary, read as the program reads its files: regular files
// only, without waiting on a FIFO, within a size; prints why not.
bool read_file(const std::string& path, std::string& out) {
    const files::FileRead got = files::read_regular_file(path, files::kMaxNatFileBytes);
    switch (got.result) {
    case files::ReadResult::Ok: out.assign(got.bytes.begin(), got.bytes.end()); return true;
    case files::ReadResult::Missing: std::fprintf(stderr, "%s: no such file\n", path.c_str()); return false;
    case files::ReadResult::Refused:
    case files::ReadResult::TooBig: std::fprintf(stderr, "%s\n", got.reason.c_str()); return false;
    }
    return false;
}

// Whether both names are the same file (through links too).
bool same_file(const std::string& a, const std::string& b) {
    struct stat sa = {}, sb = {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Written as the program writes its reports: a device or FIFO directly, a
// link's target, an existing file replaced whole with its mode and owner;
// never the file the text was made from. Prints why not.
bool write_file(const std::string& in, const std::string& path, const void* data, std::size_t size) {
    if (same_file(in, path)) {
        std::fprintf(stderr, "%s: is the input file; not overwritten\n", path.c_str());
        return false;
    }
    errno = 0;
    const bool ok = files::write_file_safely(
        path.c_str(), true, [&](std::FILE* f) { return std::fwrite(data, 1, size, f) == size; });
    if (!ok)
        std::fprintf(stderr, "%s: cannot write the file%s%s\n", path.c_str(), errno ? ": " : "",
                     errno ? std::strerror(errno) : "");
    return ok;
}

bool is_toml(const std::string& path) { return fs::path(path).extension() == ".toml"; }

// Loads a source or a binary file; prints what is wrong and returns false
// when it cannot be read at all.
bool load(const std::string& path, files::NatData& data, std::vector<files::Problem>& notes) {
    std::string text;
    if (!read_file(path, text)) return false;
    if (is_toml(path)) {
        std::vector<std::string> errors;
        if (!files::from_toml(text, path, data, errors)) {
            for (const auto& e : errors) std::fprintf(stderr, "%s: %s\n", path.c_str(), e.c_str());
            return false;
        }
        return true;
    }
    files::Decoded decoded;
    try {
        decoded = files::decode(std::vector<std::uint8_t>(text.begin(), text.end()));
    } catch (const core::FatalError& e) {
        std::fprintf(stderr, "%s: %s (the program stops with error %d: %s)\n", path.c_str(), e.reason.c_str(),
                     e.number, core::ErrorMessages[e.number]);
        return false;
    }
    data = std::move(decoded.data);
    for (const auto& n : decoded.notes) notes.push_back({n.error, "", n.text});
    return true;
}

// Prints the problems; returns the number of errors.
int report(const std::string& path, const std::vector<files::Problem>& problems) {
    int errors = 0;
    for (const auto& p : problems) {
        std::fprintf(stderr, "%s: %s%s%s%s\n", path.c_str(),
                     p.error ? "error: " : "warning: ", p.where.c_str(), p.where.empty() ? "" : ": ",
                     p.what.c_str());
        errors += p.error;
    }
    return errors;
}

int cmd_compile(const std::string& src, const std::string& out) {
    files::NatData data;
    std::vector<files::Problem> problems;
    if (!is_toml(src)) {
        std::fprintf(stderr, "%s: compile reads a .toml source\n", src.c_str());
        return 1;
    }
    if (!load(src, data, problems)) return 1;
    auto more = files::check(data);
    problems.insert(problems.end(), more.begin(), more.end());
    if (report(src, problems) > 0) return 1;
    const auto bytes = files::encode(data);
    return write_file(src, out, bytes.data(), bytes.size()) ? 0 : 1;
}

int cmd_decompile(const std::string& in, const std::string* out) {
    files::NatData data;
    std::vector<files::Problem> problems;
    if (!load(in, data, problems)) return 1;
    auto more = files::check(data);
    problems.insert(problems.end(), more.begin(), more.end());
    report(in, problems);  // written all the same, so the faults can be mended in the source
    const std::string text = files::to_toml(data, fs::path(in).stem().string() + " nationality data");
    if (!out) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    return write_file(in, *out, text.data(), text.size()) ? 0 : 1;
}

int cmd_check(const std::vector<std::string>& paths) {
    int bad = 0;
    std::vector<files::NatData> all(paths.size());
    std::vector<std::pair<std::string, const files::NatData*>> across;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto& p = paths[i];
        files::NatData& data = all[i];
        std::vector<files::Problem> problems;
        if (!load(p, data, problems)) {
            ++bad;
            continue;
        }
        auto more = files::check(data);
        problems.insert(problems.end(), more.begin(), more.end());
        const int errors = report(p, problems);
        if (errors) ++bad;
        std::printf("%s: %s: %zu infantry, %zu vehicles, %zu ordnance, %zu OBA tables, %zu support weapons\n",
                    p.c_str(), errors ? "INVALID" : "ok", data.infantry.size(), data.vehicles.size(),
                    data.ordnance.size(), data.oba.size(), data.sw.size());
        across.push_back({fs::path(p).stem().string(), &data});
    }
    if (across.size() > 1 && report("across files", files::check_across(across)) > 0) ++bad;
    return bad ? 1 : 0;
}

// Column of a nationality in theatre.dat, -1 if it has none.
int nationality_column(const std::string& name) {
    for (std::size_t i = 0; i < core::axis_nat.size(); ++i)
        if (name == core::axis_nat[i]) return static_cast<int>(i);
    for (std::size_t j = 0; j < core::allied_nat.size(); ++j)
        if (name == core::allied_nat[j]) return static_cast<int>(7 + j);
    return -1;
}

// Collects months into readable ranges: "6/41-8/41, 1/43".
class MonthRanges {
public:
    void add(int year, int month) {
        int idx = year * 12 + month - 1;
        if (!r_.empty() && r_.back().second == idx - 1)
            r_.back().second = idx;
        else
            r_.push_back({idx, idx});
        ++count_;
    }
    int count() const { return count_; }
    std::string text() const {
        std::string s;
        auto fmt = [](int idx) { return std::to_string(idx % 12 + 1) + "/" + std::to_string(idx / 12); };
        for (const auto& [a, b] : r_) {
            if (!s.empty()) s += ", ";
            s += fmt(a);
            if (b != a) s += "-" + fmt(b);
        }
        return s;
    }

private:
    std::vector<std::pair<int, int>> r_;
    int count_ = 0;
};

bool offers_any(const std::vector<core::UnitRecord>& list, const core::ForceInfo& f) {
    for (const auto& u : list)
        if (core::CheckRF(f, u, 1.6f)) return true;
    return false;
}

bool oba_covers(const std::vector<core::ObaRecord>& oba, int d) {
    for (const auto& o : oba)
        if (o.from_year * 100 + o.from_month <= d && d <= o.to_year * 100 + o.to_month) return true;
    return false;
}

// Periods of a unit in a theatre where theatre.dat never has the nationality
// in any of their months: nothing generated can reach them. Months of 1939
// are left aside (the purchase admits September 1939 by itself).
int report_unreachable(const zebdata::Theatres& th, int col, const files::NatData& data) {
    int found = 0;
    for (const auto* list : {&data.vehicles, &data.ordnance})
        for (const auto& u : *list)
            for (int t = 0; t < core::kTheatres; ++t)
                for (int k = 0; k + 3 < core::kMaxDates && u.dates[t][k] != -1 && u.dates[t][k + 3] != -1;
                     k += 4) {
                    const int from = u.dates[t][k + 1] * 12 + u.dates[t][k] - 1;
                    const int to = u.dates[t][k + 3] * 12 + u.dates[t][k + 2] - 1;
                    if (to < 40 * 12) continue;
                    bool reached = false;
                    for (int i = std::max(from, 40 * 12); i <= std::min(to, 45 * 12 + 11) && !reached; ++i)
                        reached = th[t][i / 12 - 40][i % 12 + 1][col] < 5;
                    if (reached) continue;
                    std::printf(
                        "  unreachable: %s %s in %s %d/%d-%d/%d: the nationality never fights there then\n",
                        list == &data.vehicles ? "vehicle" : "ordnance", u.name, core::theatre[t],
                        u.dates[t][k], u.dates[t][k + 1], u.dates[t][k + 2], u.dates[t][k + 3]);
                    ++found;
                }
    return found;
}

int cmd_coverage(const std::string& theatre_path, bool strict, const std::vector<std::string>& paths) {
    zebdata::Theatres th;
    std::string err;
    if (!zebdata::read_theatres(theatre_path, th, err)) {
        std::fprintf(stderr, "%s: %s\n", theatre_path.c_str(), err.c_str());
        return 1;
    }
    int gaps = 0, failed = 0;
    for (const auto& p : paths) {
        files::NatData data;
        std::vector<files::Problem> notes;
        if (!load(p, data, notes)) {
            ++failed;
            continue;
        }
        const std::string nat = fs::path(p).stem().string();
        const int col = nationality_column(nat);
        if (col < 0) {
            std::printf("%s: no column for \"%s\" in theatre.dat; skipped\n", p.c_str(), nat.c_str());
            continue;
        }
        int present = 0, no_veh = 0, no_ord = 0, no_oba = 0;
        std::printf("%s:\n", nat.c_str());
        for (int t = 0; t < core::kTheatres; ++t) {
            MonthRanges veh, ord, oba;
            for (int y = 0; y < 6; ++y)
                for (int m = 1; m <= 12; ++m) {
                    if (th[t][y][m][col] >= 5) continue;
                    ++present;
                    core::ForceInfo f;
                    f.theatre_no = static_cast<std::int16_t>(t);
                    f.year = static_cast<std::int16_t>(40 + y);
                    f.month = static_cast<std::int16_t>(m);
                    if (!offers_any(data.vehicles, f)) veh.add(40 + y, m);
                    if (!offers_any(data.ordnance, f)) ord.add(40 + y, m);
                    if (!oba_covers(data.oba, (40 + y) * 100 + m)) oba.add(40 + y, m);
                }
            if (veh.count())
                std::printf("  %s: no vehicle at RF 1.6: %s\n", core::theatre[t], veh.text().c_str());
            if (ord.count())
                std::printf("  %s: no gun at RF 1.6: %s\n", core::theatre[t], ord.text().c_str());
            if (oba.count()) std::printf("  %s: no OBA table: %s\n", core::theatre[t], oba.text().c_str());
            no_veh += veh.count();
            no_ord += ord.count();
            no_oba += oba.count();
        }
        const int unreachable = report_unreachable(th, col, data);
        std::printf(
            "  summary: present in %d theatre-months; without vehicles %d, without guns %d, without OBA %d\n",
            present, no_veh, no_ord, no_oba);
        if (unreachable) std::printf("  unreachable periods: %d\n", unreachable);
        gaps += no_veh + no_ord + no_oba + unreachable;
    }
    if (failed) return 1;
    return (strict && gaps) ? 1 : 0;
}

int run(const std::vector<std::string>& args) {
    if (args.empty()) return usage();
    const std::string cmd = args[0];
    if (cmd == "--version" && args.size() == 1) {
        std::puts("zebdata " ZEB_VERSION);
        return 0;
    }
    if (cmd == "--help" || cmd == "-h") return usage(true);
    if (cmd == "compile" && args.size() == 3) return cmd_compile(args[1], args[2]);
    if (cmd == "decompile" && (args.size() == 2 || args.size() == 3))
        return cmd_decompile(args[1], args.size() == 3 ? &args[2] : nullptr);
    if (cmd == "check" && args.size() >= 2) return cmd_check({args.begin() + 1, args.end()});
    if (cmd == "draw" && (args.size() == 5 || (args.size() == 6 && args[5] == "--readme")) &&
        args[1] == "--theatre" && args[3] == "--campaigns")
        return zebdata::cmd_draw(args[2], args[4], args.size() == 6);
    if (cmd == "draw" && (args.size() == 4 || (args.size() == 5 && args[4] == "--whole-war")) &&
        args[1] == "--theatre" && args[3] == "--outcomes")
        return zebdata::cmd_draw_outcomes(args[2], args.size() == 5);
    if (cmd == "coverage") {
        std::string theatre;
        bool strict = false;
        std::vector<std::string> paths;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--theatre" && i + 1 < args.size())
                theatre = args[++i];
            else if (args[i].rfind("--theatre=", 0) == 0)
                theatre = args[i].substr(10);
            else if (args[i] == "--strict")
                strict = true;
            else
                paths.push_back(args[i]);
        }
        if (theatre.empty() || paths.empty()) return usage();
        return cmd_coverage(theatre, strict, paths);
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run({argv + 1, argv + argc});
    // What went to standard output is the result: a write that failed there
    // (a full disk, a closed pipe) is a failure of the command.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "zebdata: cannot write to standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
