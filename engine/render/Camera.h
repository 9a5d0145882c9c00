#pragma once
// An orthographic camera at its object's position. orthographicSize is half the view's
// height in world units; the view's width follows the screen's aspect. Screen points are
// pixels from the bottom left; z carries the world depth through unchanged.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hw {

class Screen;

class Camera : public Component {
 public:
  float orthographicSize = 5;
  unsigned cullingMask = 0xffffffffu;
  // Cameras draw in rising depth; the first one clears with its background.
  float depth = 0;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  float pixelsPerUnit() const;
  // The world rectangle in view.
  Rect ViewRect() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const Screen& screen() const;
};

}  // namespace hw
