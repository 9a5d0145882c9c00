#pragma once
// Draws the combo as digit images (numbers of 1000 or more as 999) under the anchors for
// one, two or three digits, with a short pulse of the label and the digits. A redraw
// cancels the pulse before it: its delays, its tweens, and the scales it changed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class Sequence;
class Tween;

class ComboUI : public Component {
 public:
  static constexpr int kMaxShown = 999;

  // Digit templates (template documents), 0 to 9.
  std::string num0, num1, num2, num3, num4, num5, num6, num7, num8, num9;
  // Anchor i holds digit i from the left, for numbers of one, two and three digits.
  std::vector<Handle<GameObject>> pos1, pos2, pos3;
  Handle<GameObject> comboText;
  Handle<GameObject> numContainer;

  std::shared_ptr<Sequence> comboTextHandler;
  std::shared_ptr<Sequence> numContainerHandler;
  std::shared_ptr<Sequence> numContainerRecoverHandler;

  void refreshCombo(int number, bool isStart);
  void cancleAllAnimationHandler();
  // The digits shown now, from the left ("" when none).
  std::string ShownDigits() const;

 protected:
  void OnDestroy() override { cancleAllAnimationHandler(); }

 private:
  void clearAllPos();
  static void clearPos(std::vector<Handle<GameObject>>& anchors);
  void showComboNum(const std::string& digits);
  const std::string& DigitTemplate(int digit) const;
  void ScaleTo(Handle<GameObject>& target, float scale, float z, float duration);

  std::vector<std::shared_ptr<Tween>> tweens_;
  std::string shown_;
};

}  // namespace hw
