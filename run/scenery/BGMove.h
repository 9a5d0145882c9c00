#pragma once
// A background layer that follows the walk at a fraction of the followed object's movement
// (parallax): the layer's local x = moveRatio x (target x - offsetX) + this object's local x.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameObject;

class BGMove : public Component {
 public:
  Handle<GameObject> img;
  Handle<GameObject> target;
  float offsetX = 0;
  float moveRatio = 0.5f;

  void Init(float offset, Handle<GameObject> followed);

 protected:
  void LateUpdate() override;
};

}  // namespace hw
