/*
 * Flies the aeroplane along x and releases its item near the father. Awake resets the drop target,
 * Start fixes the final speed and drop distance, and each Step moves the plane and compares its
 * lead over the father with that distance. Direction and speed must therefore be set before Start.
 */
#include "run/event/Plane.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "run/coin/DroppedItem.h"
#include "run/event/IFatherGameControl.h"
#include "run/world/GameWorld.h"

namespace hw {

namespace {
constexpr float kSpeedPerLevel = 0.5f;
constexpr float kLeftwardFactor = 0.3f;

// Depth-first search below t, not of t itself; the first item in child order is returned.
DroppedItem* FindItem(Transform& t) {
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* child = t.GetChild(i);
    if (auto* item = child->gameObject().GetComponent<DroppedItem>()) return item;
    if (DroppedItem* deeper = FindItem(*child)) return deeper;
  }
  return nullptr;
}
}  // namespace

void Plane::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<IFatherGameControl>()));
}

void Plane::SetCollaborators(Handle<GameWorld> game, Handle<IFatherGameControl> dad) {
  game_ = std::move(game);
  dad_ = std::move(dad);
}

void Plane::Awake() {
  if (auto* skeleton = GetComponent<SkeletonAnimation>()) skeleton_ = skeleton->GetHandle<SkeletonAnimation>();
  createdTime = static_cast<float>(engine().time().time());
  dropTarget = kNoDropTarget;
}

// Call it after Awake, which would wipe the target, and before Start, which would otherwise have
// drawn a random distance.
void Plane::SetDropInfrontDadDistance(float distance) {
  dropTarget = distance;
  dropInfrontDadDistance = distance;
}

void Plane::Start() {
  started_ = true;
  engine().Destroy(&gameObject(), kLifetime);
  int level = 0;
  if (GameWorld* game = game_.Get()) level = game->speedLevel();
  // At speed level 3 the default 5 becomes 6.5; flying left, that is cut to 1.95.
  speed += kSpeedPerLevel * static_cast<float>(level);
  if (dire < 0) speed *= kLeftwardFactor;
  if (dropTarget != kNoDropTarget) {
    dropInfrontDadDistance = dropTarget;
    dropTarget = kNoDropTarget;
  } else {
    // A negative draw puts the drop point at a smaller x than the father's.
    dropInfrontDadDistance = random_.Range(kDropInfrontDadMin, kDropInfrontDadMax);
  }
  if (SkeletonAnimation* skeleton = skeleton_.Get())
    complete_ = skeleton->animationState().Complete.Subscribe([this](const TrackEntry& entry) {
      // Only the end of Put leads on to PutOut, so PutOut's own completion does not restart it.
      if (entry.name() != "Put") return;
      if (SkeletonAnimation* s = skeleton_.Get()) s->animationState().SetAnimation(0, "PutOut", false);
    });
}

void Plane::Update() { Step(engine().time().deltaTime()); }

void Plane::Step(float dt) {
  Vec3 p = transform().position();
  p.x += static_cast<float>(dire) * speed * dt;
  transform().SetPosition(p);
  if (!hasItem) return;
  IFatherGameControl* dad = dad_.Get();
  if (!dad) return;
  // With the father at x 10 and a distance of 4, the drop happens while the plane is between 13.8
  // and 14.2. A window is used because movement in frame steps seldom lands on the exact point.
  float m = p.x - dad->PositionX() - dropInfrontDadDistance;
  if (m > -kDropWindow && m < kDropWindow) {
    log::Debug("[TT] dropX-", m, " dropInfrontDadDistance-", dropInfrontDadDistance);
    Drop();
  }
}

void Plane::Drop() {
  DroppedItem* item = FindItem(transform());
  // Without an item hasItem stays true, so later steps inside the window search again.
  if (!item) return;
  if (SkeletonAnimation* skeleton = skeleton_.Get()) skeleton->animationState().SetAnimation(0, "Put", false);
  // Cleared so that the remaining frames inside the window do not drop a second time.
  hasItem = false;
  item->drop();
}

}  // namespace hw
