#pragma once
// Shows and hides a screen by sliding its rectangle a fixed distance along one axis.
#include <memory>

#include "engine/core/Math.h"
#include "foundation/ui/BaseUIAction.h"

namespace hw {

class Tween;

enum class MoveDirectEnum { Vertical = 0, Horizontal = 1 };

class UIActionByMove : public BaseUIAction {
 public:
  // Editor values.
  float moveDistance = -1;
  float moveDuration = 0.5f;
  bool initStatusIsShow = true;
  MoveDirectEnum moveDirect = MoveDirectEnum::Horizontal;

  Vec2 showStatusAnchoredPosition{};
  Vec2 hidStatusAnchoredPosition{};

  float GetShowTime() override { return moveDuration; }
  float GetHideTime() override { return moveDuration; }
  void Show(bool shutAnim) override;
  void Hide(bool shutAnim) override;

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void MoveTo(Vec2 target, bool shutAnim);
  std::shared_ptr<Tween> tween_;
};

}  // namespace hw
