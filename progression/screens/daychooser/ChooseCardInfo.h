#pragma once
// One card of the day chooser: the day, its record and the equipment that winning it unlocks.
#include <functional>
#include <optional>

#include "foundation/contracts/BaseItemConfig.h"
#include "run/daylevel/DayLevelConfig.h"
#include "run/daylevel/LevelData.h"

namespace hw {

class LevelCard;

struct ChooseCardInfo {
  int index = 0;
  DayLevelConfig config;
  LevelData levelData;
  std::optional<EquipInfoAsset> equipInfo;
  bool hasSelect = false;
  std::function<void(LevelCard&)> onClickHandle;
  bool locked = false;
};

}  // namespace hw
