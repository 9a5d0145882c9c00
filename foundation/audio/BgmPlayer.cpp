/*
 * Sets the music state of the audio engine as a level progresses. Start finds the level,
 * subscribes to its start event and selects the INSTART state; the event later switches to the
 * state for the level's scene type. It changes states only, and the music itself is started by
 * AudioMgr.
 */
#include "foundation/audio/BgmPlayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/audio/SoundIds.h"

namespace hw {

// Scene types 1 and 4 share one state. A number outside 0 to 5, such as 999, gives no state, and
// OnLevelStart then leaves the music unchanged.
std::optional<std::uint32_t> BgmPlayer::StateForScene(int sceneType) {
  using S = SoundIds::STATES::GAMEMODE::STATE;
  switch (sceneType) {
    case 0:
      return S::INPLAY;  // Night
    case 1:
      return S::DAYTIMEMUSIC;  // DayTime
    case 2:
      return S::INSTORE;  // Tunnel
    case 3:
      return S::FOREST;  // Forest
    case 4:
      return S::DAYTIMEMUSIC;  // CommercialStreet
    case 5:
      return S::HALLOWEEN;  // GhostStreet
    default:
      return std::nullopt;  // None
  }
}

void BgmPlayer::Start() {
  if (!levelCtl) {
    // The level controller lives in the same scene; take it from there when not given.
    for (GameObject* root : gameObject().scene()->GetRootGameObjects()) {
      // The search stops at the first root that has a level. Handles come from Component, hence
      // the cast from the interface; a level that is not a Component leaves levelCtl unset.
      if (auto* level = root->GetComponentInChildren<IBgmLevel>(true)) {
        if (auto* comp = dynamic_cast<Component*>(level)) levelCtl = comp->GetHandle<IBgmLevel>();
        break;
      }
    }
  }
  if (IBgmLevel* level = levelCtl.Get())
    levelStart_ = level->StartLevelEvent().Subscribe([this] { OnLevelStart(); });
  else
    log::Warn("[BgmPlayer].Start: no level controller");
  SetState(SoundIds::STATES::GAMEMODE::STATE::INSTART);
}

void BgmPlayer::OnLevelStart() {
  IBgmLevel* level = levelCtl.Get();
  if (!level) return;
  if (auto state = StateForScene(level->SceneTypeValue())) SetState(*state);
}

void BgmPlayer::SetState(std::uint32_t state) {
  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->SetState(SoundIds::STATES::GAMEMODE::GROUP, state);
}

}  // namespace hw
