/*
 * Registers named handlers that turn a script's call and its loosely typed argument into calls on
 * the linked tip; without a tip they do nothing.
 */
#include "actors/father/FatherTipControlGuideUtil.h"

#include "actors/father/FatherTipControl.h"

namespace hw {

namespace {
// Takes a float or an int; other types give 0, which shows the tip at full size at once.
float DurationOf(const std::any& arg) {
  if (auto* f = std::any_cast<float>(&arg)) return *f;
  if (auto* i = std::any_cast<int>(&arg)) return static_cast<float>(*i);
  return 0;
}
}  // namespace

FatherTipControlGuideUtil::FatherTipControlGuideUtil() {
  RegisterHandler("ShowFake", [this](const std::any& arg) { ShowFake(DurationOf(arg)); });
  RegisterHandler("Show", [this](const std::any& arg) { Show(DurationOf(arg)); });
  RegisterHandler("Exigence", [this] { Exigence(); });
}

void FatherTipControlGuideUtil::ShowFake(float duration) {
  if (FatherTipControl* t = tip.Get()) t->Show(true, duration);
}

void FatherTipControlGuideUtil::Show(float duration) {
  if (FatherTipControl* t = tip.Get()) t->Show(false, duration);
}

void FatherTipControlGuideUtil::Exigence() {
  if (FatherTipControl* t = tip.Get()) {
    // Show must come first because it resets the state to calm.
    t->Show(false, 0);
    t->Exigence();
  }
}

}  // namespace hw
