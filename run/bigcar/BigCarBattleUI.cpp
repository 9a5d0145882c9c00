/*
 * Drives the fight bar from a battle held by handle. SetBattle subscribes to start and finish; the
 * start shows the bar and begins listening for kicks, and the finish stops that and hides it. Fill
 * and marker are polled from the battle's counters at each update, so a kick event just fires the
 * animation.
 */
#include "run/bigcar/BigCarBattleUI.h"

#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "run/bigcar/IBigCarBattleProgress.h"

namespace hw {
namespace {

// Tick counts are integers: divide as reals, 0 for a total of 0 or less.
float Share(float part, float total) { return total > 0 ? part / total : 0; }

}  // namespace

void BigCarBattleUI::InitDP(Container& container) {
  SetBattle(HandleOf(container.TryResolve<IBigCarBattleProgress>()));
}

void BigCarBattleUI::SetBattle(Handle<IBigCarBattleProgress> battle) {
  battle_ = std::move(battle);
  // The old connections are dropped before the null check, so an empty handle detaches the bar
  // from its former battle.
  start_.Disconnect();
  finish_.Disconnect();
  kick_.Disconnect();
  IBigCarBattleProgress* b = battle_.Get();
  if (!b) return;
  start_ = b->SubscribeFightStart([this] { OnStartFight(); });
  finish_ = b->FightFinishEvent().Subscribe([this](bool won) { OnFinish(won); });
}

void BigCarBattleUI::OnStartFight() {
  Show(false);
  if (IBigCarBattleProgress* b = battle_.Get()) kick_ = b->KickCarEvent().Subscribe([this] { OnKickCB(); });
  Refresh();
}

void BigCarBattleUI::OnFinish(bool) {
  kick_.Disconnect();
  Hide(false);
}

void BigCarBattleUI::OnKickCB() {
  if (Animator* a = sliderAnimator.Get()) a->SetTrigger(kHitTrigger);
}

void BigCarBattleUI::Refresh() {
  const IBigCarBattleProgress* b = battle_.Get();
  if (!b) return;
  if (Slider* s = slider.Get())
    s->SetValue(Share(static_cast<float>(b->CurTickCount()), static_cast<float>(b->TotalTickCount())));
  if (RectTransform* node = predictionProgressNode.Get()) {
    float t = Share(b->UseTime(), b->TotalTime());
    // With ends at x -200 and 200, a use time of 15 out of 60 gives t = 0.25 and places the marker
    // at -100.
    node->anchoredPosition = vernierLeftPos + (vernierRightPos - vernierLeftPos) * t;
  }
}

}  // namespace hw
