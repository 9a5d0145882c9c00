/*
 * Decides which day a run plays and keeps the player's progress. Setup reads the saved records,
 * fixes the default day and subscribes to the end of run and to unlock changes. Queries about the
 * current day go through GetChosenDay, which prefers a stored choice and falls back to a day that
 * has levels. When a run ends, its result is added to that day's record and a win on the progress
 * day moves the progress on.
 */
#include "run/daylevel/DayLevelMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/store/LocalStore.h"
#include "run/daylevel/ISceneUnlockSource.h"
#include "run/daylevel/LevelSequence.h"
#include "run/world/IDifficultyProvider.h"
#include "run/world/IGameWorld.h"
#include "run/world/LevelSceneName.h"

namespace hw {

void DayLevelMgr::InitDP(Container& container) {
  auto world = container.TryResolve<IGameWorld>();
  Setup(world ? Handle<IGameWorld>(world) : Handle<IGameWorld>{}, container.TryResolve<IUserBehaviorUpload>(),
        container.TryResolve<IDifficultyProvider>(), container.TryResolve<IDayLevelSetting>(),
        container.TryResolve<ISceneUnlockSource>());
}

void DayLevelMgr::Setup(Handle<IGameWorld> world, std::shared_ptr<IUserBehaviorUpload> upload,
                        std::shared_ptr<IDifficultyProvider> difficulty, std::shared_ptr<IDayLevelSetting> setting,
                        std::shared_ptr<ISceneUnlockSource> progress) {
  world_ = std::move(world);
  upload_ = std::move(upload);
  difficulty_ = std::move(difficulty);
  setting_ = std::move(setting);
  progress_ = std::move(progress);
  // Dropped before subscribing again, otherwise a second Setup would count each finished run
  // twice.
  connections_.Clear();

  levelStore = LevelStore::GetStore();
  // Held as a member because nextDay changes the saved day count at a win; GetChosenDay goes on
  // using this value until the next Setup.
  autoChooseLevel = GetCurLevelProces();
  // Subscribed at injection, before any level-scene listener, so the records are written
  // before the end screen reads them.
  if (auto* w = world_.Get())
    connections_ += w->EndGameEvent().Subscribe([this](int day, bool victory, bool) { OnEndGame(day, victory); });
  if (progress_) connections_ += progress_->UnlockChangedEvent().Subscribe([this] { RebuildRandomPool(); });
}

// A save edited below day 1 reads as day 1.
int DayLevelMgr::getDay() const { return std::max(1, LocalStore::GetInt(kDayCountKey, 1)); }

int DayLevelMgr::GetCurLevelProces() const {
  int maxDay = setting_ ? setting_->maxDay() : 0;
  // Progress beyond the data stays on the last regular day: day 12 with a maxDay of 10 gives 10.
  // Without a setting the result is 0.
  return std::min(getDay(), maxDay);
}

int DayLevelMgr::GetChosenDay() {
  if (LocalStore::HasKey(kChosenDayKey)) {
    int chosen = LocalStore::GetInt(kChosenDayKey, 0);
    if (IsPlayable(chosen)) return chosen;
    log::Warn("[DayLevelMgr]: the chosen day ", chosen, " has no levels; forgetting the choice");
    // An unplayable choice is erased, so later calls take the automatic day. This is why the
    // getter is not const.
    LocalStore::DeleteKey(kChosenDayKey);
    return PlayableDay(GetCurLevelProces());
  }
  return PlayableDay(autoChooseLevel);
}

bool DayLevelMgr::IsPlayable(int dayNum) const {
  const DayLevelConfig* day = GetDayConfig(dayNum);
  return day && !FirstSceneName(*day).empty();
}

int DayLevelMgr::PlayableDay(int dayNum) const {
  if (IsPlayable(dayNum)) return dayNum;
  int progress = GetCurLevelProces();
  if (progress != dayNum && IsPlayable(progress)) {
    log::Warn("[DayLevelMgr]: day ", dayNum, " has no levels; playing the progress day ", progress);
    return progress;
  }
  if (setting_)
    for (const auto& day : setting_->dayLevelArr())
      if (!FirstSceneName(day).empty()) {
        log::Warn("[DayLevelMgr]: day ", dayNum, " has no levels; playing day ", day.dayNum);
        return day.dayNum;
      }
  // No day has levels, so the number comes back unchanged; callers must still expect a day without
  // a config.
  return dayNum;
}

const DayLevelConfig* DayLevelMgr::GetDayConfig(int dayNum) const {
  if (!setting_) return nullptr;
  // The first entry wins when a day number is repeated. The pointer leads into the setting's own
  // list, so it must not outlive a new parse of that list.
  for (const auto& day : setting_->dayLevelArr())
    if (day.dayNum == dayNum) return &day;
  return nullptr;
}

const DayLevelConfig* DayLevelMgr::GetCurDayConfig() { return GetDayConfig(GetChosenDay()); }

std::optional<DayDifficulty> DayLevelMgr::LookUpDifficulty(const DayLevelConfig* day) const {
  if (!day) {
    log::Warn("DayLevelMgr.getEventConfig: miss day config(", getDay(), ")");
    return std::nullopt;
  }
  std::optional<DayDifficulty> set = difficulty_ ? difficulty_->GetSettingByName(day->difficulty) : std::nullopt;
  if (!set)
    log::Warn("DayLevelMgr.getEventConfig: miss diffculty config (day-", getDay(), ",diffculty-", day->difficulty, ")");
  return set;
}

std::optional<DayDifficulty> DayLevelMgr::GetDiffcultySetting() {
  int day = GetChosenDay();
  return LookUpDifficulty(GetDayConfig(day));
}

std::optional<DayDifficulty> DayLevelMgr::GetDifficultyOfDay(int dayNum) const {
  return LookUpDifficulty(GetDayConfig(dayNum));
}

std::shared_ptr<GameEventConfig> DayLevelMgr::getEventConfig() {
  auto set = GetDiffcultySetting();
  return set ? set->config : nullptr;
}

std::string DayLevelMgr::FirstSceneName(const DayLevelConfig& day) {
  // Entries with a count of 0 or less are passed over, as they add no level to the sequence:
  // counts 0 and 2 give the second entry's scene.
  for (const auto& entry : day.levelConfigs)
    if (entry.levelCount > 0) return entry.sceneName;
  return {};
}

void DayLevelMgr::chooseDay(int day) {
  if (day == getDay()) {
    // Picking the progress day stores no choice, so the player is not pinned to that number once
    // the progress moves on.
    LocalStore::DeleteKey(kChosenDayKey);
  } else {
    LocalStore::SetInt(kChosenDayKey, day);
    // The fraction is cut off, not rounded: an initSpeedLevel of 2.9 sets level 2.
    if (auto set = GetDifficultyOfDay(day))
      if (auto* w = world_.Get()) w->SetSpeedLevel(static_cast<int>(std::trunc(set->initSpeedLevel)));
  }
  // The loaded level 1 must be the chosen day's: a day starting elsewhere reloads the game,
  // which loads its level 1 and shows the start screen again. "Random" keeps what is loaded.
  auto* w = world_.Get();
  // Asked anew rather than taken from the argument, because a day without levels has just been
  // replaced by a playable one.
  const DayLevelConfig* config = GetDayConfig(GetChosenDay());
  if (!w || !config || w->state() != GameStateEnum::StartMenu || w->loadedSceneName().empty()) return;
  std::string first = FirstSceneName(*config);
  if (first.empty() || first == LevelSceneName::RANDOM || first == w->loadedSceneName()) return;
  // Not the run's restart: no run was played, so nothing is banked or reported.
  w->ReloadForChosenDay();
}

std::vector<LevelRoom> DayLevelMgr::GetLevelSeqByConfig(const std::string& loadedFirst) {
  // The sequence holds randomLevelPoolList by reference, and the callback refills that same
  // member, so its parameter can be ignored. Handing over another vector would leave that one
  // without a refill.
  LevelSequence sequence(
      randomLevelPoolList, [this](std::vector<std::string>&) { RebuildRandomPool(); }, engine().random());
  const DayLevelConfig* day = GetCurDayConfig();
  if (!day) {
    RebuildRandomPool();
    return {};
  }
  return sequence.Build(*day, loadedFirst);
}

void DayLevelMgr::RebuildRandomPool() {
  randomLevelPoolList.clear();
  if (!progress_) return;
  // The result follows the order of randomLevelPool. Without an unlock source the pool stays
  // empty, and draws then give the night scene.
  for (const auto& info : randomLevelPool)
    if (progress_->IsSceneUnlocked(info.sceneType)) randomLevelPoolList.push_back(info.sceneName);
}

bool DayLevelMgr::HasFirstPass(int dayNum) {
  if (dayNum == -1) dayNum = GetChosenDay();
  // True while the day has not been passed yet; failed runs do not change the answer.
  return levelStore.GetLevelData(dayNum).passCount <= 0;
}

LevelData DayLevelMgr::GetLevelData(int dayNum) {
  if (dayNum == -1) dayNum = GetChosenDay();
  LevelData data = levelStore.GetLevelData(dayNum);
  // Set on the returned copy alone, so day 0 reports its marker as dismissed without a saved
  // record.
  if (dayNum == 0) data.disableNew = true;
  return data;
}

void DayLevelMgr::DisableNewTipByLevel(int dayNum) {
  LevelData data = levelStore.GetLevelData(dayNum);
  data.disableNew = true;
  levelStore.SetLevelData(data);
  levelStore.Store();
}

void DayLevelMgr::nextDay() {
  int count = setting_ ? static_cast<int>(setting_->dayLevelArr().size()) : 0;
  int day = getDay();
  // The progress stops at the number of entries in the list: with 3 entries day 2 becomes 3, and
  // day 3 stays.
  if (day >= count) return;
  LocalStore::SetInt(kDayCountKey, day + 1);
  if (upload_) upload_->SetUserDay(day + 1);
}

void DayLevelMgr::OnEndGame(int day, bool victory) {
  LevelData data = levelStore.GetLevelData(day);
  if (victory) {
    ++data.passCount;
    // Winning an earlier or later day again adds to its pass count but leaves the progress alone.
    if (day == getDay()) nextDay();
  } else {
    ++data.failCount;
  }
  levelStore.SetLevelData(data);
  levelStore.Store();
}

}  // namespace hw
