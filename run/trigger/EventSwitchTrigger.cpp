/*
 * Copies this trigger's eventSwitch to the level's GameEventMgr when the father enters, while the
 * x limit is set or lifted earlier, in Awake. Both paths get the manager through EventMgr and do
 * nothing without one.
 */
#include "run/trigger/EventSwitchTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider2D.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IFatherGameControl.h"

namespace hw {

void EventSwitchTrigger::InitDP(Container& container) {
  if (auto mgr = container.TryResolve<GameEventMgr>()) eventMgr_ = Handle<GameEventMgr>(mgr);
}

// The found handle is kept, so the scene search is repeated only while the handle is empty.
GameEventMgr* EventSwitchTrigger::EventMgr() {
  // A level wired by hand has no binding: the generator of the level is then found by type.
  if (!eventMgr_)
    if (auto* mgr = engine().FindObjectOfType<GameEventMgr>(true)) eventMgr_ = mgr->GetHandle<GameEventMgr>();
  return eventMgr_.Get();
}

void EventSwitchTrigger::Awake() {
  GameEventMgr* mgr = EventMgr();
  if (!mgr) return;
  if (eventSwitch)
    mgr->forbidCarPosX.reset();
  else
    mgr->forbidCarPosX = transform().position().x;
}

void EventSwitchTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().GetComponent<IFatherGameControl>()) return;
  if (GameEventMgr* mgr = EventMgr()) mgr->eventSwitch = eventSwitch;
}

}  // namespace hw
