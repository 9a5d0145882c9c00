/*
 * Takes a level from its start to its end and raises an event at each stage. On creation it starts
 * at once if the run is already playing or autoStart is set; otherwise StartLevel needs a call
 * from outside. Cut-scenes are entered by subscribing to the director, playing it and acting when
 * it reports back. The end comes either through EndLevel, which resets the mode and on a win moves
 * the world on, or through the world's own end event, which is only recorded and passed along.
 */
#include "run/level/LevelControl.h"

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "run/buff/BuffManager.h"
#include "run/level/IGameModeMgr.h"
#include "run/level/IRecoverableDirector.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"

namespace hw {

void LevelControl::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), container.TryResolve<IADServer>(),
                   HandleOf(container.TryResolve<UIControl>()), HandleOf(container.TryResolve<BuffManager>()),
                   container.TryResolve<IDirectoryMgr>(), container.TryResolve<IGameModeMgr>());
}

void LevelControl::SetCollaborators(Handle<GameWorld> game, std::shared_ptr<IADServer> adServer,
                                    Handle<UIControl> uiCtl, Handle<BuffManager> buffManager,
                                    std::shared_ptr<IDirectoryMgr> directoryMgr,
                                    std::shared_ptr<IGameModeMgr> gameModeMgr) {
  game_ = std::move(game);
  adServer_ = std::move(adServer);
  uiCtl_ = std::move(uiCtl);
  buffManager_ = std::move(buffManager);
  directoryMgr_ = std::move(directoryMgr);
  gameModeMgr_ = std::move(gameModeMgr);
}

void LevelControl::OnCreated() {
  hasEnd = false;
  GameWorld* game = game_.Get();
  if ((game && game->state() == GameStateEnum::Playing) || autoStart) StartLevel();
  if (game) endGame_ = game->onEndGameEvent.Subscribe([this](int, bool won, bool) { OnEndGame(won); });
  appPause_ = engine().applicationPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
  if (auto* buffs = buffManager_.Get()) buffs->ReactiveBuffEffect();
  if (sceneType == SceneType::GhostStreet && directoryMgr_) directoryMgr_->unlockNewDirectory(DirectoryEnum::Moon);
}

void LevelControl::StartLevel() {
  onPendingStartLevelEvent.Raise();
  if (ILevelDirector* director = startDirector.Get()) {
    // Subscribed before Play, so a director that finishes within the call is still heard.
    startPlayed_ = director->onPlayed.Subscribe([this] { OnStartPlayed(); });
    director->Play();
    return;
  }
  OnStartPlayed();
}

void LevelControl::OnStartPlayed() {
  // Dropped so that a later replay of the director does not start the level again.
  startPlayed_.Disconnect();
  GameWorld* game = game_.Get();
  // Only the first level finds the world at the start menu; on later ones the run is already going
  // and must not be started again.
  if (game && game->state() == GameStateEnum::StartMenu) game->StartGame();
  onStartLevelEvent.Raise();
}

bool LevelControl::IsLevelOver() const {
  // hasEnd covers an end through EndLevel. A death leaves it false and shows only in the world's
  // state.
  if (hasEnd) return true;
  GameWorld* game = game_.Get();
  return game && game->state() == GameStateEnum::End;
}

void LevelControl::EndLevel(bool won) {
  if (hasEnd) return;
  // A father killed while the level was being passed ended the run: nothing loads after it.
  if (won && IsLevelOver()) return;
  victory = won;
  // Set before the event, so a listener that calls EndLevel again returns at the guard and the end
  // is raised once.
  hasEnd = true;
  onEndLevelEvent.Raise(won);
  if (auto* buffs = buffManager_.Get()) buffs->PassLevelDestoryBuff();
  // The mode goes back before NextLevel, so a cart sprint or a battle does not carry over.
  if (gameModeMgr_) gameModeMgr_->SetGameMode(GameModeEnum::Normal);
  if (won)
    if (GameWorld* game = game_.Get()) game->NextLevel();
}

void LevelControl::OnEndGame(bool won) {
  // hasEnd stays false here, so a revived father can still pass the level through EndLevel.
  victory = won;
  onEndLevelEvent.Raise(won);
}

void LevelControl::EnterShop() {
  IRecoverableDirector* director = shopDirector.Get();
  if (!director) return;
  // Each visit subscribes anew and the callback disconnects itself, so one visit raises one enter
  // event. Listeners of that event still read inShop as false.
  shopPlayed_ = director->onPlayed.Subscribe([this] {
    shopPlayed_.Disconnect();
    onEnterShopEvent.Raise();
    inShop = true;
  });
  director->Play();
}

void LevelControl::LeaveShop() {
  IRecoverableDirector* director = shopDirector.Get();
  if (!director) return;
  // Raised at once, while the finish event waits for the camera's undo. inShop stays true between
  // the two.
  onLeaveShopEvent.Raise();
  shopRecovered_ = director->onRecovered.Subscribe([this] {
    shopRecovered_.Disconnect();
    onLeaveShopFinishEvent.Raise();
    inShop = false;
  });
  director->Recover();
}

void LevelControl::EnterHideNpc() {
  IRecoverableDirector* director = hideNpcDirector.Get();
  if (!director) return;
  hideNpcPlayed_ = director->onPlayed.Subscribe([this] {
    hideNpcPlayed_.Disconnect();
    onEnterHideNpcEvent.Raise();
  });
  director->Play();
}

void LevelControl::LeaveHideNpc() {
  if (IRecoverableDirector* director = hideNpcDirector.Get()) director->Recover();
}

void LevelControl::ResurgenceGame(bool isWatchAD) {
  // The world is revived first, so listeners of the event meet a run that has already handled the
  // revive.
  if (GameWorld* game = game_.Get()) game->ResurgenceGame(isWatchAD);
  onResurgenceEvent.Raise();
}

std::optional<LevelRoom> LevelControl::getCurrLevelRoom() const {
  GameWorld* game = game_.Get();
  return game ? game->getCurrLevelRoom() : std::nullopt;
}

void LevelControl::OnApplicationPause(bool paused) {
  if (!paused) return;
  GameWorld* game = game_.Get();
  // The start menu, the end screen and a run already paused get no pause screen.
  if (!game || game->state() != GameStateEnum::Playing || game->IsPauseGame()) return;
  // A playing ad can itself send the app to the background, which should not open the pause
  // screen.
  if (adServer_ && adServer_->hasPlayingAD()) return;
  if (auto* ui = uiCtl_.Get()) ui->OpenPauseUI();
}

void LevelControl::Update() {
  const Input* input = engine().GetService<Input>();
  if (!input) return;
  // Desktop testing aids: R restarts in any state; N wins the level in debug builds.
  if (input->GetKeyDown("R"))
    if (GameWorld* game = game_.Get()) game->RestartGame();
#ifdef HW_DEBUG
  // The usual guards apply: after a death or a finished level the key does nothing.
  if (input->GetKeyDown("N")) EndLevel(true);
#endif
}

}  // namespace hw
