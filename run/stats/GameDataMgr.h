#pragma once
// The run statistics record, a component of "SystemScene" (one per run): the combo and
// its best, good supports, destroyed entities, walked distance, collected plane items,
// grandma-shop purchases, kicked monkeys and fish. At the run's end the record goes to the
// achievements and the father's and child's catalogue entries are unlocked. A revive ends
// a run a second time: each hand-over adds only what was gained since the last one.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class DayLevelMgr;
class GameWorld;
class IAchievementMgr;
class IDirectoryMgr;
class IFatherStatus;

struct GameData {
  std::int32_t combo = 0;
  std::int32_t maxCombo = 0;
  std::int32_t perfectSupportCount = 0;
  std::int32_t kickCount = 0;
  float distance = 0;
  std::int32_t eatPlaneDropCount = 0;
  std::int32_t grandmaPurchaseCount = 0;
  std::int32_t kickMonkeyCount = 0;
  std::int32_t kickFishCount = 0;
};

class GameDataMgr : public Component {
 public:
  Event<int> onChangeComboEvent;
  Event<float> onChangeDistanceEvent;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, std::shared_ptr<IFatherStatus> father,
                        std::shared_ptr<IAchievementMgr> achievements, Handle<DayLevelMgr> dayMgr,
                        std::shared_ptr<IDirectoryMgr> directory);

  // Returns the new combo; the best follows it after the event.
  int AddCombo(int amount);
  void ResetCombo();
  void AddPerfectSupportCount() { ++data_.perfectSupportCount; }
  void AddKickCount() { ++data_.kickCount; }
  void AddKickMonkeyCount() { ++data_.kickMonkeyCount; }
  void AddKickFishCount() { ++data_.kickFishCount; }
  void AddEatPlaneDropCount() { ++data_.eatPlaneDropCount; }
  void AddGrandmaPurchaseCount() { ++data_.grandmaPurchaseCount; }
  // Adds walked distance; returns the run's total.
  float AddDistnce(float value);
  // Zeroes every field but the combo and its best.
  void CleanAddData();

  GameData gameData() const { return data_; }
  int combo() const { return data_.combo; }
  int kickCount() const { return data_.kickCount; }
  int perfectSupportCount() const { return data_.perfectSupportCount; }
  float distance() const { return data_.distance; }

  // The run's end: the records for the achievements, then the catalogue unlocks.
  void OnGameEndCB(int day, bool victory, bool hasFirstPass);

 protected:
  void Start() override;

 private:
  void setEndGameAchievementData();

  GameData data_;
  // What the last hand-over of this run already added.
  GameData handed_;
  std::int64_t handedDistance_ = 0;
  Handle<GameWorld> game_;
  std::shared_ptr<IFatherStatus> father_;
  std::shared_ptr<IAchievementMgr> achievements_;
  Handle<DayLevelMgr> dayMgr_;
  std::shared_ptr<IDirectoryMgr> directory_;
  ScopedConnection beforeStart_;
  ScopedConnection end_;
};

}  // namespace hw
