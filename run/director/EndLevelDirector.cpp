/*
 * Ends a level in two steps joined by a named, delayed call. A trigger contact or a direct
 * PassLevel call hides the play UI, switches to endCam and schedules the second step for the
 * length of the blend; that step then ends the level. Awake has to register the handler before
 * PassLevel invokes its name.
 */
#include "run/director/EndLevelDirector.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/director/DirectorUtil.h"
#include "run/level/LevelControl.h"
#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/TriggerUtil.h"
#include "run/ui/UIControl.h"

namespace hw {

void EndLevelDirector::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<CameraControl>()),
                   HandleOf(container.TryResolve<UIControl>()));
}

void EndLevelDirector::SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl,
                                        Handle<UIControl> uiCtl) {
  levelCtl_ = std::move(levelCtl);
  cameraCtl_ = std::move(cameraCtl);
  uiCtl_ = std::move(uiCtl);
}

void EndLevelDirector::Awake() {
  RegisterHandler(kOnCompleteMoveCamera, [this] { OnCompleteMoveCamera(); });
}

void EndLevelDirector::OnTriggerEnter2D(Collider2D& other) {
  IFatherTriggerControl* father = TriggerUtil::FatherControlOf(other);
  bool child = canTriggerByChild && TriggerUtil::ChildOf(other);
  if (!father && !child) return;
  if (father && father->IsAlive()) father->SetSpeed(0);
  // A dead father changes nothing; the child alone passes the level.
  if (!father || father->IsAlive()) PassLevel();
}

void EndLevelDirector::PassLevel() {
  // A level that is already over returns without setting hasPass; only a pass that goes ahead uses
  // it up.
  if (hasPass) return;
  if (LevelControl* levelCtl = levelCtl_.Get(); levelCtl && levelCtl->IsLevelOver()) return;
  hasPass = true;
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
  float blend = 0;
  if (CameraControl* cameraCtl = cameraCtl_.Get()) {
    // Both names are read before the switch, while curCam is still the camera being left.
    std::string from = DirectorUtil::VirtualCameraName(cameraCtl->curCam());
    std::string to = DirectorUtil::VirtualCameraName(endCam.Get());
    cameraCtl->ChangeCamera(endCam.Get());
    blend = cameraCtl->GetBlendDuraction(from, to);
  }
  // Without a camera controller blend stays 0, yet the ending still goes through the named
  // handler.
  Invoke(kOnCompleteMoveCamera, blend);
}

void EndLevelDirector::OnCompleteMoveCamera() {
  // The run may have ended during the blend.
  LevelControl* levelCtl = levelCtl_.Get();
  if (levelCtl && !levelCtl->IsLevelOver()) levelCtl->EndLevel(true);
}

}  // namespace hw
