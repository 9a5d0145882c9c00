/*
 * Keeps this trigger registered with the listeners inside its box and runs the scene's handlers
 * when one of them calls Trigger. Registration follows both the enter and exit callbacks and the
 * component's own enabling and disabling.
 */
#include "run/trigger/CommonPlayerInteractTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "run/trigger/TriggerUtil.h"

namespace hw {

namespace {
IPlayerInteractTriggerListener* ListenerOf(const Collider2D& collider) {
  return collider.gameObject().GetComponent<IPlayerInteractTriggerListener>();
}
}  // namespace

BoxCollider2D* CommonPlayerInteractTrigger::Box() {
  if (BoxCollider2D* box = boxCollider.Get()) return box;
  return gameObject().GetComponent<BoxCollider2D>();
}

// Looks the listeners up by position, so those already standing in the box are reached without an
// enter or exit callback. A box offset by (0, 0.5) on an object at (3, 1) is searched around (3,
// 1.5).
void CommonPlayerInteractTrigger::UpdateOverlapping(bool add) {
  BoxCollider2D* box = Box();
  if (!box) return;
  Vec3 position = transform().position();
  Vec2 center{box->offset.x + position.x, box->offset.y + position.y};
  for (Collider2D* collider : Physics2D::OverlapBoxAll(engine(), center, box->size, layerMask)) {
    IPlayerInteractTriggerListener* listener = ListenerOf(*collider);
    if (!listener) continue;
    if (add)
      listener->RegisterPlayerInteractTrigger(GetHandle<IPlayerInteractTrigger>());
    else
      listener->UnregisterPlayerInteractTrigger(this);
  }
}

void CommonPlayerInteractTrigger::OnEnable() { UpdateOverlapping(true); }

void CommonPlayerInteractTrigger::OnDisable() { UpdateOverlapping(false); }

void CommonPlayerInteractTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (IPlayerInteractTriggerListener* listener = ListenerOf(other))
    listener->RegisterPlayerInteractTrigger(GetHandle<IPlayerInteractTrigger>());
}

void CommonPlayerInteractTrigger::OnTriggerExit2D(Collider2D& other) {
  if (IPlayerInteractTriggerListener* listener = ListenerOf(other)) listener->UnregisterPlayerInteractTrigger(this);
}

bool CommonPlayerInteractTrigger::Trigger(IPlayerInteractTriggerListener& listener) {
  // Cleared first so that an earlier action cannot count for this one; handlers must raise it
  // before they return.
  count = 0;
  onTriggerHandle.Raise();
  TriggerUtil::SendSceneEvent(onTriggerHandleTargets, onTriggerHandleMessages);
  if (count < 1) return false;
  // Reached only after a handler acted, so a fruitless try leaves the trigger registered.
  if (hasOneOff) listener.UnregisterPlayerInteractTrigger(this);
  return true;
}

}  // namespace hw
