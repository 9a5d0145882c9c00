#pragma once
// Clips played by name, one at a time, each with its own speed and time. A clip that does
// not loop stops at its end (or at its start when playing backwards) and rewinds to 0.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/LegacyAnimationState.h"

namespace hw {

class LegacyAnimation : public AnimatedComponent {
 public:
  // Document under assets/anim holding {"clips": {name: clip}}; every clip is added under its name.
  std::string clips;
  // Played when the component is first enabled, when set.
  std::string clip;
  bool playAutomatically = true;

  void AddClip(const AnimationClip& c, std::string name);
  void AddClipsJson(const nlohmann::json& doc);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // Stops the others; keeps the state's time, so a set time and speed take effect.
  bool Play(std::string_view name);
  bool Play();
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // nullptr when there is no clip of that name.
  LegacyAnimationState* operator[](std::string_view name);
  LegacyAnimationState* GetState(std::string_view name) { return (*this)[name]; }

  void AnimTick(float dt) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<std::unique_ptr<LegacyAnimationState>> states_;
  std::uint64_t epoch_ = 0;
};

}  // namespace hw
