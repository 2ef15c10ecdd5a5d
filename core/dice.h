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
};

// Linear congruential generator; 15 bits from the high half of the state.
class Lcg15 final : public RandomSource {
public:
    explicit Lcg15(std::uint32_t seed = 1) : state_(seed) {}
    void seed(std::uint32_t s) { state_ = s; }
    int next() override {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state_;
};

// Plays back fixed raw draws (for tests); throws when it runs out.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int next() override;
    std::size_t left() const { return draws_.size() - pos_; }

private:
    std::vector<int> draws_;
    std::size_t pos_ = 0;
};

// Raw draws that make die_roll() show the given faces in turn.
std::vector<int> faces(std::initializer_list<int> f);

// The generator every roll draws from (the program's Lcg15 unless a test
// installs another). Not owned.
RandomSource& rng();
void set_rng(RandomSource* r);  // nullptr: back to the program's generator
void srand(int seed);           // seeds the program's generator
int rand();                     // 0..32767

// The generator seed the program takes at the start of a generation run or a
// purchase: low 16 bits of the time as a signed number, remainder by 37.
int time_seed(long long seconds);

// Where the seed of a generation run or a purchase comes from. The program
// starts with an entropy source (the time seed repeats every 37 seconds);
// an empty one, as in tests, means the time seed.
using SeedSource = std::function<std::uint32_t()>;
// Seeds the program's generator at the start of a generation run or purchase;
// `seconds` is the clock for the time seed.
void seed_for_run(const SeedSource& source, long long seconds);

std::int16_t die_roll();   // 1d6
std::int16_t dice_roll();  // 2d6, first die first

// Installs a source for the lifetime of the object (tests).
class RngScope {
public:
    explicit RngScope(RandomSource& r) { set_rng(&r); }
    ~RngScope() { set_rng(nullptr); }
    RngScope(const RngScope&) = delete;
    RngScope& operator=(const RngScope&) = delete;
};

}  // namespace core
