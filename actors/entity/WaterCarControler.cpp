/*
 * Drives a truck that throws a counted load of buckets through its animator. Start picks one of
 * two tracks by hasStatic, and Update moves waterState along it until OpenDoor fills
 * residueBucketNum and starts the door clip. Once the door is open, Throw asks the animator for a
 * bucket; the clip's emit event brings OnEmitCB, which spawns it, counts it off and calls Throw
 * again. That loop ends when the count runs out or the father spits.
 */
#include "actors/entity/WaterCarControler.h"

#include <algorithm>
#include <cmath>

#include "actors/entity/BucketBullet.h"
#include "actors/father/FatherTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/factory/PrefabPool.h"
#include "run/level/IGameModeMgr.h"

namespace hw {

void WaterCarAnimationStatus::Awake() {
  KindAnimator::Awake();
  // A clip event with no int argument counts as 0, a back throw.
  RegisterHandler("OnEmit", [this](const std::any& arg) {
    const int* direct = std::any_cast<int>(&arg);
    onEmitEvent.Raise(direct ? *direct : 0);
  });
  SetLayer(waitLayerInfo);
}

void WaterCarAnimationStatus::Open() {
  SetTrigger("Open");
  Handle<WaterCarAnimationStatus> self = GetHandle<WaterCarAnimationStatus>();
  // The opened event follows the door clip's length, not a clip event.
  Invoke("OnOpened", openTime);
  if (!HasHandler("OnOpened"))
    RegisterHandler("OnOpened", [self] {
      if (WaterCarAnimationStatus* s = self.Get()) s->onOpenedEvent.Raise();
    });
}

void WaterCarAnimationStatus::Run() {
  SetTrigger("Run");
  SetLayer(moveLayerInfo);
}

void WaterCarAnimationStatus::Stop() {
  SetTrigger("Stop");
  SetLayer(waitLayerInfo);
}

void WaterCarControler::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<WaterCarAnimationStatus>("WaterCarAnimationStatus")
      .Field("animator", &WaterCarAnimationStatus::animator)
      .Field("openTime", &WaterCarAnimationStatus::openTime)
      .Field("moveLayerInfo", &WaterCarAnimationStatus::moveLayerInfo)
      .Field("waitLayerInfo", &WaterCarAnimationStatus::waitLayerInfo);
  AddFields(registry.Register<WaterCarControler>("WaterCarControler"))
      .Field("animationStatus", &WaterCarControler::animationStatus)
      .Field("bucketPrefab", &WaterCarControler::bucketPrefab)
      .Field("skeletonBucketNode", &WaterCarControler::skeletonBucketNode)
      .Field("dropBucketFrontRate", &WaterCarControler::dropBucketFrontRate)
      .Field("dropBucketNum", &WaterCarControler::dropBucketNum)
      .Field("forwardShowMiniRange", &WaterCarControler::forwardShowMiniRange)
      .Field("forwardToHideRange", &WaterCarControler::forwardToHideRange)
      .Field("forwardOpenedDoorSpeedAddtion", &WaterCarControler::forwardOpenedDoorSpeedAddtion)
      .Field("leftOpenSafeDistance", &WaterCarControler::leftOpenSafeDistance);
}

void WaterCarControler::Awake() {
  CommonCar::Awake();
  WaterCarAnimationStatus* status = animationStatus.Get();
  if (!status) {
    log::Warn("[WaterCarControler]: \"", gameObject().name(), "\" has no animationStatus");
    return;
  }
  events_ += status->onEmitEvent.Subscribe([this](int direct) { OnEmitCB(direct); });
  events_ += status->onOpenedEvent.Subscribe([this] { OnOpenedDoorCB(); });
}

// Takes the screen edge as half a screen ahead of the father: truck at 30, father at 12 and half
// width 10 give 8. The result is negative once the truck is inside the edge.
float WaterCarControler::border() const { return transform().position().x - fatherX() - halfScreenWidth(); }

