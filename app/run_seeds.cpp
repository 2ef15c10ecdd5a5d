#include "app/run_seeds.h"

#include "app/actions.h"
#include "app/scenario_command.h"
#include "core/dice.h"

namespace app {

void RunSeeds::seed_next(core::RandomSource& rng) {
    rng.seed(scenario_seed(run_seed_, next_ - 1));
    ++next_;
    seeded_ = true;
}

std::string RunSeeds::lines() const {
    std::string out;
    if (!seeded_) return out;
    for (std::uint64_t n = first_; n < next_; ++n)
        out += "seed " + std::to_string(run_seed_) + " scenario " + std::to_string(n) + "\n";
    return out;
}

Actions RunSeeds::actions(Session& session, const Actions& base, std::function<void()> seeded) {
    Actions a = base;
    a.generate = [this, &session, seeded = std::move(seeded)] {
        generate_each_seeded(session, [this, &session, &seeded] {
            seed_next(session.rng);
            if (seeded) seeded();
        });
    };
    return a;
}

}  // namespace app
