/*
 * Ties the child's controller to the level's events. InitDP resolves the level and passes it to
 * SetLevelControl, which can be called again with another level because it drops the former
 * subscriptions before it makes new ones.
 */
#include "actors/child/Child.h"

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "foundation/audio/SoundIds.h"
#include "run/level/LevelControl.h"

namespace hw {

void Child::InitDP(Container& container) {
  auto level = container.TryResolve<LevelControl>();
  SetLevelControl(level ? Handle<LevelControl>(level) : Handle<LevelControl>{});
}

void Child::SetLevelControl(Handle<LevelControl> levelCtl) {
  levelCtl_ = std::move(levelCtl);
  // Cleared before the null check, so that setting an empty level also disconnects the child from
  // the former one.
  subscriptions_.Clear();
  LevelControl* level = levelCtl_.Get();
  if (!level) return;
  subscriptions_ += level->onStartLevelEvent.Subscribe([this] { SetControllerEnabled(true); });
  subscriptions_ += level->onResurgenceEvent.Subscribe([this] {
    // The catch is left first, so the state is out of it before the controller is enabled.
    if (auto* state = GetComponent<ChildStateControl>()) state->LeaveCatchForRevive();
    SetControllerEnabled(true);
  });
  subscriptions_ += level->onEndLevelEvent.Subscribe([this](bool victory) {
    SetControllerEnabled(false);
    if (!victory)
      if (AudioEngine* audio = AudioEngine::Of(engine()))
        audio->PostEvent(SoundIds::EVENTS::PLAY_BOY_SCREAM, &gameObject());
  });
}

void Child::SetControllerEnabled(bool enabled) {
  ChildGameControl* control = childGameControl.Get();
  // The fallback is looked up on every call and not stored in the handle.
  if (!control) control = GetComponent<ChildGameControl>();
  if (control) control->SetEnabled(enabled);
}

}  // namespace hw