void WaterCarControler::Start() {
  CommonCar::Start();
  residueBucketNum = 0;
  Random& random = engine().random();
  const float w = halfScreenWidth();
  if (hasStatic()) {
    SetSpeed(0);
    waterState = WaterCarState::Wait;
    // The father must get past the truck first: parked at 40, with 15 configured and a half width
    // of 10, it waits for him to reach a point between 50 and 55. min and max keep the range in
    // order whichever is larger.
    idleToOpenFatherTargetX =
        transform().position().x + random.Range(std::min(leftOpenSafeDistance, w), std::max(leftOpenSafeDistance, w));
    return;
  }
  waterState = WaterCarState::ForwardShow;
  Vec3 s = transform().localScale();
  s.x = std::fabs(s.x);
  transform().SetLocalScale(s);
  if (WaterCarAnimationStatus* status = animationStatus.Get()) status->Run();
  // The field itself is replaced by the draw: a configured 4 becomes a value from 2.5 to 4, and
  // 2.5 stays as it is.
  forwardShowMiniRange = random.Range(std::min(forwardShowMiniRange, 2.5f), std::max(forwardShowMiniRange, 2.5f));
  SetSpeed(1);
}

void WaterCarControler::Update() {
  CommonCar::Update();
  // The base step may leave the truck inactive, and then its state must not advance.
  if (!gameObject().activeInHierarchy()) return;
  const float b = border();
  switch (waterState) {
    case WaterCarState::Wait:
      if (fatherX() >= idleToOpenFatherTargetX && fatherAction() == FatherActionEnum::Run) {
        OpenDoor();
        waterState = WaterCarState::Shot;
      }
      break;
    case WaterCarState::ForwardShow:
      // At a speed of 1 the truck lets a faster father gain on it until the border shrinks to the
      // drawn range; if it grows to forwardToHideRange instead, the truck is removed unopened.
      if (b <= forwardShowMiniRange) {
        waterState = WaterCarState::Forward;
        OpenDoor();
      } else if (b >= forwardToHideRange) {
        DestroyNow();
      }
      break;
    case WaterCarState::Forward: {
      // Keeps the truck pulling ahead: with an addition of 3, a father at 8 gives 11, or 12 once
      // empty, and a standing one gives 6 from the floor of 3.
      float speed = std::max(3.0f, fatherSpeed()) + forwardOpenedDoorSpeedAddtion;
      if (residueBucketNum == 0) speed += 1;
      SetSpeed(speed);
      const bool sprint = gameModeMgr && gameModeMgr->GetCurrencyGameMode() == GameModeEnum::Sprint;
      if ((b >= forwardToHideRange && residueBucketNum == 0) || sprint) {
        // Leaving Forward first keeps a further Update from calling DestroyNow again.
        waterState = WaterCarState::Destory;
        DestroyNow();
      }
      break;
    }
    default:
      break;
  }
}

void WaterCarControler::OpenDoor() {
  residueBucketNum = dropBucketNum;
  if (WaterCarAnimationStatus* status = animationStatus.Get()) {
    status->Open();
    status->SetDropBucket(true);
  }
}

void WaterCarControler::OnOpenedDoorCB() {
  if (waterState == WaterCarState::Shot || waterState == WaterCarState::Forward) Throw();
}

void WaterCarControler::Throw() {
  WaterCarAnimationStatus* status = animationStatus.Get();
  if (fatherAction() == FatherActionEnum::Spit) {
    residueBucketNum = 0;
    if (status) status->SetDropBucket(false);
    return;
  }
  if (residueBucketNum > 0) {
    if (status) {
      status->SetDropBucket(true);
      status->SetBucketDirect(engine().random().Range(0.0f, 1.0f) > dropBucketFrontRate);
    }
    return;
  }
  if (status) status->SetDropBucket(false);
}

void WaterCarControler::OnEmitCB(int bucketDirect) {
  if (carState == CarState::KickOff) return;
  // Counted even when no bucket can be made, so a missing prefab still uses up the load and the
  // truck can leave.
  --residueBucketNum;
  PrefabPool* factory = prefabPool.Get();
  GameObject* bucket = factory && !bucketPrefab.empty() ? factory->InstantiateByPrefab(bucketPrefab) : nullptr;
  if (!bucket) {
    log::Warn("[WaterCarControler]: no bucket made from \"", bucketPrefab, "\"");
  } else {
    GameObject* node = skeletonBucketNode.Get();
    bucket->transform().SetPosition(node ? node->transform().position() : transform().position());
    Vec3 s = bucket->transform().localScale();
    // fabs drops the sign the bucket came with, so only the truck's direction decides the
    // mirroring.
    s.x = std::fabs(s.x) * (moveDirect() == DirectEnum::Right ? -1.0f : 1.0f);
    bucket->transform().SetLocalScale(s);
    if (auto* b = bucket->GetComponent<BucketBullet>()) b->hasFront = bucketDirect > 0;
  }
  Throw();
}

}  // namespace hw
