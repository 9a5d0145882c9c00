/*
 * Moves the output camera once per frame. ManualUpdate first places all virtual cameras, then
 * picks the best, starts a blend through Activate if it changed, advances the blend and writes the
 * result in Apply. The last view without shake is kept in viewPosition_ and viewSize_, and each
 * new blend starts from there.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace hw {
namespace {
// Runs after every update, tween and animator of the frame, and before drawing.
constexpr int kBrainOrder = -100;

float EaseInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

bool CameraBrain::FindCustomBlend(std::string_view from, std::string_view to, float& out) const {
  for (std::string_view f : {from, std::string_view(kAnyCamera)})
    for (std::string_view t : {to, std::string_view(kAnyCamera)}) {
      // A change that matches no named camera on either side is left to defaultBlend.
      if (f == kAnyCamera && t == kAnyCamera) continue;
      for (auto& b : customBlends)
        if (b.from == f && b.to == t) {
          out = b.time;
          return true;
        }
    }
  return false;
}

float CameraBrain::BlendTime(std::string_view from, std::string_view to) const {
  float t = 0;
  return FindCustomBlend(from, to, t) ? t : defaultBlend;
}

float CameraBrain::blendProgress() const {
  if (!blending_ || blendDuration_ <= 0) return 1;
  return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

Camera* CameraBrain::outputCamera() const { return GetComponent<Camera>(); }

void CameraBrain::Awake() {
  // The system looks the brain up through a handle each frame, so a destroyed or disabled brain is
  // skipped.
  auto self = GetHandle<CameraBrain>();
  system_ = engine().AddSystem(
      Phase::Render,
      [self] {
        if (CameraBrain* b = self.Get(); b && b->isActiveAndEnabled()) b->ManualUpdate(b->engine().time().deltaTime());
      },
      kBrainOrder);
  removed_ = VirtualCameraRegistry::Of(engine()).removed.Subscribe([this](VirtualCamera& c) {
    // Compares the stored object because Get can already read as absent while the camera is being
    // destroyed. Its name is saved so that a custom blend can still match it.
    if (live_.Weak().lock().get() != &c) return;
    previousName_ = c.gameObject().name();
    live_.Reset();
  });
}

void CameraBrain::OnDestroy() {
  system_.Disconnect();
  removed_.Disconnect();
}

// A change in the middle of a blend starts from the mixed view on screen, not from the previous
// camera's place, so the picture does not jump.
void CameraBrain::Activate(VirtualCamera* next) {
  VirtualCamera* prev = live_.Get();
  std::string from = prev ? prev->gameObject().name() : previousName_;
  live_ = next->GetHandle<VirtualCamera>();
  previousName_.clear();
  if (hasView_) {
    blendDuration_ = BlendTime(from, next->gameObject().name());
    blending_ = blendDuration_ > 0;
    blendElapsed_ = 0;
    fromPosition_ = viewPosition_;
    fromSize_ = viewSize_;
  } else {
    blending_ = false;  // the very first view is a cut
  }
  cameraActivated.Raise(prev, next);
}

void CameraBrain::ManualUpdate(float dt) {
  auto& registry = VirtualCameraRegistry::Of(engine());
  const Screen* screen = engine().GetService<Screen>();
  float aspect = screen ? screen->aspect() : 16.0f / 9.0f;
  // Cameras that are not live follow and shake too, so one that goes live is already in position.
  for (VirtualCamera* c : registry.Cameras()) {
    c->UpdateFollow(aspect);
    if (CameraNoise* n = c->GetNoise()) n->Advance(dt);
  }
  VirtualCamera* best = registry.Best();
  if (best && best != live_.Get()) Activate(best);
  // A blend started this frame already counts this dt, so its first drawn view has moved a little.
  if (blending_) {
    blendElapsed_ += dt;
    if (blendElapsed_ >= blendDuration_) blending_ = false;
  }
  Apply(live_.Get());
}

void CameraBrain::Apply(VirtualCamera* live) {
  if (!live) return;  // no live camera: the output keeps its last view
  Vec3 target = live->ViewPosition();
  float size = live->orthographicSize;
  // Eased weight: a quarter of the way through, w is 0.0625 * 2.5 = 0.156, so a move from x 0 to
  // 10 stands at 1.56. The target is read anew each frame, so a blend also lands on a moving
  // camera.
  float w = blending_ ? EaseInOut(blendProgress()) : 1.0f;
  viewPosition_ = fromPosition_ + (target - fromPosition_) * w;
  viewSize_ = fromSize_ + (size - fromSize_) * w;
  hasView_ = true;
  if (!blending_) {
    viewPosition_ = target;
    viewSize_ = size;
  }
  Camera* out = outputCamera();
  if (!out) return;
  Vec2 shake{};
  if (CameraNoise* n = live->GetNoise()) shake = n->Offset() * w;
  Vec3 p = out->transform().position();
  // Shake goes to the output only and never into viewPosition_, or the next blend would start from
  // a shaken point. The output camera keeps its own z.
  out->transform().SetPosition({viewPosition_.x + shake.x, viewPosition_.y + shake.y, p.z});
  out->orthographicSize = viewSize_;
}

}  // namespace hw
