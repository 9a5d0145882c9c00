#pragma once
// The father module: the father-event interval by speed level, spits due by the run
// distance, drops allowed by the drop list, fake and front draws, and the protection
// window that keeps cars away around a drop or a spit.
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IEventModule.h"

namespace hw {

class IFatherGameControl;
class IFatherStatus;
class IGameModeMgr;

class GameEventMgr::DadEventModule : public IEventModule {
 public:
  // The world comes from the generator's run context.
  using Inject = Deps<Optional<IFatherGameControl>, Optional<IGameModeMgr>, Optional<IFatherStatus>>;
  DadEventModule(std::shared_ptr<IFatherGameControl> father, std::shared_ptr<IGameModeMgr> gameModeMgr,
                 std::shared_ptr<IFatherStatus> status);

  EventModuleType moduleType() const override { return EventModuleType::DadEvent; }
  GameEventMgr* eventMgr() const override { return eventMgr_.Get(); }
  void SetEventMgr(Handle<GameEventMgr> mgr) override { eventMgr_ = std::move(mgr); }
  void Init() override;
  void Update() override;
  void Destory() override;

  void OnChangeSpeedLevel(int speedLevel);
  DadEvent calculateDadEvent(bool allowSpit);
  bool SpitDue() const;
  bool DropAllowed() const;
  void notifyDadEvent(const OccurDadEvent& event);
  void DropProtection();
  static bool IsDropKind(DadEvent kind);
  // The interval rule alone: base − (2/1 + … + 2/L), not below least.
  static float IntervalFor(float base, float least, int speedLevel);

  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  float dadEventInterval = 9;
  std::optional<OccurDadEvent> nextDadEvent;
  std::optional<OccurDadEvent> runningDadEvent;

  int subscriptionCount() const { return speedLevelChanged_.Connected() ? 1 : 0; }

 private:
  Handle<GameEventMgr> eventMgr_;
  Handle<IFatherGameControl> father_;
  std::shared_ptr<IGameModeMgr> gameModeMgr_;
  Handle<IFatherStatus> status_;
  ScopedConnection speedLevelChanged_;
};

}  // namespace hw
