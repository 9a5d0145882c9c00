#pragma once
// Two placement helpers. AutoAdpaterUIControl widens a bar on screens wider than its layout
// leaves room for; FollowUI puts a world object under a UI element (the tutorial's pointer).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class Camera;
class Canvas;
class RectTransform;

class AutoAdpaterUIControl : public Component {
 public:
  float maxSideSpace = 1;       // inches
  float insideSideSpace = 148;  // layout units
  float originSizeDeltaX() const { return originSizeDeltaX_; }

  void Fix();

 protected:
  void OnEnable() override;

 private:
  Handle<Canvas> canvas_;
  float originSizeDeltaX_ = 0;
  bool measured_ = false;
  float dpi_ = 96;
};

class FollowUI : public Component {
 public:
  Handle<RectTransform> uiNode;
  Handle<Camera> mainCamera;

  void Fix();

 protected:
  void OnEnable() override { Fix(); }

 private:
  bool warned_ = false;
};

}  // namespace hw
