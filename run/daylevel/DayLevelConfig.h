/*
 * Describes one playable day as a plain record, with a table that ties each member to its name in
 * the JSON text.
 */
#pragma once
// One day of the day-level data. Missing members keep these defaults.
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "run/daylevel/LevelSceneConfig.h"
#include "run/daylevel/LevelType.h"

namespace hw {

struct DayLevelConfig {
  int dayNum = 0;
  std::string levelName;
  std::string daytip;
  bool canNoADResurgence = false;
  // Looked up by name in the difficulty provider; an unknown name leaves the day without a
  // difficulty set.
  std::string difficulty = "Default";
  LevelType levelType = LevelType::Level;
  int unlookLevelBydayNum = -1;
  std::string temporayUnlockProgress;
  // Kept in play order, since the level sequence walks the entries from first to last.
  std::vector<LevelSceneConfig> levelConfigs;

  static constexpr auto Fields() {
    // The strings must match the data's own spelling, odd ones included; a changed name would
    // leave its member at the default.
    return std::tuple{RecordField{"dayNum", &DayLevelConfig::dayNum},
                      RecordField{"levelName", &DayLevelConfig::levelName},
                      RecordField{"daytip", &DayLevelConfig::daytip},
                      RecordField{"canNoADResurgence", &DayLevelConfig::canNoADResurgence},
                      RecordField{"difficulty", &DayLevelConfig::difficulty},
                      RecordField{"levelType", &DayLevelConfig::levelType},
                      RecordField{"unlookLevelBydayNum", &DayLevelConfig::unlookLevelBydayNum},
                      RecordField{"temporayUnlockProgress", &DayLevelConfig::temporayUnlockProgress},
                      RecordField{"levelConfigs", &DayLevelConfig::levelConfigs}};
  }
};

}  // namespace hw
