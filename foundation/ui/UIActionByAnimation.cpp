#include "foundation/ui/UIActionByAnimation.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"

namespace hw {

void UIActionByAnimation::OnCreated() {
  auto* a = gameObject().GetComponent<LegacyAnimation>();
  anim = a ? a->GetHandle<LegacyAnimation>() : Handle<LegacyAnimation>{};
  if (!a) return;
  if (closeClip) {
    a->AddClip(*closeClip, DefaultCloseName);
    closeName = DefaultCloseName;
  }
  if (showClip) {
    a->AddClip(*showClip, DefaultShowName);
    showName = DefaultShowName;
  }
}

float UIActionByAnimation::GetShowTime() {
  EnsureCreated();
  return LengthOf(showName);
}

float UIActionByAnimation::GetHideTime() {
  EnsureCreated();
  return LengthOf(closeName);
}

void UIActionByAnimation::Show(bool shutAnim) {
  EnsureCreated();
  if (!shutAnim && !showName.empty()) PlayClip(showName, RewindShow);
}

void UIActionByAnimation::Hide(bool shutAnim) {
  EnsureCreated();
  if (!shutAnim && !closeName.empty()) PlayClip(closeName, RewindClose);
}

void UIActionByAnimation::PlayClip(const std::string& name, bool rewind) {
  LegacyAnimation* a = anim.Get();
  if (!a) return;
  LegacyAnimationState* state = a->GetState(name);
  if (!state) return;
  a->Play(name);
  state->speed = rewind ? -1.0f : 1.0f;
  state->time = rewind ? state->length() : 0.0f;
}

float UIActionByAnimation::LengthOf(const std::string& name) {
  LegacyAnimation* a = anim.Get();
  if (!a || name.empty()) return 0;
  LegacyAnimationState* state = a->GetState(name);
  return state ? state->length() : 0;
}

}  // namespace hw
