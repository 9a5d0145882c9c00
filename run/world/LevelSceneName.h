#pragma once
// Scene names of the level sequence, and the road scene each one is.
#include <string_view>

#include "foundation/types/GameTypes.h"

namespace hw {

class LevelSceneName {
 public:
  static constexpr const char* RANDOM = "Random";
  static constexpr const char* MAIN_SCENE = "MainScene";
  static constexpr const char* DAYTIME_SCENE = "DayTimeScene";
  static constexpr const char* FOREST_SCENE = "ForestScene";
  static constexpr const char* TUNNEL = "Tunnel";
  static constexpr const char* NIGHT_HOME = "NightHome";
  static constexpr const char* NIGHT_SCENE = "NightScene";
  static constexpr const char* GHOST_STREET_SCENE = "GhostStreetScene";
  static constexpr const char* COMMER_CIAL_STREET_SCENE = "CommercialStreetScene";

  // Exact comparison; any name it does not know (also "Random") is a night road.
  static SceneType ConvertSceneType(std::string_view sceneName);
  // One of the level scene names above, "Random" excluded.
  static bool IsLevelScene(std::string_view sceneName);
};

}  // namespace hw
