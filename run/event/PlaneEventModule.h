#pragma once
// The plane module: once the plane function is unlocked and the father has walked far
// enough, sends an aeroplane carrying a drawn pick-up item from a drawn side.
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IEventModule.h"

namespace hw {

class GameObject;
class IDirectoryMgr;
class IFatherGameControl;
class IFatherStatus;
class IGameProgress;
class IPlaneBuffSource;
class PrefabPool;

class GameEventMgr::PlaneEventModule : public IEventModule {
 public:
  static constexpr float kBehindStartOffset = -20;
  static constexpr float kFrontStartOffset = 23;
  static constexpr float kItemLocalY = -0.35f;
  // The carrying bone of the plane template: the object "Bone" under its skeleton.
  static constexpr const char* kCarryBoneName = "Bone";

  using Inject = Deps<Optional<IFatherGameControl>, Optional<IPlaneBuffSource>, Optional<IDirectoryMgr>,
                      Optional<PrefabPool>, Optional<IFatherStatus>, Optional<IGameProgress>>;
  PlaneEventModule(std::shared_ptr<IFatherGameControl> father, std::shared_ptr<IPlaneBuffSource> buffs,
                   std::shared_ptr<IDirectoryMgr> directory, std::shared_ptr<PrefabPool> prefabPool,
                   std::shared_ptr<IFatherStatus> status, std::shared_ptr<IGameProgress> progress);

  EventModuleType moduleType() const override { return EventModuleType::PlaneEvent; }
  GameEventMgr* eventMgr() const override { return eventMgr_.Get(); }
  void SetEventMgr(Handle<GameEventMgr> mgr) override { eventMgr_ = std::move(mgr); }
  void Init() override;
  void Update() override;
  void Destory() override {}

  DroppedItemType calculateDroppedItemType();
  // The item rule alone for a draw r of 0 to 99 (no buff).
  static DroppedItemType ItemForDraw(const GameEventConfig& config, int r);
  GameObject* notifyPlaneEvent(const OccurPlaneEvent& event);
  GameObject* occurPlaneImmediately();

  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  float planeEventInterval = 10;
  std::optional<OccurPlaneEvent> nextPlaneEvent;
  std::optional<OccurPlaneEvent> runningPlaneEvent;

 private:
  OccurPlaneEvent Draw(double beginTime);
  VectorEvent DrawSide();

  Handle<GameEventMgr> eventMgr_;
  Handle<IFatherGameControl> father_;
  std::shared_ptr<IPlaneBuffSource> buffs_;
  std::shared_ptr<IDirectoryMgr> directory_;
  Handle<PrefabPool> prefabPool_;
  Handle<IFatherStatus> status_;
  std::shared_ptr<IGameProgress> progress_;
  bool warnedNoFlight_ = false;
};

}  // namespace hw
