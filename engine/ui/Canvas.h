#pragma once
// The root of a UI tree. A screen-space overlay canvas scales with the screen height
// against a 1280x720 reference (canvas units: the height is always 720); a world-space
// canvas lays out in world units at its object's position and reaches the screen through
// a camera conversion.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace hw {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool pixelPerfect = false;
  // The camera that shows a world-space canvas.
  Handle<Camera> worldCamera;

  // Screen pixels per canvas unit (1 for a world-space canvas).
  float scaleFactor() const;
  Vec2 screenSize() const;
  bool isRootCanvas() const;
  // The root rectangle in its own frame, and that frame in canvas space.
  Rect RootRect() const;
  RectTransform::Frame RootFrame() const;

  Vec2 CanvasToScreen(Vec2 p) const;
  Vec2 ScreenToCanvas(Vec2 p) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hw
