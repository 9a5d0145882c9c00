/*
 * Plays the opening in two delayed calls that Play schedules together: one hands control to the
 * player when the camera blend ends, the other sends the father off a little earlier. Injection
 * puts the director into the level's startDirector slot, and OnDestroy takes it out again. Awake
 * must register both handlers before Play invokes them, while Start sets the opening pose only if
 * Play has not run.
 */
#include "run/director/StartDirector.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "foundation/audio/SoundIds.h"
#include "run/camera/CameraControl.h"
#include "run/director/DirectorUtil.h"
#include "run/level/LevelControl.h"
#include "run/trigger/ILevelFather.h"
#include "run/ui/UIControl.h"

namespace hw {

void StartDirector::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<CameraControl>()),
                   HandleOf(container.TryResolve<UIControl>()));
}

void StartDirector::SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl,
                                     Handle<UIControl> uiCtl) {
  levelCtl_ = std::move(levelCtl);
  cameraCtl_ = std::move(cameraCtl);
  uiCtl_ = std::move(uiCtl);
  if (LevelControl* level = levelCtl_.Get()) level->startDirector = GetHandle<ILevelDirector>();
}

void StartDirector::Awake() {
  RegisterHandler(kOnCompleteStartDirectorCB, [this] { OnCompleteStartDirectorCB(); });
  RegisterHandler(kOnStartGoHome, [this] { FatherGoHome(); });
}

void StartDirector::Start() {
  // Runs before the level controller's first start, unless that played at once: then the
  // start pose would undo the play, and the father would sit drinking through the run.
  if (played_) return;
  if (CameraControl* cameraCtl = cameraCtl_.Get()) cameraCtl->ChangeCamera(CameraType::StartUICam);
  if (ILevelFather* f = father.Get()) f->Drink();
}

void StartDirector::OnDestroy() {
  LevelControl* level = levelCtl_.Get();
  // The slot is cleared only while it still holds this director, so a successor that has taken it
  // over stays registered.
  if (level && level->startDirector.Get() == this) level->startDirector.Reset();
}

void StartDirector::Play() {
  played_ = true;
  CameraControl* cameraCtl = cameraCtl_.Get();
  if (cameraCtl) cameraCtl->ChangeCamera(CameraType::FollowFatherCam);
  // Without a camera controller the blend is 0, so the completion is invoked with no delay.
  float blend = DirectorUtil::DefaultBlend(cameraCtl);
  Invoke(kOnCompleteStartDirectorCB, blend);
  // With a blend of 2 and fatherInitActionTime 0.5 the father leaves after 1.5; with 2.5 the
  // result is -0.5 and he leaves at once.
  float goHome = blend - fatherInitActionTime;
  if (goHome > 0)
    Invoke(kOnStartGoHome, goHome);
  else
    FatherGoHome();
}

void StartDirector::OnCompleteStartDirectorCB() {
  onPlayed.Raise();
  if (UIControl* ui = uiCtl_.Get()) ui->EnablePlayUI();
  if (AudioEngine* audio = AudioEngine::Of(engine()))
    audio->PostEvent(SoundIds::EVENTS::PLAY_GLASS_BOTTLE_DROP_NO_BREAK, &gameObject());
}

void StartDirector::FatherGoHome() {
  if (ILevelFather* f = father.Get()) f->OnStartGoHome();
}

}  // namespace hw
