#pragma once
// The game's one seedable random source, so seeded runs replay exactly.
#include <cstdint>
#include <random>

namespace hw {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Real number in [min, max], both ends included.
  float Range(float min, float max);
  double Value01();

 private:
  std::mt19937_64 gen_;
};

}  // namespace hw
