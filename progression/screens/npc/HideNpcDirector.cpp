#include "progression/screens/npc/HideNpcDirector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/director/DirectorUtil.h"
#include "run/level/LevelControl.h"
#include "run/ui/UIControl.h"

namespace hw {

void HideNpcDirector::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<CameraControl>()),
                   HandleOf(container.TryResolve<UIControl>()));
}

void HideNpcDirector::SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl,
                                       Handle<UIControl> uiCtl) {
  levelCtl_ = std::move(levelCtl);
  cameraCtl_ = std::move(cameraCtl);
  uiCtl_ = std::move(uiCtl);
  if (LevelControl* level = levelCtl_.Get()) level->hideNpcDirector = GetHandle<IRecoverableDirector>();
}

void HideNpcDirector::Awake() {
  RegisterHandler(kOnPlayedCB, [this] { onPlayed.Raise(); });
  RegisterHandler(kOnRecoveredCB, [this] {
    if (GameObject* tip = enterShopTip.Get()) tip->SetActive(true);
    if (UIControl* ui = uiCtl_.Get()) ui->EnablePlayUI();
    onRecovered.Raise();
  });
}

void HideNpcDirector::Play() {
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
  CameraControl* cameraCtl = cameraCtl_.Get();
  if (cameraCtl) {
    CameraEntity* live = cameraCtl->curCam();
    oldCam = live ? live->GetHandle<CameraEntity>() : Handle<CameraEntity>{};
    if (!cameraCtl->ChangeCamera(CameraType::HideNpcCam))
      log::Warn("[HideNpcDirector].[Play]: the level has no HideNpcCam");
  }
  if (GameObject* tip = enterShopTip.Get()) tip->SetActive(false);
  Invoke(kOnPlayedCB, DirectorUtil::DefaultBlend(cameraCtl));
}

void HideNpcDirector::Recover() {
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
  float blend = 0;
  if (CameraControl* cameraCtl = cameraCtl_.Get()) {
    if (CameraEntity* back = oldCam.Get()) {
      blend = cameraCtl->GetBlendDuraction(DirectorUtil::VirtualCameraName(cameraCtl->curCam()),
                                           DirectorUtil::VirtualCameraName(back));
      cameraCtl->ChangeCamera(back);
    } else {
      // The remembered view went with its scene: the road view is the safe way back.
      blend = DirectorUtil::DefaultBlend(cameraCtl);
      if (!cameraCtl->ChangeCamera(CameraType::FollowFatherCam))
        log::Warn("[HideNpcDirector].[Recover]: no camera to return to");
    }
  }
  Invoke(kOnRecoveredCB, std::max(0.0f, blend));
}

}  // namespace hw
