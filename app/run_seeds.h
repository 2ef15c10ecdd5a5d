// The seeds of the scenarios generated in an interactive run: the Nth
// scenario of run seed S is seeded as `zebmuster scenario --seed S` seeds
// its Nth, so that a scenario seen on the screen can be had again from its
// run seed and number.
#pragma once

#include <cstdint>
#include <string>

#include "app/shell.h"
#include "core/dice.h"

namespace app {

class RunSeeds {
public:
    // `first`: the number (from 1) of the run's first scenario.
    RunSeeds(std::uint32_t run_seed, std::uint64_t first) : run_seed_(run_seed), next_(first) {}

    // Seeds `rng` for the next scenario.
    void seed_next(core::RandomSource& rng);
    std::uint32_t run_seed() const { return run_seed_; }
    // The number of the scenario seeded last; 0 before the first.
    std::uint64_t current() const { return seeded_ ? next_ - 1 : 0; }
    // "seed S scenario N", a line for each scenario seeded.
    std::string lines() const;
    // `base` with every scenario of a generation run on `session` seeded by
    // seed_next(); `seeded`, when given, is told after each.
    Actions actions(Session& session, const Actions& base, std::function<void()> seeded = {});

private:
    std::uint32_t run_seed_;
    std::uint64_t next_;
    std::uint64_t first_ = next_;
    bool seeded_ = false;
};

}  // namespace app
