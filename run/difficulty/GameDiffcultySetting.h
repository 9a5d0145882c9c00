#pragma once
// A live difficulty set: its tuning record and the shared car-rate table of every set.
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/types/GameTypes.h"
#include "run/difficulty/GameEventConfig.h"
#include "run/difficulty/SceneDiffcultyInfo.h"

namespace hw {

// Per scene, the entries sorted by difficulty number.
using SceneDiffcultyDict = std::map<SceneType, std::vector<SceneDiffcultyInfo>>;

struct GameDiffcultySetting {
  GameEventConfig eventConfig;
  // Read-only and shared by every set; a copy of the set shares it too.
  std::shared_ptr<const SceneDiffcultyDict> sceneDiffcultyDict;

  // The first entry of the scene with that difficulty number; false and (Night, 0, no
  // rates) when there is none.
  bool GetSceneDiffculty(SceneType scene, int diffculty, SceneDiffcultyInfo& info) const;

  // The tuning record as its consumers keep it: shared, and keeping the set alive.
  static std::shared_ptr<GameEventConfig> ConfigOf(const std::shared_ptr<GameDiffcultySetting>& setting);

  static constexpr auto Fields() { return std::tuple{RecordField{"eventConfig", &GameDiffcultySetting::eventConfig}}; }
};

}  // namespace hw
