#pragma once
// A difficulty set as the run takes it: the set and its tuning record (both owned by the
// difficulty-set holder, opaque here) and the two tuning values the speed level needs.
#include <memory>

namespace hw {

struct GameEventConfig;
struct GameDiffcultySetting;

struct DayDifficulty {
  std::shared_ptr<GameDiffcultySetting> setting;
  std::shared_ptr<GameEventConfig> config;  // the set's live record, shared
  float initSpeedLevel = 0;
  float speedAdditionFactor = 0;
};

}  // namespace hw
