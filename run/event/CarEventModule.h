#pragma once
// The car module: the car interval by speed level, the rates in force (unlocked kinds
// only), the rhythm of sparse and dense stretches, the sprint, the weighted kind draw and
// the release of road entities through the object factory.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "run/carrate/CarRate.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IEventModule.h"

namespace hw {

class CameraControl;
class GameObject;
class IDirectoryMgr;
class IFatherGameControl;
class IGameModeMgr;
class IGameProgress;
class PrefabPool;

class GameEventMgr::CarEventModule : public IEventModule {
 public:
  // Stand-in width when the level has no camera: a 16:9 view of half height 5.
  static constexpr float kDefaultHalfScreenWidth = 5.0f * 16.0f / 9.0f;
  static constexpr float kSpawnMargin = 5;
  static constexpr double kSprintDelay = 0.3;

  struct SpawnPoints {
    float behind = 0;
    float front = 0;
  };

  // The world comes from the generator's run context.
  using Inject = Deps<Optional<IGameModeMgr>, Optional<IFatherGameControl>, Optional<CameraControl>,
                      Optional<IDirectoryMgr>, Optional<PrefabPool>, Optional<IGameProgress>>;
  CarEventModule(std::shared_ptr<IGameModeMgr> gameModeMgr, std::shared_ptr<IFatherGameControl> father,
                 std::shared_ptr<CameraControl> camera, std::shared_ptr<IDirectoryMgr> directory,
                 std::shared_ptr<PrefabPool> prefabPool, std::shared_ptr<IGameProgress> progress);

  EventModuleType moduleType() const override { return EventModuleType::CarEvent; }
  GameEventMgr* eventMgr() const override { return eventMgr_.Get(); }
  void SetEventMgr(Handle<GameEventMgr> mgr) override { eventMgr_ = std::move(mgr); }
  void Init() override;
  void Update() override;
  void Destory() override;

  GameObject* notifyCarEvent(const OccurCarEvent& event);
  CarType calculateCarType(bool excludeIdle);
  VectorEvent calculateCarVectorEvent(CarType kind);
  // The plain side draw (the plane module uses it too).
  VectorEvent DrawSide();
  void calculateCarIntervalScale();
  void OnChangeSpeedLevel(int speedLevel);
  void OnUpdateCarRate();
  SpawnPoints GetCreateCarPos() const;

  static bool IsIdleKind(CarType kind);
  static bool IsSameKind(CarType a, CarType b);
  // The quartic ease-in-out of the rhythm.
  static float QuartInOut(float p);

  std::vector<CarRate> curSceneCarRate;
  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  SceneDiffcultyInfo sceneDiffcultyInfo;
  std::optional<OccurCarEvent> nextCarEvent;
  std::optional<OccurCarEvent> runningCarEvent;
  int carSN = -1;
  float carIntervalScale = 1;
  float carEventInterval = 2;

  // How many subscriptions the module holds now (2 after Init, 0 after Destory).
  int subscriptionCount() const;

 private:
  bool Eligible(const CarRate& candidate, bool excludeIdle) const;
  int GhostCount() const;
  void Place(GameObject& obj, VectorEvent side, float createdX) const;
  // A multi-part entity (the tractor's head and tail).
  void PlaceParts(GameObject& root, VectorEvent side) const;

  Handle<GameEventMgr> eventMgr_;
  std::shared_ptr<IGameModeMgr> gameModeMgr_;
  Handle<IFatherGameControl> father_;
  Handle<CameraControl> camera_;
  std::shared_ptr<IDirectoryMgr> directory_;
  Handle<PrefabPool> prefabPool_;
  std::shared_ptr<IGameProgress> progress_;
  ScopedConnection speedLevelChanged_;
  ScopedConnection carRateChanged_;
};

}  // namespace hw
