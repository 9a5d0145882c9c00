#pragma once
// The controller of one level scene: starts the level (and on the first level the run),
// plays the level's start, shop and hidden-NPC cut-scenes, forwards the run's end and the
// end screen's revive, and raises the level events. Dies with its scene.
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/audio/IBgmLevel.h"
#include "foundation/types/GameTypes.h"
#include "foundation/util/BaseBehaviour.h"
#include "run/daylevel/LevelRoom.h"
#include "run/room/IRoomLevelSource.h"

namespace hw {

class GameWorld;
class IADServer;
class UIControl;
class BuffManager;
class IDirectoryMgr;
class IGameModeMgr;
class ILevelDirector;
class IRecoverableDirector;
class RoomMgr;

class LevelControl : public BaseBehaviour, public IRoomLevelSource, public IBgmLevel {
 public:
  // Starts after every listener of its scene, so none misses the first onStartLevelEvent.
  static constexpr int kStartPriority = 1000;

  Event<> onPendingStartLevelEvent;
  Event<> onStartLevelEvent;
  Event<bool> onEndLevelEvent;
  // Editor value: which road scene this is.
  SceneType sceneType = SceneType::Night;
  // Set by the start director itself; empty means no start cut-scene.
  Handle<ILevelDirector> startDirector;
  // Editor value: start even at the start menu.
  bool autoStart = false;
  Handle<IRecoverableDirector> shopDirector;
  Handle<IRecoverableDirector> hideNpcDirector;
  // Editor value: the level's room streamer.
  Handle<RoomMgr> roomMgr;
  Event<> onEnterShopEvent;
  Event<> onLeaveShopEvent;
  Event<> onLeaveShopFinishEvent;
  Event<> onEnterHideNpcEvent;
  Event<> onResurgenceEvent;
  bool victory = false;
  bool hasEnd = false;
  bool inShop = false;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, std::shared_ptr<IADServer> adServer, Handle<UIControl> uiCtl,
                        Handle<BuffManager> buffManager, std::shared_ptr<IDirectoryMgr> directoryMgr,
                        std::shared_ptr<IGameModeMgr> gameModeMgr);

  int StartPriority() const override { return kStartPriority; }

  void StartLevel();
  void EndLevel(bool victory);
  // The level has ended, or the run has (the father died and no revive came yet): nothing
  // may pass the level then.
  bool IsLevelOver() const;
  void EnterShop();
  void LeaveShop();
  void EnterHideNpc();
  void LeaveHideNpc();
  void ResurgenceGame(bool isWatchAD);
  std::optional<LevelRoom> getCurrLevelRoom() const override;
  // The room streamer and the music player follow the level through these.
  Event<>& StartLevelEvent() override { return onStartLevelEvent; }
  int SceneTypeValue() const override { return static_cast<int>(sceneType); }
  // The app was sent to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void OnStartPlayed();
  void OnEndGame(bool victory);

  Handle<GameWorld> game_;
  std::shared_ptr<IADServer> adServer_;
  Handle<UIControl> uiCtl_;
  Handle<BuffManager> buffManager_;
  std::shared_ptr<IDirectoryMgr> directoryMgr_;
  std::shared_ptr<IGameModeMgr> gameModeMgr_;
  ScopedConnection endGame_;
  ScopedConnection startPlayed_;
  ScopedConnection shopPlayed_;
  ScopedConnection shopRecovered_;
  ScopedConnection hideNpcPlayed_;
  ScopedConnection appPause_;
};

}  // namespace hw
