#include "run/director/ShopDirector.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/director/DirectorUtil.h"
#include "run/level/LevelControl.h"
#include "run/ui/UIControl.h"

namespace hw {

void ShopDirector::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<CameraControl>()),
                   HandleOf(container.TryResolve<UIControl>()));
}

void ShopDirector::SetCollaborators(Handle<LevelControl> levelCtl, Handle<CameraControl> cameraCtl,
                                    Handle<UIControl> uiCtl) {
  levelCtl_ = std::move(levelCtl);
  cameraCtl_ = std::move(cameraCtl);
  uiCtl_ = std::move(uiCtl);
  if (LevelControl* level = levelCtl_.Get()) level->shopDirector = GetHandle<IRecoverableDirector>();
}

void ShopDirector::Awake() {
  RegisterHandler(kOnCompleteShopDirectorCB, [this] { OnCompleteShopDirectorCB(); });
  RegisterHandler(kOnCompleteLeaveShopDirectorCB, [this] { OnCompleteLeaveShopDirectorCB(); });
}

void ShopDirector::Play() {
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
  CameraControl* cameraCtl = cameraCtl_.Get();
  if (cameraCtl) {
    CameraEntity* live = cameraCtl->curCam();
    oldCam = live ? live->GetHandle<CameraEntity>() : Handle<CameraEntity>{};
    cameraCtl->ChangeCamera(CameraType::GrandmaStoreCam);
  }
  if (GameObject* tip = enterShopTip.Get()) tip->SetActive(false);
  Invoke(kOnCompleteShopDirectorCB, DirectorUtil::DefaultBlend(cameraCtl));
}

void ShopDirector::OnCompleteShopDirectorCB() {
  if (UIControl* ui = uiCtl_.Get()) ui->EnablePlayUI();
  onPlayed.Raise();
}

void ShopDirector::Recover() {
  if (UIControl* ui = uiCtl_.Get()) ui->HidePlayUI();
  CameraControl* cameraCtl = cameraCtl_.Get();
  if (cameraCtl) {
    // The remembered view may have gone with its scene; the road view is the safe way back.
    if (CameraEntity* back = oldCam.Get())
      cameraCtl->ChangeCamera(back);
    else if (!cameraCtl->ChangeCamera(CameraType::FollowFatherCam))
      log::Warn("[ShopDirector].[Recover]: no camera to return to");
  }
  Invoke(kOnCompleteLeaveShopDirectorCB, DirectorUtil::DefaultBlend(cameraCtl));
}

void ShopDirector::OnCompleteLeaveShopDirectorCB() {
  if (GameObject* tip = enterShopTip.Get()) tip->SetActive(true);
  if (UIControl* ui = uiCtl_.Get()) ui->EnablePlayUI();
  onRecovered.Raise();
}

}  // namespace hw
