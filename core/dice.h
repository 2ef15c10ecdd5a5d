// Dice over the program's own seedable generator of integers 0..32767.
// The same seed gives the same sequence on every platform.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

// A source of integers 0..32767.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int next() = 0;
    // Starts the sequence of a generation run or a purchase again.
    virtual void seed(std::uint32_t s) = 0;
};

// Linear congruential generator; 15 bits from the high half of the state.
class Lcg15 final : public RandomSource {
public:
    explicit Lcg15(std::uint32_t seed = 1) : state_(seed) {}
    void seed(std::uint32_t s) override { state_ = s; }
    int next() override {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state_;
};

// Plays back fixed raw draws (for tests), whatever it is seeded with;
// throws when it runs out.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int next() override;
    void seed(std::uint32_t) override {}
    std::size_t left() const { return draws_.size() - pos_; }

private:
    std::vector<int> draws_;
    std::size_t pos_ = 0;
};

// Raw draws that make die_roll() show the given faces in turn.
std::vector<int> faces(std::initializer_list<int> f);

// The rolls every determination takes, drawn from a source it does not own.
class Dice {
public:
    explicit Dice(RandomSource& source) : source_(&source) {}
    int rand() { return source_->next(); }  // 0..32767
    std::int16_t die_roll();                // 1d6
    std::int16_t dice_roll();               // 2d6, first die first

private:
    RandomSource* source_;
};

// The generator seed the program takes at the start of a generation run or a
// purchase: low 16 bits of the time as a signed number, remainder by 37.
int time_seed(long long seconds);

// Where the seed of a generation run or a purchase comes from. The program
// starts with an entropy source (the time seed repeats every 37 seconds);
// an empty one, as in tests, means the time seed.
using SeedSource = std::function<std::uint32_t()>;
// Seeds `rng` at the start of a generation run or purchase; `seconds` is the
// clock for the time seed.
void seed_for_run(RandomSource& rng, const SeedSource& source, long long seconds);

}  // namespace core
