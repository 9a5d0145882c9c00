/*
 * Describes a block of levels within a day, with a table of JSON names for the reader.
 */
#pragma once
// One scene entry of a day: levelCount consecutive levels of one scene (or of "Random").
#include <string>
#include <tuple>

#include "engine/data/RecordField.h"

namespace hw {

struct LevelSceneConfig {
  // Zero or less yields no levels; loading caps it at 50.
  int levelCount = 0;
  int roomCount = 0;
  std::string sceneName;
  int difficulty = 0;
  std::string temporayUnlockProgress;
  // Applies after each level of the entry, the last included, so it also governs the tunnel before
  // the next entry.
  bool forbidNextSceneIsShop = false;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"levelCount", &LevelSceneConfig::levelCount},
                      RecordField{"roomCount", &LevelSceneConfig::roomCount},
                      RecordField{"sceneName", &LevelSceneConfig::sceneName},
                      RecordField{"difficulty", &LevelSceneConfig::difficulty},
                      RecordField{"temporayUnlockProgress", &LevelSceneConfig::temporayUnlockProgress},
                      RecordField{"forbidNextSceneIsShop", &LevelSceneConfig::forbidNextSceneIsShop}};
  }
};

}  // namespace hw
