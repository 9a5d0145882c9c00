#pragma once
// Shakes the view for kicks and bombs through the noise of its virtual camera. A new shake
// replaces a running one; a bomb's shake fades out over its second.
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

enum class ShakeEnum { KickShake = 0, BoomShake = 1 };

class CameraShake : public Component {
 public:
  Handle<hw::VirtualCamera> VirtualCamera;
  bool hasKickProfile = false;
  NoiseProfile kickProfile;
  bool hasBoomProfile = false;
  NoiseProfile boomProfile;
  float ShakeTime = 0;
  ShakeEnum runningShakeEnum = ShakeEnum::KickShake;

  void kickShake();
  void boomShake();

  // The noise found at the first start; nullptr before it, or when the camera has none.
  CameraNoise* virtualCameraNoise() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool noiseFound_ = false;
};

}  // namespace hw
