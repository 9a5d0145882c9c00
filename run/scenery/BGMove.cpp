/*
 * Sets the layer's local x afresh from the target's world x and keeps y and z, so no error builds
 * up: moveRatio 0.5, offsetX 10, own x 3 and target x 30 give 13.
 */
#include "run/scenery/BGMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hw {

void BGMove::Init(float offset, Handle<GameObject> followed) {
  offsetX = offset;
  target = std::move(followed);
}

void BGMove::LateUpdate() {
  GameObject* layer = img.Get();
  const GameObject* t = target.Get();
  if (!layer || !t) return;
  Vec3 p = layer->transform().localPosition();
  p.x = moveRatio * (t->transform().position().x - offsetX) + transform().localPosition().x;
  layer->transform().SetLocalPosition(p);
}

}  // namespace hw
