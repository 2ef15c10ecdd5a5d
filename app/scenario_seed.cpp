// Apart from the scenario command, so that the web page, which seeds its
// scenarios alike, links this alone.
#include "app/scenario_command.h"

namespace app {

std::uint32_t scenario_seed(std::uint32_t run_seed, std::uint64_t index) {
    // splitmix64 of the pair: fixed-width unsigned arithmetic only.
    std::uint64_t z = (std::uint64_t{run_seed} << 32 ^ index) + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace app
