#pragma once
// What a pointer event tells its handler. The mouse is finger 0; touches keep their ids.
#include "engine/core/Math.h"

namespace hw {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  bool isTouch = false;
  Vec2 position{};       // screen pixels, origin bottom left
  Vec2 pressPosition{};  // where the press began
  Vec2 delta{};
  // The pointer is held down (a finger on the glass, a mouse button held).
  bool pressed = false;
  GameObject* pointerEnter = nullptr;  // valid for this call only
  GameObject* pointerPress = nullptr;  // valid for this call only
};

}  // namespace hw
