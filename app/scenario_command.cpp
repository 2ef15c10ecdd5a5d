#include "app/scenario_command.h"

#include <sys/random.h>
#include <unistd.h>

#include <stdio_ext.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/actions.h"
#include "core/dice.h"
#include "core/draw_filter.h"
#include "core/errors.h"
#include "core/generator.h"
#include "core/scenario.h"
#include "files/file_read.h"
#include "files/own_files.h"
#include "files/safe_write.h"
#include "files/scenario_card.h"
#include "files/scenario_report.h"

namespace app {

std::uint32_t entropy_seed() {
    std::uint32_t s = 0;
    if (getrandom(&s, sizeof s, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof s)) return s;
    return static_cast<std::uint32_t>(std::time(nullptr)) ^ static_cast<std::uint32_t>(getpid()) << 16;
}

namespace {

// Rolls and writes every report, or every card after `kept` (the cards of a
// document written before, or its head) and before the document's tail;
// false when a write failed. A fatal error of the data comes out as
// core::FatalError.
// `chosen`: the outcomes to draw from, or none for the whole draw.
bool write_reports(Session& session, std::uint64_t count, std::uint32_t run_seed, ScenarioFormat format,
                   std::string_view kept, const std::vector<core::DrawOutcome>* chosen, std::FILE* f) {
    // One thread writes; whole buffers go out at a time.
    __fsetlocking(f, FSETLOCKING_BYCALLER);
    std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
    const bool html = format == ScenarioFormat::Html;
    if (html && !(kept.empty() ? files::write_card_head(f)
                               : std::fwrite(kept.data(), 1, kept.size(), f) == kept.size()))
        return false;
    core::ScenarioRecord& r = session.scenario;
    core::Dice dice(session.rng);
    for (std::uint64_t index = 0; index < count; ++index) {
        // Each scenario is a generation run of its own, seeded as one.
        core::seed_for_run(
            session.rng, [&] { return scenario_seed(run_seed, index); }, 0);
        core::reset_for_generation(r);
        if (chosen)
            core::generate_chosen(r, *chosen, session.edition, session.config, session.theatres, dice);
        else
            core::generate_scenario(r, session.edition, session.config, session.theatres, dice);
        if (!(html ? files::write_card(r, f) : files::print_scenario_report(r, f))) return false;
    }
    if (html && !files::write_card_tail(f)) return false;
    return std::fflush(f) == 0 && !std::ferror(f);
}

// An HTML document cannot be appended to: cards go into a new or empty
// file, or are added to a card document of ours, which is then written
// again whole (replace, with `kept`, its text before its tail, first);
// any other regular file is the user's and is refused, with the reason.
std::optional<std::string> card_file_refusal(const std::string& name, bool& replace, std::string& kept) {
    // Far beyond any run a user would keep in one file.
    constexpr std::size_t kMaxCardFileBytes = std::size_t{1} << 28;
    const files::FileRead old = files::read_regular_file(name, kMaxCardFileBytes);
    switch (old.result) {
    case files::ReadResult::Missing:
    case files::ReadResult::Refused:  // a pipe or device: written to as it is
        return std::nullopt;
    case files::ReadResult::TooBig: return name + " is too big to add cards to";
    case files::ReadResult::Ok: break;
    }
    if (old.bytes.empty()) return std::nullopt;
    const std::string_view text(old.bytes.data(), old.bytes.size());
    const std::size_t end = files::card_document_end(text);
    if (end == std::string_view::npos)
        return name + " is not a card file of zebmuster; HTML cards are written to a new or empty file only";
    kept.assign(text.substr(0, end));
    replace = true;
    return std::nullopt;
}

}  // namespace

int run_scenarios(const ScenarioOptions& options, std::FILE* out, std::FILE* err) {
    // Its seeds are the run's own, one per scenario (see write_reports).
    Session session(core::Edition(options.whole_war), {});
    if (!options.output.empty() && files::is_program_data(options.output.c_str())) {
        // Reports appended to one of them would keep the program from starting.
        std::fprintf(err, "zebmuster scenario: %s is one of Zebmuster's own data files\n",
                     options.output.c_str());
        return 2;
    }
    bool replace = false;
    std::string kept;
    if (!options.output.empty() && options.format == ScenarioFormat::Html) {
        if (const auto refusal = card_file_refusal(options.output, replace, kept)) {
            std::fprintf(err, "zebmuster scenario: %s\n", refusal->c_str());
            return 2;
        }
    }
    const std::uint32_t run_seed = options.seed ? *options.seed : entropy_seed();
    if (options.print_seed) {
        std::fprintf(err, "seed %u\n", static_cast<unsigned>(run_seed));
        std::fflush(err);
    }

    std::optional<core::FatalError> fatal;
    std::vector<core::DrawOutcome> chosen;
    // A fatal error comes out of the file's writing once the file is as it was.
    const auto reports = [&](std::FILE* f) {
        return write_reports(session, options.count, run_seed, options.format, kept,
                             options.choose ? &chosen : nullptr, f);
    };
    files::WriteResult written = files::WriteResult::Failed;
    try {
        load_data(session);
        if (options.choose) {
            // Refused before anything is written: the data and configuration
            // decide whether the choice can be met at all.
            if (const auto why =
                    core::choice_refusal(options.choice, session.edition, session.config, session.theatres)) {
                std::fprintf(err, "zebmuster scenario: %s\n", why->c_str());
                return 2;
            }
            chosen = core::chosen_outcomes(options.choice, session.edition, session.config, session.theatres);
        }
        if (options.output.empty())
            written = reports(out) ? files::WriteResult::Written : files::WriteResult::Failed;
        else
            written = files::write_file(options.output.c_str(), replace, reports, options.lock_wait);
    } catch (const core::FatalError& e) {
        fatal = e;
    }
    if (fatal) {
        std::fflush(out);
        std::fputs(core::fatal_message(fatal->number).c_str(), out);
        std::fflush(out);
        std::fputs(core::fatal_reason_line(fatal->reason).c_str(), err);
        std::fflush(err);
        return 255;
    }
    if (written == files::WriteResult::Busy) {
        std::fprintf(
            err, "zebmuster scenario: %s is being written by another program; try again when it is done\n",
            options.output.c_str());
        return 1;
    }
    if (written != files::WriteResult::Written) {
        if (options.output.empty())
            std::fputs("zebmuster scenario: could not write the reports to standard output\n", err);
        else
            std::fprintf(err, "zebmuster scenario: couldn't write the file %s\n", options.output.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
