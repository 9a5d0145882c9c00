#include "foundation/ui/UIActionByAnimation.h"

#include "engine/anim/ClipCurves.h"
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
  if (showName.empty()) return;
  if (!shutAnim) {
    PlayClip(showName, RewindShow);
    return;
  }
  // An instant show still lands on the shown pose: an earlier close left the screen faded out.
  LegacyAnimation* a = anim.Get();
  LegacyAnimationState* state = a ? a->GetState(showName) : nullptr;
  if (!state) return;
  a->Stop();
  ApplyClipCurves(gameObject(), state->clip, RewindShow ? 0.0f : state->length());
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
  // The first pose now, so the frame before the clip's first tick does not show the old one.
  ApplyClipCurves(gameObject(), state->clip, state->time);
}

float UIActionByAnimation::LengthOf(const std::string& name) {
  LegacyAnimation* a = anim.Get();
  if (!a || name.empty()) return 0;
  LegacyAnimationState* state = a->GetState(name);
  return state ? state->length() : 0;
}

}  // namespace hw
