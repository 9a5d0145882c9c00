/*
 * Rebuilds the combo number from digit templates and plays its pulse with delayed calls and scale
 * tweens. A refresh first clears the old digits and stops the old pulse, then places the new
 * digits, and only then starts new animations. The delayed calls add their tweens to tweens_ when
 * they fire, so one cancel reaches both kinds.
 */
#include "run/hud/ComboUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace hw {

namespace {
// Growth must end before the way back starts, or two tweens would scale one object at once. The
// label grows until 0.08 and returns from 0.1; the digits grow from 0.05 to 0.13 and return from
// 0.15.
constexpr float kPulseSeconds = 0.08f;
constexpr float kTextBackAfter = 0.1f;
constexpr float kDigitsUpAfter = 0.05f;
constexpr float kDigitsBackAfter = 0.15f;
constexpr float kDigitsUpScale = 2.5f;
constexpr float kTextRestScale = 0.5f;
}  // namespace

// The index is not checked: digit must be 0 to 9. showComboNum keeps to this, as its text comes
// from a number that is not negative.
const std::string& ComboUI::DigitTemplate(int digit) const {
  const std::string* nums[] = {&num0, &num1, &num2, &num3, &num4, &num5, &num6, &num7, &num8, &num9};
  return *nums[digit];
}

void ComboUI::ScaleTo(Handle<GameObject>& target, float scale, float z, float duration) {
  GameObject* g = target.Get();
  if (!g) return;
  // Kept so that cancleAllAnimationHandler can kill it.
  tweens_.push_back(Tweens::Scale(g->transform(), Vec3{scale, scale, z}, duration));
}

void ComboUI::cancleAllAnimationHandler() {
  // Delays are killed first so that none can start another tween, and the scales are reset last,
  // once no tween can write over them.
  for (auto* h : {&comboTextHandler, &numContainerHandler, &numContainerRecoverHandler}) {
    if (*h) (*h)->Kill();
    h->reset();
  }
  for (auto& t : tweens_)
    if (t) t->Kill();
  tweens_.clear();
  // Cut mid-pulse, the label and the digits go back to their rest scales.
  if (GameObject* text = comboText.Get()) text->transform().SetLocalScale({kTextRestScale, kTextRestScale, 1});
  if (GameObject* digits = numContainer.Get()) digits->transform().SetLocalScale({1, 1, 1});
}

void ComboUI::clearPos(std::vector<Handle<GameObject>>& anchors) {
  for (auto& anchor : anchors) {
    GameObject* a = anchor.Get();
    if (!a) continue;
    Transform& t = a->transform();
    // Counting down keeps the remaining indices valid while children leave the list.
    for (int i = t.childCount() - 1; i >= 0; --i) a->engine().DestroyImmediate(&t.GetChild(i)->gameObject());
  }
}

void ComboUI::clearAllPos() {
  clearPos(pos1);
  clearPos(pos2);
  clearPos(pos3);
  shown_.clear();
}

void ComboUI::showComboNum(const std::string& digits) {
  // The digit count picks the anchor set; refreshCombo's limit of 999 keeps it to three.
  std::vector<Handle<GameObject>>* anchors = digits.size() == 1 ? &pos1 : digits.size() == 2 ? &pos2 : &pos3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A missing anchor costs only its own digit; shown_ below still records the whole number.
    if (i >= anchors->size() || !(*anchors)[i]) {
      log::Warn("[ComboUI].[showComboNum]: no anchor ", i, " for ", digits.size(), " digits");
      continue;
    }
    const std::string& prefab = DigitTemplate(digits[i] - '0');
    GameObject* digit = prefab.empty() ? nullptr : engine().Instantiate(prefab);
    if (!digit) continue;
    digit->transform().SetParent(&(*anchors)[i].Get()->transform(), false);
    digit->transform().SetLocalPosition({0, 0, 0});
    digit->SetActive(true);
  }
  shown_ = digits;
}

void ComboUI::refreshCombo(int number, bool isStart) {
  // For example, 1250 is drawn as 999, and -3 as 0 by the lower limit further down.
  number = std::min(number, kMaxShown);
  clearAllPos();
  cancleAllAnimationHandler();
  showComboNum(std::to_string(std::max(number, 0)));
  if (number <= 0 || isStart) return;
  ScaleTo(comboText, 1, 1, kPulseSeconds);
  // These callbacks capture this, so OnDestroy must kill them before the component goes.
  comboTextHandler =
      Tweens::DelayedCall(engine(), kTextBackAfter, [this] { ScaleTo(comboText, kTextRestScale, 1, kPulseSeconds); });
  numContainerHandler = Tweens::DelayedCall(engine(), kDigitsUpAfter,
                                            [this] { ScaleTo(numContainer, kDigitsUpScale, 1, kPulseSeconds); });
  numContainerRecoverHandler =
      Tweens::DelayedCall(engine(), kDigitsBackAfter, [this] { ScaleTo(numContainer, 1, 1, kPulseSeconds); });
}

std::string ComboUI::ShownDigits() const { return shown_; }

}  // namespace hw
