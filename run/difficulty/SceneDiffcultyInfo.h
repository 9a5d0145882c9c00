#pragma once
// The road-entity weights of one road scene at one difficulty number.
#include <utility>
#include <vector>

#include "foundation/types/GameTypes.h"
#include "run/carrate/CarRate.h"

namespace hw {

struct SceneDiffcultyInfo {
  SceneType sceneType = SceneType::Night;
  int diffculty = 0;
  // Ascending CarType order: the walk order of the weighted draw.
  std::vector<CarRate> carRates;

  SceneDiffcultyInfo() = default;
  SceneDiffcultyInfo(SceneType scene, int diffculty, std::vector<CarRate> rates)
      : sceneType(scene), diffculty(diffculty), carRates(std::move(rates)) {}
  bool operator==(const SceneDiffcultyInfo&) const = default;
};

}  // namespace hw
