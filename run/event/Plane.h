#pragma once
// The aeroplane that crosses the screen with one pick-up hung under it and lets it fall at a
// drawn distance from the father. It cannot be kicked or hurt anybody.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "run/event/IPlaneFlight.h"

namespace hw {

class DroppedItem;
class GameWorld;
class IFatherGameControl;
class SkeletonAnimation;

class Plane : public Component, public IPlaneFlight {
 public:
  static constexpr float kDropInfrontDadMin = -10;
  static constexpr float kDropInfrontDadMax = 15;
  static constexpr float kNoDropTarget = 1000;
  static constexpr float kLifetime = 20;
  static constexpr float kDropWindow = 0.2f;

  float speed = 5;
  int dire = 1;
  float createdTime = 0;
  float dropInfrontDadDistance = 0;
  bool hasItem = true;
  float dropTarget = kNoDropTarget;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, Handle<IFatherGameControl> dad);
  void SeedRandom(std::uint64_t seed) { random_.Seed(seed); }

  // ---- IPlaneFlight
  void SetDire(int value) override { dire = value; }
  // A drop point set before the first start (the tutorial's planes).
  void SetDropInfrontDadDistance(float distance);

  void Step(float dt);
  bool started() const { return started_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Drop();
  Handle<GameWorld> game_;
  Handle<IFatherGameControl> dad_;
  Handle<SkeletonAnimation> skeleton_;
  ScopedConnection complete_;
  Random random_{0x706c616e};
  bool started_ = false;
};

}  // namespace hw
