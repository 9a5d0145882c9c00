#pragma once
// Sits on the output camera and drives it from the virtual cameras: the best enabled one
// (see VirtualCameraRegistry::Best) is live, and a change of live camera blends from the
// view on screen to the new one over the default time or a custom time for the pair of
// camera names. A live camera that leaves the registry is cleared at once; the view stays
// where it was and the next camera blends from there as if from the cleared one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace hw {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
 public:
  // Either side of a custom blend may name any camera.
  static constexpr const char* kAnyCamera = "**ANY CAMERA**";

  struct CustomBlend {
    std::string from;
    std::string to;
    float time = 0;
  };

  float defaultBlend = 2.0f;
  std::vector<CustomBlend> customBlends;

  // The custom time for the exact pair, then for (from, any), then (any, to); else the default.
  float BlendTime(std::string_view from, std::string_view to) const;
  bool FindCustomBlend(std::string_view from, std::string_view to, float& out) const;

  VirtualCamera* liveCamera() const { return live_.Get(); }
  bool isBlending() const { return blending_; }
  // 0 at the start of a blend, 1 when it is done (and whenever no blend runs).
  float blendProgress() const;
  float blendDuration() const { return blending_ ? blendDuration_ : 0; }
  Camera* outputCamera() const;

  // Raised when a camera goes live: (previous live camera or nullptr, new one).
  Event<VirtualCamera*, VirtualCamera*> cameraActivated;

  // One step of the brain; the engine runs it after the frame's updates, before drawing.
  void ManualUpdate(float dt);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Activate(VirtualCamera* next);
  void Apply(VirtualCamera* live);

  Handle<VirtualCamera> live_;
  std::string previousName_;  // the camera the next blend starts from
  bool hasView_ = false;
  Vec3 viewPosition_{};
  float viewSize_ = 5;
  bool blending_ = false;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
  Vec3 fromPosition_{};
  float fromSize_ = 5;
  ScopedConnection system_;
  ScopedConnection removed_;
};

}  // namespace hw
