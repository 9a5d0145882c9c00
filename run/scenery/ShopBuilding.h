#pragma once
// One shop front of a street row: its sprite and the width the row advances by.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class SpriteRenderer;

class ShopBuilding : public Component {
 public:
  // The first sprite of its object and children when not set.
  Handle<SpriteRenderer> sprite;
  // The sprite's drawn width, fixed when created.
  float width = 0;

 protected:
  void Awake() override;
};

}  // namespace hw
