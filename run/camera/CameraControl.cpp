/*
 * Keeps one registered camera live and derives the visible half sizes from it. Entities enter
 * cameraDict through RegisterCamera, and both ChangeCamera overloads end in the pointer one, which
 * swaps the enabled virtual camera, the output culling mask and curCam_. Each completed switch and
 * each screen resize then recomputes the half sizes from the live camera's orthographic size.
 */
#include "run/camera/CameraControl.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace hw {

void CameraControl::Awake() {
  if (Screen* screen = engine().GetService<Screen>())
    resized_ = screen->resized.Subscribe([this](int w, int h) { OnScreenResized(w, h); });
}

void CameraControl::OnScreenResized(int width, int height) {
  // The live camera is fitted first, whichever listener the screen calls first.
  if (CameraEntity* live = curCam()) live->FixVirtualCamera(width, height);
  // Has to follow the fit above, because it reads the orthographicSize that FixVirtualCamera just
  // wrote.
  UpdateHalfSizes();
}

void CameraControl::UpdateHalfSizes() {
  CameraEntity* live = curCam();
  VirtualCamera* vc = live ? live->virtualCamera.Get() : nullptr;
  // With no live camera, or one without a virtual camera, both half sizes become 0.
  halfScreenHeight_ = vc ? vc->orthographicSize : 0;
  const Screen* screen = engine().GetService<Screen>();
  Screen fallback;
  const Screen& s = screen ? *screen : fallback;
  // The width follows from the aspect ratio: an orthographic size of 5 on 1920x1080 gives 5 * 1920
  // / 1080, about 8.9.
  halfScreenWidth_ = halfScreenHeight_ * static_cast<float>(s.width()) / static_cast<float>(s.height());
}

void CameraControl::Start() {
  // A camera made live before Start is kept; an unset defaultCam leaves none live.
  if (!curCam()) ChangeCamera(defaultCam.Get());
}

CameraEntity* CameraControl::Find(CameraType type) const {
  auto it = cameraDict.find(type);
  return it == cameraDict.end() ? nullptr : it->second.Get();
}

bool CameraControl::ChangeCamera(CameraEntity* camera) {
  if (!camera) return false;
  CameraEntity* live = curCam();
  // Switching to the live camera counts as success and touches neither the mask nor the half
  // sizes.
  if (live == camera) return true;
  if (live)
    if (VirtualCamera* vc = live->virtualCamera.Get()) vc->SetEnabled(false);
  // Without a brain the switch still goes through, only the culling mask stays as it was.
  if (CameraBrain* b = brain.Get())
    if (Camera* output = b->outputCamera()) output->cullingMask = camera->layerMask;
  VirtualCamera* next = camera->virtualCamera.Get();
  if (next) next->SetEnabled(true);
  // A camera lacking a virtual camera also becomes live here.
  curCam_ = camera->GetHandle<CameraEntity>();
  UpdateHalfSizes();
  return true;
}

bool CameraControl::ChangeCamera(CameraType type) {
  if (CameraEntity* c = Find(type)) return ChangeCamera(c);
  log::Warn("CameaControl.ChangeCamera: camera(", CameraTypeName(type), ") miss.");
  return false;
}

float CameraControl::ChangeCameraReturnBlendDuraction(CameraType type) {
  if (CameraEntity* c = Find(type)) return ChangeCameraReturnBlendDuraction(c);
  log::Warn("CameaControl.ChangeCameraReturnBlendDuraction: camera(", CameraTypeName(type), ") miss.");
  return -1;
}

float CameraControl::ChangeCameraReturnBlendDuraction(CameraEntity* camera) {
  if (!camera) return -1;
  // Taken before ChangeCamera replaces curCam_, as the blend needs the outgoing camera's name.
  CameraEntity* live = curCam();
  if (live == camera) return 0;
  std::string from;
  if (live)
    if (VirtualCamera* vc = live->virtualCamera.Get()) from = vc->gameObject().name();
  std::string to;
  if (VirtualCamera* vc = camera->virtualCamera.Get()) to = vc->gameObject().name();
  if (!ChangeCamera(camera)) return -1;
  return GetBlendDuraction(from, to);
}

float CameraControl::GetBlendDuraction(std::string_view from, std::string_view to) const {
  CameraBrain* b = brain.Get();
  if (!b) return 0;
  if (from.empty()) return b->defaultBlend;
  return b->BlendTime(from, to);
}

Transform* CameraControl::GetCameraTransform(CameraType type) const {
  CameraEntity* c = Find(type);
  return c ? &c->transform() : nullptr;
}

void CameraControl::RegisterCamera(CameraEntity& camera) {
  if (camera.cameraType == CameraType::None) return;
  // The first camera of a type wins. An entry whose handle no longer yields a camera counts as
  // free and is overwritten below.
  if (CameraEntity* held = Find(camera.cameraType)) {
    log::Warn("CameraControl.RegisterCamera: camera repeat by (", CameraTypeName(camera.cameraType), "): ", "(",
              camera.gameObject().name(), ", ", held->gameObject().name(), ")");
    return;
  }
  cameraDict[camera.cameraType] = camera.GetHandle<CameraEntity>();
}

void CameraControl::UnregisterCamera(CameraEntity& camera) {
  auto it = cameraDict.find(camera.cameraType);
  if (it == cameraDict.end()) return;
  CameraEntity* held = it->second.Weak().lock().get();
  // A camera refused as a repeat must not remove the entry of the one that holds the type; an
  // expired entry is erased by whichever camera of that type leaves.
  if (held && held != &camera) {
    log::Warn("CameraControl.UnregisterCamera: camera mismatch by (", CameraTypeName(camera.cameraType),
              "): ", "(expect:", camera.gameObject().name(), ", result:", held->gameObject().name(), ")");
    return;
  }
  cameraDict.erase(it);
  // A live camera that leaves must not be switched away from later.
  if (curCam_.Weak().lock().get() == &camera) curCam_.Reset();
}

}  // namespace hw
