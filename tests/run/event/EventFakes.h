/*
 * Feeds the event generator with state that tests write straight into public fields. The run and
 * the father form a loop: a spit event given to the father raises the run's speed level, the run
 * tells its subscribers, and the father walks faster from then on. He reaches the run and his walk
 * record through plain pointers that the test connects and must keep valid; either may stay null.
 * The remaining types hand out or store plain values.
 */
#pragma once
// Stand-ins for what the generator reads: the run, a father who walks by the speed rule,
// his walk record, the game progress and road entities that record their side.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "foundation/contracts/IGameProgress.h"
#include "run/event/IEventRunContext.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/event/IPlaneFlight.h"
#include "run/event/IRoadEntity.h"

namespace hw::test {

class FakeRun : public IEventRunContext {
 public:
  GameStateEnum gameState = GameStateEnum::Playing;
  int level = 0;
  Event<int> onChangeSpeedLevelEvent;
  Event<> onStartLevelEvent;
  SceneType scene = SceneType::Night;
  // Must not be set to null while a father is connected, because his Speed reads it unchecked.
  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  // Empty means that the scene has no rate entry.
  std::optional<SceneDiffcultyInfo> rates;
  std::optional<int> rooms;

  // Stores the level before raising, so a listener that asks speedLevel already gets the new
  // value. It raises even when the value is unchanged; writing level directly tells nobody.
  void SetSpeedLevel(int value) {
    level = value;
    onChangeSpeedLevelEvent.Raise(value);
  }
  GameStateEnum state() const override { return gameState; }
  int speedLevel() const override { return level; }
  Event<int>* SpeedLevelChangeEvent() override { return &onChangeSpeedLevelEvent; }
  Event<>* StartLevelEvent() override { return &onStartLevelEvent; }
  SceneType sceneType() const override { return scene; }
  std::shared_ptr<GameEventConfig> getEventConfig() override { return config; }
  std::optional<SceneDiffcultyInfo> GetSceneDiffculty() override { return rates; }
  std::optional<int> roomMaxNum() const override { return rooms; }
};

// The walk record: distance counts only past the furthest x reached.
class FakeFatherStatus : public Component, public IFatherStatus {
 public:
  float sumDistance = 0;
  float levelDistance = 0;
  int spitCount = 0;
  int dropCount = 0;
  float SumDistance() const override { return sumDistance; }
  float LevelDistance() const override { return levelDistance; }
  int SpitCount() const override { return spitCount; }
  int DropCount() const override { return dropCount; }
};

// Walks right at 3 + factor × speed level; counts spits and drops as the father does.
class FakeFather : public Component, public IFatherGameControl {
 public:
  FakeRun* run = nullptr;
  FakeFatherStatus* status = nullptr;
  bool alive = true;
  bool walking = true;
  std::vector<OccurDadEvent> received;
  Event<> onEndSpitEvent;

  float Speed() const {
    // With a factor of 0.4 at level 2 this gives 3 + 0.8 = 3.8. A dead father still reports his
    // speed; it is Update that keeps him in place.
    return walking ? 3 + (run ? run->config->speedAdditionFactor * static_cast<float>(run->level) : 0) : 0;
  }
  bool IsAlive() const override { return alive; }
  float CurrentSpeed() const override { return Speed(); }
  float PositionX() const override { return transform().position().x; }
  // The event is recorded first, so tests can inspect it even without a walk record. In that case
  // nothing is counted and a spit does not raise the speed level.
  void addDadEvent(const OccurDadEvent& event) override {
    received.push_back(event);
    if (!status) return;
    if (event.dadEvent == DadEvent::Spit) {
      // Counted before the level changes, so listeners to the speed event see the new number of
      // spits.
      ++status->spitCount;
      if (run) run->SetSpeedLevel(run->level + 1);
    } else {
      // Anything other than a spit counts as a drop.
      ++status->dropCount;
    }
  }
  // Nothing in this class raises the event, so a test has to do it to end a spit.
  Event<>& EndSpitEvent() override { return onEndSpitEvent; }

 protected:
  void Update() override {
    if (!alive) return;
    const float before = transform().position().x;
    transform().Translate({Speed() * engine().time().deltaTime(), 0, 0});
    // Measured from the position actually reached, and added below just when the step went
    // forward.
    const float walked = transform().position().x - before;
    if (status && walked > 0) {
      status->sumDistance += walked;
      status->levelDistance += walked;
    }
  }
};

class FakeEntity : public Component, public IRoadEntity {
 public:
  CarType kind = CarType::None;
  bool parked = false;
  // Stays None until the generator assigns a side, so a test can tell whether it did.
  VectorEvent side = VectorEvent::None;
  CarType GetCarType() const override { return kind; }
  bool HasStatic() const override { return parked; }
  void SetVectorEvent(VectorEvent v) override { side = v; }
};

class FakeFlight : public Component, public IPlaneFlight {
 public:
  int dire = 0;
  void SetDire(int value) override { dire = value; }
};

// The getters return references to the sets, so an unlock made by a test is visible at once. No
// change event is raised here; the test has to raise it where a listener keeps derived data.
class FakeProgress : public IGameProgress {
 public:
  std::set<SceneType> scenes{SceneType::Night};
  // Starts empty, so no kind of road entity is unlocked until a test adds some.
  std::set<CarType> cars;
  std::set<GameProgressFunctionEnum> functions;
  const std::set<SceneType>& unlockSceneSet() const override { return scenes; }
  const std::set<CarType>& unlockCarTypeSet() const override { return cars; }
  const std::set<GameProgressFunctionEnum>& unlockFunctionSet() const override { return functions; }
};

}  // namespace hw::test
