/*
 * Draws integers and reals from one generator, so each draw moves the sequence on and call order
 * decides the results. An empty range returns its lower bound without using up a draw.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace hw {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, so Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gen_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // nextafter makes the upper end reachable.
  std::uniform_real_distribution<double> d(min, std::nextafter(static_cast<double>(max), 1e300));
  double v = d(gen_);
  return static_cast<float>(v > max ? max : v);
}

double Random::Value01() {
  std::uniform_real_distribution<double> d(0.0, std::nextafter(1.0, 2.0));
  double v = d(gen_);
  return v > 1.0 ? 1.0 : v;
}

}  // namespace hw
