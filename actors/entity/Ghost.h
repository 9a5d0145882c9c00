#pragma once
// The ghost: flies across the screen in the follow camera's space, hopping up and down and
// turning at the screen edges; on some hops it drops to the road, shows itself 1.5 s before
// landing and from then on moves like any entity.
#include <memory>

#include "actors/entity/CommonCar.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class Transform;

class GhostAnimation : public KindAnimator {
 public:
  SortingLayerInfo flyLayer{"Effect", 0};
  SortingLayerInfo runLayer{"Car", 0};
  // The ghost has appeared on the road (a bomb can take it).
  bool hasShow = false;

  void Appear();
  void Hit() { SetTrigger("HitTrigger"); }
  void FlyLayer();

 protected:
  void Awake() override;
};

class Ghost : public CommonCar {
 public:
  static constexpr float kEdgeMargin = 0.8f;
  static constexpr float kAppearBeforeLanding = 1.5f;
  Vec2 heightLimit{2, 5};
  float moveSpeed = 2;
  float forbidRange = 2;
  float baseCycleTime = 2;
  Vec2 cycleScaleRange{0, 0.5f};
  float dropGroundHeight = 6;
  float dropRate = 0.9f;
  Handle<GhostAnimation> animator;
  bool flyFlag = false;
  bool dropFlag = false;
  float curMoveSpeed = 0;
  Vec2 rightRange{};
  Vec2 leftRange{};
  Vec2 moveLimit{};

  bool CanDestory(bool hasBoom) override;
  // Whether a hop ending at the predicted camera-local x may drop (the random draw aside).
  bool DropAllowed(bool hasHitWall, float y, float predictedLocalX) const;

  static void Register();

 protected:
  void Start() override;
  void Update() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;

 private:
  Transform* CameraTransform() const;
  void SetJumpState(bool hasHitWall);
  void Land();
  float Direction() const { return static_cast<float>(moveDirect()); }
};

}  // namespace hw
