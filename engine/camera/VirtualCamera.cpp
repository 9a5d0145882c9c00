#include "engine/camera/VirtualCamera.h"

#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/Engine.h"

namespace hw {

void VirtualCamera::UpdateFollow(float aspect) {
  GameObject* target = follow.Get();
  if (!target) return;
  Vec3 p = target->transform().position() + followOffset;
  if (hasFraming) {
    // A target placed right of centre puts the view left of it; below centre, above it.
    p.x -= (screenX - 0.5f) * 2 * orthographicSize * aspect;
    p.y += (screenY - 0.5f) * 2 * orthographicSize;
  }
  p.z = transform().position().z;
  transform().SetPosition(p);
}

Vec3 VirtualCamera::ViewPosition() const { return transform().position(); }

void VirtualCamera::OnEnable() { VirtualCameraRegistry::Of(engine()).Add(*this); }

void VirtualCamera::OnDisable() { VirtualCameraRegistry::Of(engine()).Remove(*this); }

}  // namespace hw
