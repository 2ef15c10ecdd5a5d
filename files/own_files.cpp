#include "files/own_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "core/names.h"
#include "files/config_file.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// The path a write to `p` would create or open: its folder resolved and a
// link at its end followed, dangling or not. Nothing when no file can be
// written there at all (no such folder, a folder's own name, a loop).
std::optional<fs::path> write_target(fs::path p) {
    std::error_code ec;
    // The kernel gives up on longer chains of links as well.
    for (int hops = 0; hops < 40; ++hops) {
        const fs::path leaf = p.filename();
        if (leaf.empty() || leaf == "." || leaf == "..") return std::nullopt;
        const fs::path dir = fs::canonical(p.has_parent_path() ? p.parent_path() : fs::path("."), ec);
        if (ec) return std::nullopt;
        const fs::path full = dir / leaf;
        const fs::file_status st = fs::symlink_status(full, ec);
        if (ec || !fs::is_symlink(st)) return full;
        const fs::path to = fs::read_symlink(full, ec);
        if (ec) return full;
        p = to.is_absolute() ? to : dir / to;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> program_data_names() {
    std::vector<std::string> names{"theatre.dat", "fort.dat", kConfigFile};
    for (const char* n : core::axis_nat) names.push_back(std::string(n) + ".dat");
    for (const char* n : core::allied_nat) names.push_back(std::string(n) + ".dat");
    names.push_back(std::string(core::polish_nat) + ".dat");
    return names;
}

bool is_program_data(const char* name) {
    const std::vector<std::string> own = program_data_names();
    std::error_code ec;
    const fs::path here = fs::canonical(".", ec);
    if (const auto target = write_target(name); target && !ec)
        for (const auto& o : own)
            if (*target == here / o) return true;
    // Another name of the same file.
    struct stat st {};
    if (::stat(name, &st) != 0) return false;
    for (const auto& o : own) {
        struct stat ost {};
        if (::stat(o.c_str(), &ost) == 0 && ost.st_dev == st.st_dev && ost.st_ino == st.st_ino) return true;
    }
    return false;
}

}  // namespace files
