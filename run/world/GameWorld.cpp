/*
 * Drives a run from StartMenu through Prepare and Playing to End, with a revive leading back to
 * Playing. Start fills levelRooms and calls NextLevel, which steps level_ and starts LoadLevel, so
 * the first level loads while the state is still StartMenu; StartGame later rebuilds the sequence
 * around that loaded scene. level_ counts from 1 and is matched against each room's own level
 * number. Once restartPending_ is set, no new level load begins, because "SystemScene" itself is
 * being reloaded.
 */
#include "run/world/GameWorld.h"

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IADServer.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/world/FixedRunSeed.h"
#include "run/world/LevelSceneName.h"

namespace hw {

void GameWorld::InitDP(Container& container) {
  auto dayMgr = container.TryResolve<DayLevelMgr>();
  SetCollaborators(container.TryResolve<IADServer>(), dayMgr ? Handle<DayLevelMgr>(dayMgr) : Handle<DayLevelMgr>{});
}

void GameWorld::SetCollaborators(std::shared_ptr<IADServer> adServer, Handle<DayLevelMgr> dayMgr) {
  adServer_ = std::move(adServer);
  dayMgr_ = std::move(dayMgr);
}

void GameWorld::EnterState(GameStateEnum state) {
  state_ = state;
  const bool resting = state == GameStateEnum::StartMenu || state == GameStateEnum::End;
  // StartMenu and End rest at 15 frames; Prepare and Playing pass 0, which lifts the resting rate.
  engine().SetRestFrameRate(resting ? kRestFrameRate : 0);
}

void GameWorld::Awake() {
  const auto* fixed = engine().GetService<FixedRunSeed>();
  // Seeded in Awake so that the random source is ready before Start asks for the level sequence.
  engine().random().Seed(fixed ? fixed->seed : static_cast<std::uint32_t>(GetTimeStamp()));
  engine().SetTargetFrameRate(kTargetFrameRate);
  EnterState(GameStateEnum::StartMenu);
}

void GameWorld::Start() {
  if (testScene) return;
  level_ = 0;
  if (auto* mgr = dayMgr_.Get()) levelRooms = mgr->GetLevelSeqByConfig();
  // The fraction is dropped toward zero: an initial level of 2.9 gives 2.
  if (auto set = ChosenDifficulty()) SetSpeedLevel(static_cast<int>(std::trunc(set->initSpeedLevel)));
  if (adServer_)
    adFinished_ =
        adServer_->onADFinishedEvent.Subscribe([this](const ADCloseMsg& msg) { onResurGenceADFinishedCB(msg); });
  if (levelRooms.empty()) {
    // Without levels NextLevel would reload "SystemScene" at once, and again after it.
    log::Warn("[GameWorld].[Start]: day ", ChosenDay(), " has no levels, nothing to load");
    return;
  }
  NextLevel();
}

void GameWorld::SetSpeedLevel(int value) {
  // Stored before the event, so a listener that reads speedLevel() gets the new value.
  speedLevel_ = value;
  onChangeSpeedLevelEvent.Raise(value);
}

float GameWorld::levelSpeedAddtion() const {
  // With a factor of 0.5 and speed level 3 the addition is 1.5; it stays 0 until StartGame has
  // taken a difficulty set.
  return hasConfig_ ? speedAdditionFactor_ * static_cast<float>(speedLevel_) : 0.0f;
}

int GameWorld::ChosenDay() const {
  auto* mgr = dayMgr_.Get();
  return mgr ? mgr->GetChosenDay() : 0;
}

std::optional<DayDifficulty> GameWorld::ChosenDifficulty() const {
  auto* mgr = dayMgr_.Get();
  return mgr ? mgr->GetDiffcultySetting() : std::nullopt;
}

// Searches by level number, not by index, and takes the first match. The pointer leads into
// levelRooms, so it must not be kept across a change of that vector.
const LevelRoom* GameWorld::EntryOf(int levelNum) const {
  for (const auto& room : levelRooms)
    if (room.level == levelNum) return &room;
  return nullptr;
}

void GameWorld::StartGame() {
  // A second call finds the state changed and does nothing, so a run starts once.
  if (state_ != GameStateEnum::StartMenu) return;
  EnterState(GameStateEnum::Prepare);
  int day = ChosenDay();
  onBeforStartGameEvent.Raise(day);
  if (auto set = ChosenDifficulty()) {
    SetSpeedLevel(static_cast<int>(std::trunc(set->initSpeedLevel)));
    config = set->config;
    speedAdditionFactor_ = set->speedAdditionFactor;
    hasConfig_ = true;
  }
  // Replaces the sequence from Start, telling the manager which scene is already loaded.
  if (auto* mgr = dayMgr_.Get()) levelRooms = mgr->GetLevelSeqByConfig(loadedSceneName_);
  KeepLoadedFirstLevel();
  EnterState(GameStateEnum::Playing);
  onStartGameEvent.Raise(day);
}

// Rewrites only the entry of the current level. If level 1 is now drawn as "ForestScene" while
// "Tunnel" is loaded, the entry becomes "Tunnel" and later levels keep their names.
void GameWorld::KeepLoadedFirstLevel() {
  if (loadedSceneName_.empty()) return;
  for (auto& room : levelRooms) {
    if (room.level != level_) continue;
    if (room.sceneName == loadedSceneName_) return;
    // A fresh "Random" draw may name another scene than the one on screen; the run counts
    // the loaded one, so the level-load routine unloads what is really there.
    if (room.sceneName != LevelSceneName::RANDOM) {
      auto* mgr = dayMgr_.Get();
      const DayLevelConfig* day = mgr ? mgr->GetCurDayConfig() : nullptr;
      // A day whose first level is "Random" explains the difference, so the warning is kept for
      // days that name a fixed scene.
      if (day && DayLevelMgr::FirstSceneName(*day) != LevelSceneName::RANDOM)
        log::Warn("[GameWorld].[StartGame]: level ", level_, " is ", room.sceneName, " but ", loadedSceneName_,
                  " is loaded; keeping the loaded scene");
    }
    room.sceneName = loadedSceneName_;
    return;
  }
}

void GameWorld::EndGame(bool victoryArg) {
  if (state_ != GameStateEnum::Playing) return;
  victory_ = victoryArg;
  EnterState(GameStateEnum::End);
  // After a revive by ad, the end event waits for another ad: the state is already End, and
  // onResurGenceADFinishedCB raises the event.
  if (resurgenceCount_ > 0 && adServer_) {
    // Set before PlayAD, so a finish reported during that call is still accepted.
    awaitingReviveAd_ = true;
    adServer_->PlayAD(ADPlacementEnum::ResurgenceAD);
    return;
  }
  RaiseEndGame();
}

void GameWorld::RaiseEndGame() {
  // Taken before any listener runs: the day-level manager records this run while handling it.
  int day = ChosenDay();
  auto* mgr = dayMgr_.Get();
  // Without a manager the day counts as already passed.
  bool hasFirstPass = mgr ? mgr->HasFirstPass(day) : true;
  bool won = victory_;
  onEndGameEvent.Raise(day, won, hasFirstPass);
}

void GameWorld::onResurGenceADFinishedCB(const ADCloseMsg& msg) {
  // Finishes of other placements, or ones nobody waits for, are dropped; otherwise the end event
  // could be raised twice for one end.
  if (msg.placement != ADPlacementEnum::ResurgenceAD || !awaitingReviveAd_) return;
  awaitingReviveAd_ = false;
  RaiseEndGame();
}

void GameWorld::ResurgenceGame(bool isWatchAD) {
  if (isWatchAD) {
    // Only revives by ad count. The first makes this 1, so the next EndGame plays the ad loaded
    // here.
    ++resurgenceCount_;
    if (adServer_) adServer_->LoadAD(ADPlacementEnum::ResurgenceAD);
  }
  // A revive ends any wait for the revive ad, so a late finish cannot end the revived run.
  awaitingReviveAd_ = false;
  EnterState(GameStateEnum::Playing);
}

// Pausing touches only the time scale; the run's state stays as it was.
void GameWorld::PauseGame() { engine().time().SetTimeScale(0); }

void GameWorld::ContinueGame() { engine().time().SetTimeScale(1); }

bool GameWorld::IsPauseGame() const { return engine().time().timeScale() == 0.0f; }

void GameWorld::RestartGame() {
  // One restart per run: a second one would bank the run's caps again.
  if (restartPending_) return;
  restartPending_ = true;
  onRestartGameEvnet.Raise(ChosenDay());
  // A restart from the pause overlay comes with scale 0, which would leave the reloaded game
  // standing still.
  engine().time().SetTimeScale(1);
  engine().scenes().LoadSceneAsync(kSystemScene, LoadSceneMode::Single);
}

void GameWorld::ReloadForChosenDay() {
  if (restartPending_ || state_ != GameStateEnum::StartMenu) return;
  restartPending_ = true;
  engine().time().SetTimeScale(1);
  engine().scenes().LoadSceneAsync(kSystemScene, LoadSceneMode::Single);
}

void GameWorld::NextLevel() {
  // An ended run passes no level; a revive makes it playing again first.
  if (restartPending_ || state_ == GameStateEnum::End) return;
  // At level 0 nothing has been played, so the first call raises no pass event.
  if (level_ > 0)
    if (const LevelRoom* room = EntryOf(level_))
      onPassLevelEvent.Raise(LevelSceneName::ConvertSceneType(room->sceneName));
  ++level_;
  // With three rooms, passing level 3 makes level_ 4, and the game restarts instead of loading.
  if (level_ > static_cast<int>(levelRooms.size())) {
    RestartGame();
    return;
  }
  if (!testScene) StartCoroutine(LoadLevel(level_));
}

Routine GameWorld::LoadLevel(int target) {
  auto& scenes = engine().scenes();
  // Checked before the unload: the run must never be left without a level controller.
  const LevelRoom* entry = EntryOf(target);
  std::string name = entry ? entry->sceneName : std::string();
  // Only level scenes: a name from the data never loads "SystemScene" or the splash.
  if (!LevelSceneName::IsLevelScene(name)) {
    log::Warn("[GameWorld].[LoadLevel]: level ", target, " names '", name, "', which is no level scene; playing ",
              LevelSceneName::NIGHT_SCENE);
    name = LevelSceneName::NIGHT_SCENE;
  }
  if (!loadedSceneName_.empty()) {
    std::string previous = loadedSceneName_;
    if (auto unload = scenes.UnloadSceneAsync(previous)) co_await WaitForAsync(unload);
    loadedSceneName_.clear();
  }
  // A restart may have been asked for during the unload; an additive load now would compete with
  // the reload of "SystemScene".
  if (restartPending_) co_return;
  auto load = scenes.LoadSceneAsync(name, LoadSceneMode::Additive);
  if (!load) co_return;
  // Completed at the end of the frame that builds the scene, before its components first
  // start, so the enter event precedes the new level controller's start.
  auto self = GetHandle<GameWorld>();
  load->OnCompleted([self, name] {
    GameWorld* world = self.Get();
    // Tested again because a restart can also come while the scene loads.
    if (!world || world->restartPending_) return;
    auto& sm = world->engine().scenes();
    Scene* scene = sm.GetSceneByName(name);
    if (!scene) return;
    world->loadedSceneName_ = name;
    world->onEnterSceneEvent.Raise(LevelSceneName::ConvertSceneType(name));
    sm.SetActiveScene(scene);
  });
  co_await WaitForAsync(load);
}

std::optional<LevelRoom> GameWorld::GetCurLevelRoomInfo() const {
  if (levelRooms.empty() || level_ <= 0 || level_ > static_cast<int>(levelRooms.size())) return std::nullopt;
  const LevelRoom* room = EntryOf(level_);
  return room ? std::optional<LevelRoom>(*room) : std::nullopt;
}

std::optional<LevelRoom> GameWorld::getCurrLevelRoom() const {
  const LevelRoom* room = EntryOf(level_);
  return room ? std::optional<LevelRoom>(*room) : std::nullopt;
}

// 1,500,000 gives 2 and 2,500,000 also gives 2, as a half goes to the even second.
std::int64_t GameWorld::RoundToSeconds(std::int64_t micros) {
  constexpr std::int64_t kPerSecond = 1'000'000;
  std::int64_t seconds = micros / kPerSecond;
  std::int64_t rest = micros % kPerSecond;
  // Division truncates toward zero, so a negative rest is moved into the range from 0 up. For
  // -1,500,000 this turns -1 and -500,000 into -2 and 500,000; -2 is even and stays.
  if (rest < 0) {
    rest += kPerSecond;
    --seconds;
  }
  if (rest > kPerSecond / 2 || (rest == kPerSecond / 2 && seconds % 2 != 0)) ++seconds;
  return seconds;
}

std::int64_t GameWorld::GetTimeStamp() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return RoundToSeconds(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace hw
