/*
 * Flies a ghost back and forth in the camera's space until it may come down to the road. Start
 * puts it at a screen edge, and Update moves it sideways while a tween moves it vertically. When
 * the tween ends, SetJumpState picks the next height, or Land runs if dropFlag was set. An edge
 * cuts the tween short, turns the ghost and starts a new one. Landing ends this flight and hands
 * the motion to the base class.
 */
#include "actors/entity/Ghost.h"

#include <algorithm>

#include "actors/father/FatherTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraType.h"
#include "run/event/GameEventMgr.h"

namespace hw {

void GhostAnimation::Awake() {
  KindAnimator::Awake();
  RegisterHandler("Fly", [this] { FlyLayer(); });
}

void GhostAnimation::Appear() {
  SetTrigger("AppearTrigger");
  SetLayer(runLayer);
  hasShow = true;
}

// Clearing hasShow also shuts out bombs again, since Ghost::CanDestory lets them through only
// after Appear.
void GhostAnimation::FlyLayer() {
  SetLayer(flyLayer);
  hasShow = false;
}

void Ghost::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<GhostAnimation>("GhostAnimation")
      .Field("animator", &GhostAnimation::animator)
      .Field("flyLayer", &GhostAnimation::flyLayer)
      .Field("runLayer", &GhostAnimation::runLayer);
  AddFields(registry.Register<Ghost>("Ghost"))
      .Field("heightLimit", &Ghost::heightLimit)
      .Field("moveSpeed", &Ghost::moveSpeed)
      .Field("forbidRange", &Ghost::forbidRange)
      .Field("baseCycleTime", &Ghost::baseCycleTime)
      .Field("cycleScaleRange", &Ghost::cycleScaleRange)
      .Field("dropGroundHeight", &Ghost::dropGroundHeight)
      .Field("dropRate", &Ghost::dropRate)
      .Field("animator", &Ghost::animator);
}

Transform* Ghost::CameraTransform() const {
  const CameraControl* camera = kindCollaborators().camCtl.Get();
  return camera ? camera->GetCameraTransform(CameraType::FollowFatherCam) : nullptr;
}

void Ghost::Start() {
  CommonCar::Start();
  if (!animator.Get()) log::Warn("[Ghost]: \"", gameObject().name(), "\" has no animator");
  const float w = halfScreenWidth();
  moveLimit = {kEdgeMargin - w, w - kEdgeMargin};
  rightRange = {forbidRange, w - kEdgeMargin - 2};
  leftRange = {kEdgeMargin - w + 2, -forbidRange};
  // Read before the object is put under the camera, because keeping its world placement may change
  // the local scale that holds the direction.
  const bool left = moveDirect() == DirectEnum::Left;
  if (Transform* camera = CameraTransform()) transform().SetParent(camera, true);
  Random& random = engine().random();
  const float lo = std::min(heightLimit.x, heightLimit.y), hi = std::max(heightLimit.x, heightLimit.y);
  Vec3 p = transform().localPosition();
  p.x = left ? moveLimit.y : moveLimit.x;
  p.y = random.Range(lo, hi);
  transform().SetLocalPosition(p);
  Vec3 s = transform().localScale();
  s.x = left ? -1.0f : 1.0f;
  transform().SetLocalScale(s);
  SetJumpState(false);
  const float scale =
      random.Range(std::min(cycleScaleRange.x, cycleScaleRange.y), std::max(cycleScaleRange.x, cycleScaleRange.y));
  // A random scale of 0.2 with a moveSpeed of 4 gives 4.8.
  curMoveSpeed = (scale + 1) * moveSpeed;
  flyFlag = true;
}

void Ghost::Update() {
  CommonCar::Update();
  if (!flyFlag || !gameObject().activeInHierarchy()) return;
  Vec3 p = transform().localPosition();
  p.x += Direction() * curMoveSpeed * engine().time().deltaTime();
  transform().SetLocalPosition(p);
  const bool right = moveDirect() == DirectEnum::Right;
  // Each edge counts only while the ghost heads for it, so one that is still outside just after
  // turning does not turn again.
  if ((right && p.x > moveLimit.y) || (!right && p.x < moveLimit.x)) {
    // Without this the old vertical tween would run beside the new one, and its completion would
    // start yet another.
    KillTweens();
    Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().SetLocalScale(s);
    SetJumpState(true);
  }
}

