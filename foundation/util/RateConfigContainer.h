#pragma once
// A weighted random table. The owner sets sumRate to the sum of the rates; a larger one
// can draw nothing.
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/RecordField.h"
#include "foundation/util/RandomConfigItem.h"

namespace hw {

template <class T = RandomConfigItem>
class RateConfigContainer {
  static_assert(std::is_base_of_v<RandomConfigItem, T>, "entries of a rate table are RandomConfigItem records");

 public:
  std::vector<T> configs;
  float sumRate = 0;

  virtual ~RateConfigContainer() = default;

  // Draws r in [0, sumRate], both ends included; nullptr when nothing is drawn.
  virtual const T* getConfigRandom(Random& random) const { return PickByRate(random.Range(0.0f, sumRate)); }

  // The first entry after whose rate r has fallen to 0 or below, walking in list order.
  const T* PickByRate(float r) const {
    for (const T& config : configs) {
      r -= static_cast<float>(config.rate);
      if (r <= 0) return &config;
    }
    return nullptr;
  }

  static constexpr auto Fields() {
    return std::tuple{RecordField{"configs", &RateConfigContainer::configs},
                      RecordField{"sumRate", &RateConfigContainer::sumRate}};
  }
};

}  // namespace hw
