#pragma once
// The big-car fight bar: shown while a fight runs, it fills with the child's kicks, pulses
// ("HitTrigger") at each kick, and a marker rides between the bar's two ends with the clock.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class Animator;
class IBigCarBattleProgress;
class RectTransform;
class Slider;

class BigCarBattleUI : public BaseUI {
 public:
  static constexpr const char* kHitTrigger = "HitTrigger";

  Handle<Slider> slider;
  // The marker's anchored positions at the bar's left and right ends.
  Vec2 vernierLeftPos{};
  Vec2 vernierRightPos{};
  Handle<Animator> sliderAnimator;
  Handle<RectTransform> predictionProgressNode;

  void InitDP(Container& container) override;
  void SetBattle(Handle<IBigCarBattleProgress> battle);

  void OnStartFight();
  void OnFinish(bool victory);
  void OnKickCB();
  // The bar and the marker from the battle's counters.
  void Refresh();

 protected:
  void Update() override { Refresh(); }

 private:
  Handle<IBigCarBattleProgress> battle_;
  ScopedConnection start_;
  ScopedConnection finish_;
  ScopedConnection kick_;
};

}  // namespace hw
