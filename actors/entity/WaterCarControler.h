#pragma once
// The water truck: parked, it opens its door when the running father comes near; moving, it
// drives ahead of him, opens beyond the right screen edge and leaves once it is empty. Each
// opening throws dropBucketNum buckets, front or back, that roll along the road.
#include <memory>
#include <string>

#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class GameObject;

class WaterCarAnimationStatus : public KindAnimator {
 public:
  float openTime = 1.333f;
  SortingLayerInfo moveLayerInfo{"Car", 0};
  SortingLayerInfo waitLayerInfo{"Block", 0};
  // Argument: greater than 0 for a front throw.
  Event<int> onEmitEvent;
  Event<> onOpenedEvent;

  void Open();
  void Run();
  // Public for scripted scenes: the "Stop" trigger and the waiting layer.
  void Stop();
  void SetDropBucket(bool value) { SetBool("DropBucket", value); }
  void SetBucketDirect(bool front) { SetBool("BucketDirect", front); }

 protected:
  void Awake() override;
};

enum class WaterCarState {
  None = 0,
  Wait = 1,
  Shot = 2,
  ForwardShow = 3,
  Forward = 4,
  ForwardHide = 5,
  ForwardShot = 6,
  Unload = 7,
  Destory = 8
};

class WaterCarControler : public CommonCar {
 public:
  Handle<WaterCarAnimationStatus> animationStatus;
  std::string bucketPrefab;
  Handle<GameObject> skeletonBucketNode;
  float dropBucketFrontRate = 0.5f;
  int dropBucketNum = 3;
  float forwardShowMiniRange = 2.5f;
  float forwardToHideRange = 5;
  float forwardOpenedDoorSpeedAddtion = 3;
  float leftOpenSafeDistance = 15;
  int residueBucketNum = 0;
  WaterCarState waterState = WaterCarState::None;
  float idleToOpenFatherTargetX = 0;

  // How far it is beyond the right screen edge.
  float border() const;

  static void Register();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OpenDoor();
  void OnOpenedDoorCB();
  void Throw();
  void OnEmitCB(int bucketDirect);
  ConnectionBag events_;
};

}  // namespace hw
