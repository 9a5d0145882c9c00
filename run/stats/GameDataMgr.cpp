/*
 * Collects the run's counters and passes them to the achievements when the run ends. The counters
 * grow in data_, while handed_ and handedDistance_ remember what was already passed on, so a
 * second end of the same run adds just the difference. The world's events drive both ends: the one
 * before a start clears the counters, the end event hands them over. Collaborators must be set
 * before Start, since without a world nothing is subscribed.
 */
#include "run/stats/GameDataMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IAchievementMgr.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/event/IFatherStatus.h"
#include "run/world/GameWorld.h"

namespace hw {

void GameDataMgr::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), container.TryResolve<IFatherStatus>(),
                   container.TryResolve<IAchievementMgr>(), HandleOf(container.TryResolve<DayLevelMgr>()),
                   container.TryResolve<IDirectoryMgr>());
}

void GameDataMgr::SetCollaborators(Handle<GameWorld> game, std::shared_ptr<IFatherStatus> father,
                                   std::shared_ptr<IAchievementMgr> achievements, Handle<DayLevelMgr> dayMgr,
                                   std::shared_ptr<IDirectoryMgr> directory) {
  game_ = std::move(game);
  father_ = std::move(father);
  achievements_ = std::move(achievements);
  dayMgr_ = std::move(dayMgr);
  directory_ = std::move(directory);
}

void GameDataMgr::Start() {
  GameWorld* game = game_.Get();
  if (!game) return;
  beforeStart_ = game->onBeforStartGameEvent.Subscribe([this](int) { CleanAddData(); });
  end_ = game->onEndGameEvent.Subscribe(
      [this](int day, bool victory, bool firstPass) { OnGameEndCB(day, victory, firstPass); });
}

int GameDataMgr::AddCombo(int amount) {
  data_.combo += amount;
  onChangeComboEvent.Raise(data_.combo);
  // Comes after the event, so a listener that calls gameData() still sees the old best.
  data_.maxCombo = std::max(data_.maxCombo, data_.combo);
  return data_.combo;
}

void GameDataMgr::ResetCombo() {
  data_.combo = 0;
  onChangeComboEvent.Raise(0);
}

float GameDataMgr::AddDistnce(float value) {
  data_.distance += value;
  onChangeDistanceEvent.Raise(data_.distance);
  return data_.distance;
}

// The hand-over marks are cleared together with the counters; old marks against fresh counters
// would make the next gains negative. No change event is raised here.
void GameDataMgr::CleanAddData() {
  GameData kept;
  kept.combo = data_.combo;
  kept.maxCombo = data_.maxCombo;
  data_ = kept;
  handed_ = GameData{};
  handedDistance_ = 0;
}

void GameDataMgr::OnGameEndCB(int day, bool victory, bool) {
  // The day is recorded only for a victory on a day of type Level. The records and unlocks below
  // also run after a defeat.
  if (achievements_ && victory)
    if (DayLevelMgr* days = dayMgr_.Get())
      if (const DayLevelConfig* config = days->GetDayConfig(day); config && config->levelType == LevelType::Level)
        achievements_->SetRecord(AchievementType::SuccessDay, day);
  setEndGameAchievementData();
  if (directory_) {
    directory_->unlockNewDirectory(DirectoryEnum::Father);
    directory_->unlockNewDirectory(DirectoryEnum::Child);
  }
}

// AddRecord gets the gain since the last hand-over, SetRecord the current value as a whole. With 5
// kicks at the first end and 8 after a revive, the calls add 5 and then 3.
void GameDataMgr::setEndGameAchievementData() {
  if (!achievements_) return;
  IAchievementMgr& a = *achievements_;
  // Widened before subtracting, so the difference cannot overflow 32 bits.
  auto gain = [](std::int32_t now, std::int32_t before) { return static_cast<std::int64_t>(now) - before; };
  // The total is truncated, not the gain, so fractions are not lost between hand-overs: 100.6 and
  // then 150.4 add 100 and 50, where truncating the gain of 49.8 would add 49.
  std::int64_t distance = static_cast<std::int64_t>(std::trunc(data_.distance));
  a.AddRecord(AchievementType::SumDistance, distance - handedDistance_);
  a.AddRecord(AchievementType::SumKickBarrier, gain(data_.kickCount, handed_.kickCount));
  a.SetRecord(AchievementType::MaxDistance,
              father_ ? static_cast<std::int64_t>(std::trunc(father_->SumDistance())) : 0);
  a.SetRecord(AchievementType::MaxCombo, data_.maxCombo);
  a.AddRecord(AchievementType::PerfectSupport, gain(data_.perfectSupportCount, handed_.perfectSupportCount));
  a.AddRecord(AchievementType::GrandmaPurchase, gain(data_.grandmaPurchaseCount, handed_.grandmaPurchaseCount));
  a.AddRecord(AchievementType::PlaneDrop, gain(data_.eatPlaneDropCount, handed_.eatPlaneDropCount));
  a.AddRecord(AchievementType::KickMonkeyCount, gain(data_.kickMonkeyCount, handed_.kickMonkeyCount));
  a.AddRecord(AchievementType::KickFishCount, gain(data_.kickFishCount, handed_.kickFishCount));
  a.WirteAchievementForGameEnd();
  // The marks move last, because the gains above are measured against the old ones.
  handed_ = data_;
  handedDistance_ = distance;
}

}  // namespace hw
