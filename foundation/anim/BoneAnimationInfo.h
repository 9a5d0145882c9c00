#pragma once
// Whether one animation of a skeleton loops.
#include <map>
#include <string>

namespace hw {

struct BoneAnimationInfo {
  std::string AnimationName;
  bool IsLoop = false;
};

using AnimationInfoDictionary = std::map<std::string, BoneAnimationInfo>;

}  // namespace hw
