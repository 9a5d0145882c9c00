#pragma once
// A trigger area that switches the event generator: when the father enters, the
// generator's switch becomes this trigger's. A switch-off trigger also marks its x as the
// point beyond which nothing may appear ahead of the father; a switch-on trigger lifts
// that limit. The last trigger created in a level wins.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameEventMgr;

class EventSwitchTrigger : public Component {
 public:
  // Editor value.
  bool eventSwitch = false;

  void InitDP(Container& container) override;
  void SetEventMgr(Handle<GameEventMgr> eventMgr) { eventMgr_ = std::move(eventMgr); }
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  // The creation hook: the whole scene is injected by now.
  void Awake() override;

 private:
  GameEventMgr* EventMgr();

  Handle<GameEventMgr> eventMgr_;
};

}  // namespace hw
