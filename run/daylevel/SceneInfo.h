#pragma once
// A scene that a "Random" level can become, and the road scene that must be unlocked for it.
#include <string>
#include <tuple>

#include "engine/data/RecordField.h"
#include "foundation/types/GameTypes.h"

namespace hw {

struct SceneInfo {
  SceneType sceneType = SceneType::Night;
  std::string sceneName;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"sceneType", &SceneInfo::sceneType}, RecordField{"sceneName", &SceneInfo::sceneName}};
  }
};

}  // namespace hw