// The landing limit comes first and binds even after a turn at the edge: with the camera at 40, a
// prediction of 3 and a limit of 42, 43 is refused. A turn then skips the remaining tests;
// otherwise the ghost must be in the upper half and come down within one of the side ranges.
bool Ghost::DropAllowed(bool hasHitWall, float y, float predictedLocalX) const {
  const GameEventMgr* events = kindCollaborators().eventMgr.Get();
  if (events && events->forbidCarPosX) {
    // The limit is a world x; the prediction is local to the camera.
    const Transform* camera = CameraTransform();
    const float worldX = (camera ? camera->position().x : 0) + predictedLocalX;
    if (!(*events->forbidCarPosX > worldX)) return false;
  }
  if (hasHitWall) return true;
  const float m = (heightLimit.x + heightLimit.y) / 2;
  auto inside = [predictedLocalX](Vec2 r) { return predictedLocalX > r.x && predictedLocalX < r.y; };
  return y > m && (inside(rightRange) || inside(leftRange));
}

void Ghost::SetJumpState(bool hasHitWall) {
  GhostAnimation* anim = animator.Get();
  if (anim) anim->FlyLayer();
  dropFlag = false;
  Random& random = engine().random();
  const float y = transform().localPosition().y;
  const float m = (heightLimit.x + heightLimit.y) / 2;
  const float h = (heightLimit.y - heightLimit.x) / 2;
  // Swaps between halves: with limits 2 and 6, a ghost at 5 goes to somewhere from 2 to 4, and one
  // at 3 to somewhere from 5 to 6.
  float target = y > m ? random.Range(heightLimit.x, m) : random.Range(std::min(y + h, heightLimit.y), heightLimit.y);
  float duration = baseCycleTime * random.Range(cycleScaleRange.x + 1, cycleScaleRange.y + 1);
  if (fatherAction() != FatherActionEnum::Spit) {
    const float predicted = transform().localPosition().x + Direction() * duration * curMoveSpeed;
    if (DropAllowed(hasHitWall, y, predicted) && random.Range(0.0f, 1.0f) <= dropRate) {
      dropFlag = true;
      const Transform* parent = transform().parent();
      // The tween works in local height while the ground height is a world value, so it is
      // converted under the camera.
      target = parent ? parent->InverseTransformPoint({0, dropGroundHeight, 0}).y : dropGroundHeight;
      duration *= random.Range(0.5f, 0.8f);
      Handle<GhostAnimation> weak = animator;
      // Bound to the game object so that KillTweens cancels it together with the drop; otherwise
      // the ghost could appear in mid-flight.
      Tweens::DelayedCall(engine(), std::max(0.0f, duration - kAppearBeforeLanding), [weak] {
        if (GhostAnimation* a = weak.Get()) a->Appear();
      })->SetTarget(gameObject().GetHandle());
    }
  }
  // The handle ends the chain of tweens if the ghost is gone when one completes.
  Handle<Ghost> self = GetHandle<Ghost>();
  Tweens::LocalMoveY(transform(), target, duration)->SetEase(Ease::InOutQuad).OnComplete([self] {
    Ghost* ghost = self.Get();
    if (!ghost) return;
    if (ghost->dropFlag)
      ghost->Land();
    else
      ghost->SetJumpState(false);
  });
}

void Ghost::Land() {
  flyFlag = false;
  transform().SetParent(nullptr, true);
  // SetSpeed expects a base speed, so the wanted speed goes through the inverse rule. With
  // curMoveSpeed 4, addition 1 and a moving father, 7 becomes 5.5, which drives a right-facing
  // ghost at 7 again.
  SetSpeed(fetchCarBaseSpeedBySpeed(curMoveSpeed + 3, levelSpeedAddition(), kFatherOriginSpeed, fatherSpeed(),
                                    DirectEnum::Right));
}

// Without an animator a bomb has no effect; kicks follow the base rule even in flight.
bool Ghost::CanDestory(bool hasBoom) {
  const GhostAnimation* anim = animator.Get();
  if (hasBoom && !(anim && anim->hasShow)) return false;
  return CommonCar::CanDestory(hasBoom);
}

void Ghost::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  // The base returns silently on a repeated hit, so this check keeps the hit animation from
  // starting again.
  if (carState == CarState::KickOff) return;
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (hasDeathAnim)
    if (GhostAnimation* anim = animator.Get()) anim->Hit();
}

}  // namespace hw
