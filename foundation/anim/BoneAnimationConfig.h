#pragma once
// Per-skeleton loop flags, a data asset beside the skeleton in assets/skeletons:
//   {"skeletonDataAsset": "Fish", "AnimationInfoDict": {name: {"AnimationName", "IsLoop"}}}
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "foundation/anim/BoneAnimationInfo.h"

namespace hw {

class Engine;

class BoneAnimationConfig {
 public:
  std::string skeletonDataAsset;
  AnimationInfoDictionary AnimationInfoDict;

  static std::shared_ptr<BoneAnimationConfig> FromJson(const nlohmann::json& doc);
  // assets/skeletons/<name>.json; nullptr with a warning when absent.
  static std::shared_ptr<BoneAnimationConfig> Load(Engine& engine, std::string_view name);
};

}  // namespace hw
