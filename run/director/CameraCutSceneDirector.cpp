/*
 * Runs a camera cut-scene in two halves, each finished by a delayed callback. Play and Recover
 * switch the camera at once, then use Invoke to schedule OnPlayed or OnRecovered for when the
 * blend is over. The callbacks go by the names registered in Awake. Collaborators are held as
 * handles and fetched at each use, so one that is gone only drops its own step and the callback is
 * still scheduled.
 */
#include "run/director/CameraCutSceneDirector.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/director/DirectorUtil.h"
#include "run/level/LevelControl.h"
#include "run/ui/UIControl.h"

namespace hw {

void CameraCutSceneDirector::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<CameraControl>()),
                   HandleOf(container.TryResolve<UIControl>()));
}

void CameraCutSceneDirector::SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl,
                                              Handle<UIControl> uiCtl) {
  levelCtl_ = std::move(levelCtl);
  cameraCtl_ = std::move(cameraCtl);
  uiCtl_ = std::move(uiCtl);
  // levelSlot is a pointer to member, so the Setup decides which of the level's director slots
  // receives this object.
  if (LevelControl* level = levelCtl_.Get()) level->*setup_.levelSlot = GetHandle<IRecoverableDirector>();
}

void CameraCutSceneDirector::Awake() {
  RegisterHandler(setup_.playedCB, [this] { OnPlayed(); });
  RegisterHandler(setup_.recoveredCB, [this] { OnRecovered(); });
}

void CameraCutSceneDirector::Play() {
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
  CameraControl* cameraCtl = cameraCtl_.Get();
  if (cameraCtl) {
    CameraEntity* live = cameraCtl->curCam();
    // Taken before ChangeCamera, after which curCam would no longer be the view to go back to.
    // With no live camera the handle is empty and Recover uses the road view.
    oldCam = live ? live->GetHandle<CameraEntity>() : Handle<CameraEntity>{};
    if (!cameraCtl->ChangeCamera(setup_.camera) && setup_.warnWithoutCamera)
      log::Warn(setup_.logName, ".[Play]: the level has no ", CameraTypeName(setup_.camera));
  }
  if (GameObject* tip = enterShopTip.Get()) tip->SetActive(false);
  Invoke(setup_.playedCB, DirectorUtil::DefaultBlend(cameraCtl));
}

void CameraCutSceneDirector::OnPlayed() {
  // When this is off, the controls stay hidden until OnRecovered.
  if (setup_.controlsOnPlayed)
    if (UIControl* ui = uiCtl_.Get()) ui->EnablePlayUI();
  onPlayed.Raise();
}

void CameraCutSceneDirector::Recover() {
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
  CameraControl* cameraCtl = cameraCtl_.Get();
  float blend = DirectorUtil::DefaultBlend(cameraCtl);
  if (cameraCtl) {
    // The remembered view may have gone with its scene; the road view is the safe way back.
    if (CameraEntity* back = oldCam.Get()) {
      // The blend time is worked out before the switch, while curCam is still the cut-scene's
      // camera.
      blend = BlendBack(*cameraCtl, *back);
      cameraCtl->ChangeCamera(back);
    } else if (!cameraCtl->ChangeCamera(CameraType::FollowFatherCam)) {
      log::Warn(setup_.logName, ".[Recover]: no camera to return to");
    }
  }
  // Reached even when no camera was found, so the tip and the controls come back regardless.
  Invoke(setup_.recoveredCB, blend);
}

float CameraCutSceneDirector::BlendBack(const CameraControl& cameraCtl, const CameraEntity& back) const {
  if (!setup_.blendBackByName) return DirectorUtil::DefaultBlend(&cameraCtl);
  // Read before the switch: the blend is from the live camera.
  return cameraCtl.GetBlendDuraction(DirectorUtil::VirtualCameraName(cameraCtl.curCam()),
                                     DirectorUtil::VirtualCameraName(&back));
}

// Brings back the tip and the controls before raising onRecovered, so listeners find them already
// restored.
void CameraCutSceneDirector::OnRecovered() {
  if (GameObject* tip = enterShopTip.Get()) tip->SetActive(true);
  if (UIControl* ui = uiCtl_.Get()) ui->EnablePlayUI();
  onRecovered.Raise();
}

}  // namespace hw
