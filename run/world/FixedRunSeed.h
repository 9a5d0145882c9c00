#pragma once
// An engine service: when present, the world seeds the random source with it instead of
// the clock, so seeded headless runs replay exactly.
#include <cstdint>

namespace hw {

struct FixedRunSeed {
  std::uint32_t seed = 0;
};

}  // namespace hw
