#pragma once
// The one owner of a run, a component of "SystemScene": the run's state, the current level
// of the day's sequence, the tuning record and the speed level. It loads each level as an
// additive scene next to "SystemScene", starts, ends, revives and restarts the run, and
// raises the run's events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/contracts/ADCloseMsg.h"
#include "foundation/types/GameTypes.h"
#include "run/daylevel/LevelRoom.h"
#include "run/world/DayDifficulty.h"
#include "run/world/IGameWorld.h"

namespace hw {

class IADServer;
class DayLevelMgr;

class GameWorld : public Component, public IGameWorld {
 public:
  static constexpr const char* kSystemScene = "SystemScene";
  static constexpr int kTargetFrameRate = 60;
  // Menus and the wait at the start need no more; a played run always has the full rate.
  static constexpr int kRestFrameRate = 15;

  // Editor value: a level scene opened on its own; the world loads nothing and ignores ads.
  bool testScene = false;

  Event<int> onBeforStartGameEvent;
  Event<int> onStartGameEvent;
  Event<int> onRestartGameEvnet;
  Event<int, bool, bool> onEndGameEvent;  // (day, victory, hasFirstPass)
  Event<SceneType> onPassLevelEvent;
  Event<SceneType> onEnterSceneEvent;
  Event<int> onChangeSpeedLevelEvent;

  // The run's tuning record; empty until the first StartGame.
  std::shared_ptr<GameEventConfig> config;
  // The day's level sequence.
  std::vector<LevelRoom> levelRooms;

  void InitDP(Container& container) override;
  void SetCollaborators(std::shared_ptr<IADServer> adServer, Handle<DayLevelMgr> dayMgr);

  int speedLevel() const { return speedLevel_; }
  // Raises onChangeSpeedLevelEvent, also when the value is unchanged.
  void SetSpeedLevel(int value) override;
  int level() const { return level_; }
  GameStateEnum state() const override { return state_; }
  bool victory() const { return victory_; }
  int resurgenceCount() const { return resurgenceCount_; }
  float levelSpeedAddtion() const;
  const std::string& loadedSceneName() const override { return loadedSceneName_; }
  bool restartPending() const { return restartPending_; }
  Event<int, bool, bool>& EndGameEvent() override { return onEndGameEvent; }

  void StartGame();
  void EndGame(bool victory);
  void ResurgenceGame(bool isWatchAD);
  void PauseGame();
  void ContinueGame();
  bool IsPauseGame() const;
  void RestartGame() override;
  void ReloadForChosenDay() override;
  void NextLevel();
  std::optional<LevelRoom> GetCurLevelRoomInfo() const;
  std::optional<LevelRoom> getCurrLevelRoom() const;

  static std::int64_t GetTimeStamp();
  // Microseconds since 1970 to whole seconds, halves to even.
  static std::int64_t RoundToSeconds(std::int64_t micros);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Sets the state and whether the window may rest in it.
  void EnterState(GameStateEnum state);
  Routine LoadLevel(int target);
  void onResurGenceADFinishedCB(const ADCloseMsg& msg);
  void RaiseEndGame();
  int ChosenDay() const;
  std::optional<DayDifficulty> ChosenDifficulty() const;
  const LevelRoom* EntryOf(int levelNum) const;
  void KeepLoadedFirstLevel();

  int speedLevel_ = 0;
  int level_ = 0;
  GameStateEnum state_ = GameStateEnum::StartMenu;
  bool victory_ = false;
  int resurgenceCount_ = 0;
  float speedAdditionFactor_ = 0;
  bool hasConfig_ = false;
  // The scene actually loaded for the current level, unloaded by this name.
  std::string loadedSceneName_;
  bool restartPending_ = false;
  bool awaitingReviveAd_ = false;

  std::shared_ptr<IADServer> adServer_;
  Handle<DayLevelMgr> dayMgr_;
  ScopedConnection adFinished_;
};

}  // namespace hw
