/*
 * Tracks enabled cameras through handles and ranks them for the brain. Add and Remove are driven
 * by a camera's enabling and disabling, and Remove tells listeners through the removed event.
 */
#include "engine/camera/VirtualCameraRegistry.h"

#include <algorithm>
#include <memory>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace hw {

VirtualCameraRegistry& VirtualCameraRegistry::Of(Engine& engine) {
  if (auto* r = engine.GetService<VirtualCameraRegistry>()) return *r;
  auto r = std::make_shared<VirtualCameraRegistry>();
  engine.SetService<VirtualCameraRegistry>(r);
  return *r;
}

void VirtualCameraRegistry::Add(VirtualCamera& camera) {
  // The number is renewed even for a camera already listed, which makes it the newest without a
  // second entry.
  camera.activationIndex_ = nextActivation_++;
  if (!Contains(camera)) cameras_.push_back(camera.GetHandle<VirtualCamera>());
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
  bool had = Contains(camera);
  std::erase_if(cameras_, [&](const Handle<VirtualCamera>& h) {
    // Compare the stored object itself: a camera being destroyed already reads as absent.
    auto p = h.Weak().lock();
    return !p || p.get() == &camera;
  });
  // Raised after the erase, so listeners see a registry without the camera, and not at all for one
  // that was not listed.
  if (had) removed.Raise(camera);
}

bool VirtualCameraRegistry::Contains(const VirtualCamera& camera) const {
  for (auto& h : cameras_)
    if (h.Weak().lock().get() == &camera) return true;
  return false;
}

VirtualCamera* VirtualCameraRegistry::Best() const {
  VirtualCamera* best = nullptr;
  for (auto& h : cameras_) {
    VirtualCamera* c = h.Get();
    if (!c) continue;
    // With priorities 10, 10 and 5 and activation numbers 3, 7 and 9, the camera numbered 7 wins.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationIndex() > best->activationIndex()))
      best = c;
  }
  return best;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::Cameras() const {
  std::vector<VirtualCamera*> out;
  for (auto& h : cameras_)
    if (VirtualCamera* c = h.Get()) out.push_back(c);
  return out;
}

}  // namespace hw
