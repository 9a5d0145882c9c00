/*
 * Moves a released pick-up item frame by frame. Until drop() sets isDrop, Step returns at once.
 * After that each step chooses again between flying to the child and falling, so an item changes
 * course midway when the buff starts or ends.
 */
#include "run/coin/DroppedItem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/buff/BuffManager.h"
#include "run/event/IFatherGameControl.h"

namespace hw {

namespace {
constexpr float kSuctionRate = 5;
constexpr float kNearGap = 3;
constexpr float kNearStep = 10;
constexpr const char* kChildTag = "Player";
}  // namespace

void DroppedItem::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<IFatherGameControl>()), HandleOf(container.TryResolve<BuffManager>()));
}

void DroppedItem::SetCollaborators(Handle<IFatherGameControl> father, Handle<BuffManager> buffs) {
  father_ = std::move(father);
  buffs_ = std::move(buffs);
}

void DroppedItem::drop() {
  isDrop = true;
  // Unparented, so the aeroplane's further movement no longer carries the item along.
  transform().SetParent(nullptr, true);
}

void DroppedItem::Update() { Step(engine().time().deltaTime()); }

void DroppedItem::Step(float dt) {
  if (!isDrop) return;
  BuffManager* buffs = buffs_.Get();
  IFatherGameControl* father = father_.Get();
  if (buffs && buffs->hasBuff(BuffEffectType::SuckPlaneItem) && father && father->IsAlive() && Child())
    flyToSon(dt);
  else
    dropToGround(dt);
}

Transform* DroppedItem::Child() {
  if (!child_)
    if (GameObject* child = engine().FindWithTag(kChildTag)) child_ = child->GetHandle();
  GameObject* child = child_.Get();
  return child ? &child->transform() : nullptr;
}

void DroppedItem::flyToSon(float dt) {
  Vec3 p = transform().position();
  // Step calls this only after Child() gave a transform, so the result is used unchecked.
  Vec3 c = Child()->position();
  float gap = c.x - p.x;
  // Sideways speed shrinks with the gap, so within 3 units a fixed step takes over: gap 4 moves 4
  // * 5 = 20 units a second, gap 2 moves 10 * 5 = 50.
  float sx = std::fabs(gap) > kNearGap ? gap : (gap >= 0 ? kNearStep : -kNearStep);
  float sy = c.y - p.y;
  transform().SetPosition({p.x + sx * dt * kSuctionRate, p.y + sy * dt * kSuctionRate, p.z});
}

void DroppedItem::dropToGround(float dt) {
  Vec3 p = transform().position();
  // Tested before moving, so an item that sinks below the road is destroyed on the next step.
  if (p.y <= kGroundY) {
    engine().Destroy(&gameObject());
    return;
  }
  transform().SetPosition({p.x, p.y - dropSpeed * dt, p.z});
}

}  // namespace hw
