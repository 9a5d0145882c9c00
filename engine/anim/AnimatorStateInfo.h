#pragma once
// What an animator layer plays, as answered by Animator::GetCurrentAnimatorStateInfo.
#include <string>
#include <string_view>

namespace hw {

struct AnimatorStateInfo {
  bool valid = false;
  std::string name;      // "Run"
  std::string fullPath;  // "Base Layer.Run"
  std::string tag;
  // Whole loops done plus the fraction of the current one; past 1 once a clip has ended.
  float normalizedTime = 0;
  float length = 0;  // seconds of the state's clip
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view n) const { return valid && (n == name || n == fullPath); }
  bool IsTag(std::string_view t) const { return valid && t == tag; }
};

}  // namespace hw
