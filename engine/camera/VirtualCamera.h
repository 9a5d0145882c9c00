#pragma once
// A view the camera brain can make live: where to look, how much to show and how to shake.
// The enabled camera with the highest priority is live; while it follows a target the
// brain moves this object to the view's centre each frame, so its transform is the view.
#include <cstdint>

#include "engine/camera/CameraNoise.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace hw {

class VirtualCamera : public Component {
 public:
  int priority = 10;
  float orthographicSize = 5;
  Handle<GameObject> follow;
  // Added to the target's position (world units).
  Vec3 followOffset{};
  // The framing body: where on screen the target sits (0.5 = centre; screenY 0 is the top).
  bool hasFraming = true;
  float screenX = 0.5f;
  float screenY = 0.5f;
  bool hasNoise = true;
  CameraNoise noise;

  // nullptr when the camera has no noise stage.
  CameraNoise* GetNoise() { return hasNoise ? &noise : nullptr; }

  // Moves this object to follow its target, given the screen's aspect (width / height).
  void UpdateFollow(float aspect);
  // The view centre (this object's position).
  Vec3 ViewPosition() const;

  // Rises each time the camera is enabled; the most recent wins a priority tie.
  std::uint64_t activationIndex() const { return activationIndex_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class VirtualCameraRegistry;
  std::uint64_t activationIndex_ = 0;
};

}  // namespace hw
