#pragma once
// The big-car module: a big car of the level's scene now and then (never in the last 25
// units of the level), with windows that hold back cars and father events around each
// arrival. Until the battle exists it releases whatever template the factory has.
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IEventModule.h"

namespace hw {

class IFatherStatus;

class GameEventMgr::BigCarEventModule : public IEventModule {
 public:
  // Fixed room width of the end-of-level rule, and the margin before the end.
  static constexpr float kRoomWidth = 40;
  static constexpr float kEndMargin = 25;
  static constexpr double kDadWindow = 5;

  using Inject = Deps<Optional<IFatherStatus>>;
  explicit BigCarEventModule(std::shared_ptr<IFatherStatus> status);

  EventModuleType moduleType() const override { return EventModuleType::BigCarEvent; }
  GameEventMgr* eventMgr() const override { return eventMgr_.Get(); }
  void SetEventMgr(Handle<GameEventMgr> mgr) override { eventMgr_ = std::move(mgr); }
  void Init() override;
  void Update() override;
  void Destory() override {}

  // The big-car kind of the level's scene (ElectictTruck when the table has none).
  CarType FeatchBigCarType() const;

  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  std::optional<OccurCarEvent> nextBigCarEvent;

 private:
  Handle<GameEventMgr> eventMgr_;
  Handle<IFatherStatus> status_;
};

}  // namespace hw
