#pragma once
// The player's day progress ("DAY_COUNT", "CHOSEN_DAY"), the day a run plays, that day's
// difficulty set and level sequence, and the pass and fail records of every run's end.
// A component of "SystemScene", rebuilt at every restart.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/daylevel/IDayLevelSetting.h"
#include "run/daylevel/LevelRoom.h"
#include "run/daylevel/LevelStore.h"
#include "run/daylevel/SceneInfo.h"
#include "run/world/DayDifficulty.h"

namespace hw {

class IGameWorld;
class IUserBehaviorUpload;
class IDifficultyProvider;
class ISceneUnlockSource;

class DayLevelMgr : public Component {
 public:
  static constexpr const char* kDayCountKey = "DAY_COUNT";
  static constexpr const char* kChosenDayKey = "CHOSEN_DAY";

  // Editor value: the scenes a "Random" level can become, in draw-pool order.
  std::vector<SceneInfo> randomLevelPool;
  // The pool currently drawable.
  std::vector<std::string> randomLevelPoolList;
  LevelStore levelStore;
  // The day a run plays when none was picked, fixed at creation.
  int autoChooseLevel = 0;

  void InitDP(Container& container) override;
  // The creation steps: reads the records, fixes autoChooseLevel, subscribes to the end of
  // run and to unlock changes. Any collaborator may be absent.
  void Setup(Handle<IGameWorld> world, std::shared_ptr<IUserBehaviorUpload> upload,
             std::shared_ptr<IDifficultyProvider> difficulty, std::shared_ptr<IDayLevelSetting> setting,
             std::shared_ptr<ISceneUnlockSource> progress);

  int getDay() const;
  int GetCurLevelProces() const;
  int GetChosenDay();
  const DayLevelConfig* GetDayConfig(int dayNum) const;
  const DayLevelConfig* GetCurDayConfig();
  std::optional<DayDifficulty> GetDiffcultySetting();
  std::shared_ptr<GameEventConfig> getEventConfig();
  void chooseDay(int day);
  // loadedFirst: the scene already loaded for level 1, which a "Random" level 1 keeps.
  std::vector<LevelRoom> GetLevelSeqByConfig(const std::string& loadedFirst = {});
  // -1 means the chosen day.
  bool HasFirstPass(int dayNum = -1);
  LevelData GetLevelData(int dayNum = -1);
  void DisableNewTipByLevel(int dayNum);
  void nextDay();
  void RebuildRandomPool();

  // The difficulty set of any configured day; nullopt when the day or its set is missing.
  std::optional<DayDifficulty> GetDifficultyOfDay(int dayNum) const;
  // The scene of a day's first level ("Random" included); empty for a day without levels.
  static std::string FirstSceneName(const DayLevelConfig& day);

 private:
  void OnEndGame(int day, bool victory);
  // A configured day with at least one level.
  bool IsPlayable(int dayNum) const;
  // dayNum when it is playable, else the progress day, else the first playable configured day.
  int PlayableDay(int dayNum) const;
  std::optional<DayDifficulty> LookUpDifficulty(const DayLevelConfig* day) const;

  Handle<IGameWorld> world_;
  std::shared_ptr<IUserBehaviorUpload> upload_;
  std::shared_ptr<IDifficultyProvider> difficulty_;
  std::shared_ptr<IDayLevelSetting> setting_;
  std::shared_ptr<ISceneUnlockSource> progress_;
  ConnectionBag connections_;
};

}  // namespace hw
