#include "core/dice.h"

#include <stdexcept>

namespace core {

int ScriptedRandom::next() {
    if (pos_ >= draws_.size()) throw std::out_of_range("scripted dice exhausted");
    return draws_[pos_++];
}

std::vector<int> faces(std::initializer_list<int> f) {
    std::vector<int> v;
    for (int x : f) v.push_back(x - 1);
    return v;
}

int time_seed(long long seconds) {
    auto low = static_cast<std::int16_t>(static_cast<std::uint16_t>(seconds & 0xFFFF));
    return low % 37;
}

void seed_for_run(RandomSource& rng, const SeedSource& source, long long seconds) {
    if (source)
        rng.seed(source());
    else
        rng.seed(static_cast<std::uint32_t>(time_seed(seconds)));
}

std::int16_t Dice::die_roll() { return static_cast<std::int16_t>(rand() % 6 + 1); }

std::int16_t Dice::dice_roll() {
    std::int16_t a = die_roll();
    return static_cast<std::int16_t>(a + die_roll());
}

}  // namespace core
