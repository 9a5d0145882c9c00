#pragma once
// Keeps two border objects at the left and right edges of a camera's view. The borders are
// the objects carrying the edge colliders; they are switched with this component. A window
// resize re-takes the half sizes at once.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class CameraBorder : public Component {
 public:
  Handle<GameObject> leftBorder;
  Handle<GameObject> rightBorder;
  // Its own virtual camera when not set.
  Handle<VirtualCamera> camer;
  float halfScreenHeight = 0;
  float halfScreenWidth = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  VirtualCamera* ViewCamera() const;
  void TakeHalfSizes();
  ScopedConnection resized_;
  void SetBordersActive(bool active);
};

}  // namespace hw
