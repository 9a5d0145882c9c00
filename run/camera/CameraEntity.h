#pragma once
// One view of the game: a virtual camera registered with CameraControl under its type when
// injected, in whatever scene or template it lives. At creation, and again whenever the
// window is resized, it adapts the camera to the screen so that narrower screens than 16:9
// still show a 16:9 view's width.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/camera/CameraType.h"

namespace hw {

class CameraControl;

class CameraEntity : public Component {
 public:
  CameraType cameraType = CameraType::None;
  Handle<VirtualCamera> virtualCamera;
  unsigned layerMask = 0xffffffffu;
  float originSize = 0;
  float cameraScreenYRate = 0.5f;

  // Injection: registers with the controller the container holds.
  void InitDP(Container& container) override;
  void InitDP(CameraControl& cameraControl);

  // Orthographic size and framing for a screen of width x height pixels (the authored ones
  // on screens of 2:1 and wider).
  void FixVirtualCamera(int screenWidth, int screenHeight);
  // The factor FixVirtualCamera scales the authored size by (1 on 2:1 and wider screens).
  static float ScreenFactor(int screenWidth, int screenHeight);

  bool hasFramingTransposer() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Handle<CameraControl> cameraControl_;
  bool registered_ = false;
  bool fitted_ = false;  // originSize and cameraScreenYRate hold the authored values
  ScopedConnection resized_;
};

}  // namespace hw
