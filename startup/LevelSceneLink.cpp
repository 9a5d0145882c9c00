#include "startup/LevelSceneLink.h"

#include "actors/input/PlayerInput.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/hud/PlayerControlUI.h"

namespace hw {

void LevelSceneLink::InitDP(Container& container) { Link(container.TryResolve<CameraControl>().get()); }

void LevelSceneLink::Link(CameraControl* cameraControl) {
  if (PlayerInput* input = playerInput.Get())
    if (PlayerControlUI* ui = controlUI.Get()) input->InitDP(ui->GetHandle<IButtonState>());
  if (!cameraControl) return;
  cameraControl_ = cameraControl->GetHandle<CameraControl>();
  // The control outlives the level: its brain is the loaded level's output camera.
  if (brain) cameraControl->brain = brain;
}

void LevelSceneLink::Start() {
  CameraControl* control = cameraControl_.Get();
  if (!control) return;
  CameraEntity* live = control->curCam();
  if (!live) {
    control->ChangeCamera(defaultCam.Get());
    return;
  }
  // A cut-scene may have switched before the cameras' own creation hook turned them off.
  if (VirtualCamera* vc = live->virtualCamera.Get())
    if (!vc->enabled()) vc->SetEnabled(true);
}

}  // namespace hw
