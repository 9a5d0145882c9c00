#pragma once
// Covers the screen with dark panels around a rounded frame (the hole) and glides the frame
// from a full-screen centre onto its target. While gliding the frame blocks taps; once it
// lands, taps inside the hole reach the interface below.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace hw {

class Image;
class RectTransform;

class RectMask : public Component {
 public:
  static constexpr float kLandDistance = 0.1f;

  Handle<RectTransform> sceneSizeRT;
  Handle<Image> borderRadiusImage;
  Handle<RectTransform> topBackgroundImage, bottomBackgroundImage, leftBackGroundImage, rightBackGroundImage;
  Vec2 targetSizeDelta{};
  Vec2 targetPos{};
  float smooth = 1;
  bool hasInit = false;
  bool hasFinish = false;

  void Redirect(Vec2 pos, Vec2 sizeDelta, Vec2 anchoredPos, float smooth);
  void Restart(Vec2 pos, Vec2 sizeDelta, Vec2 anchoredPos, float smooth) {
    Redirect(pos, sizeDelta, anchoredPos, smooth);
  }
  RectTransform* frame() const { return brImageRectTransform.Get(); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void InitPlay();
  void FixBackgroundImage();
  void ResetMaskImageAnchoredPosition(RectTransform& frame);
  void SetFrameCatchesTaps(bool catches);

  Handle<RectTransform> brImageRectTransform;
};

}  // namespace hw
