#pragma once
// The father's walk record for the whole run, a component of "SystemScene" so that it
// outlives the level scenes: total and per-level distance, and the spit and drop counts the
// event generator indexes its scripted distances with.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/BindsAs.h"
#include "run/event/IFatherStatus.h"

namespace hw {

class GameWorld;

class FatherStatus : public Component, public BindsAs<FatherStatus, IFatherStatus>, public IFatherStatus {
 public:
  // (levelDistance, sumDistance)
  Event<float, float> onWalkEvent;
  int spitCount = 0;
  int dropCount = 0;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game);

  float sumDistance() const { return sumDistance_; }
  float levelDistance() const { return levelDistance_; }
  void Walk(float distance);

  float SumDistance() const override { return sumDistance_; }
  float LevelDistance() const override { return levelDistance_; }
  int SpitCount() const override { return spitCount; }
  int DropCount() const override { return dropCount; }

 private:
  float sumDistance_ = 0;
  float levelDistance_ = 0;
  Handle<GameWorld> game_;
  ScopedConnection passLevel_;
};

}  // namespace hw
