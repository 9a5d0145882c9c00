#pragma once
// Passes the level through its end director a moment after the living father walks in.
// Every entry arms a timer; the director passes the level only once.
#include <memory>

#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class EndLevelDirector;
class ITimerMgr;

class DelayPassLevelTrigger : public Component, public ITrigger {
 public:
  // Editor values.
  float delayTime = 0.5f;
  Handle<EndLevelDirector> endLevelDirector;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::DELAY_PASS_LEVEL; }

  void InitDP(Container& container) override;
  // The timer facade's manager when absent.
  void SetTimerMgr(std::shared_ptr<ITimerMgr> timerMgr) { timerMgr_ = std::move(timerMgr); }
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  std::shared_ptr<ITimerMgr> timerMgr_;
};

}  // namespace hw
