#include "core/dice.h"

#include <stdexcept>

namespace core {
namespace {
Lcg15 program_rng;
RandomSource* active = &program_rng;
}  // namespace

int ScriptedRandom::next() {
    if (pos_ >= draws_.size()) throw std::out_of_range("scripted dice exhausted");
    return draws_[pos_++];
}

std::vector<int> faces(std::initializer_list<int> f) {
    std::vector<int> v;
    for (int x : f) v.push_back(x - 1);
    return v;
}

RandomSource& rng() { return *active; }
void set_rng(RandomSource* r) { active = r ? r : &program_rng; }
void srand(int seed) { program_rng.seed(static_cast<std::uint32_t>(seed)); }
int rand() { return active->next(); }

int time_seed(long long seconds) {
    auto low = static_cast<std::int16_t>(static_cast<std::uint16_t>(seconds & 0xFFFF));
    return low % 37;
}

void seed_for_run(const SeedSource& source, long long seconds) {
    if (source)
        program_rng.seed(source());
    else
        srand(time_seed(seconds));
}

std::int16_t die_roll() { return static_cast<std::int16_t>(rand() % 6 + 1); }

std::int16_t dice_roll() {
    std::int16_t a = die_roll();
    return static_cast<std::int16_t>(a + die_roll());
}

}  // namespace core
