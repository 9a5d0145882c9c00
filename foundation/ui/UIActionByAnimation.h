#pragma once
// Shows and hides a screen by playing named clips of the clip-animation component on its
// own object, forwards or backwards from the end.
#include <optional>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUIAction.h"

namespace hw {

class LegacyAnimation;

class UIActionByAnimation : public BaseUIAction {
 public:
  static constexpr const char* DefaultCloseName = "Close";
  static constexpr const char* DefaultShowName = "Show";

  // Editor values. A set clip is added under its default name and replaces the name.
  std::optional<AnimationClip> closeClip;
  bool RewindClose = false;
  std::optional<AnimationClip> showClip;
  bool RewindShow = false;
  std::string closeName;
  std::string showName;

  Handle<LegacyAnimation> anim;

  float GetShowTime() override;
  float GetHideTime() override;
  void Show(bool shutAnim) override;
  void Hide(bool shutAnim) override;

 protected:
  void OnCreated() override;

 private:
  void PlayClip(const std::string& name, bool rewind);
  float LengthOf(const std::string& name);
};

}  // namespace hw
