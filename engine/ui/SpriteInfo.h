#pragma once
// What the UI needs to know of a sprite: its size in pixels, padding and borders (left,
// bottom, right, top, in pixels) and pixels per unit.
#include "engine/core/Math.h"

namespace hw {

struct SpriteEdges {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct SpriteInfo {
  Vec2 pixelSize{};
  SpriteEdges padding{};
  SpriteEdges border{};
  float pixelsPerUnit = 100;
};

}  // namespace hw
