#pragma once
// The big-car battle of a road level: takes the big car the event generator releases, sends
// the child onto the cart when it comes within reach of the father, counts the child's kicks
// against the car's clock and settles the fight.
#include <memory>

#include "actors/child/IBigCarBattleMgr.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/BindsAs.h"
#include "run/bigcar/IBigCarBattleProgress.h"

namespace hw {

class GameEventMgr;
class IBigCar;
class IChildGameControl;
class IFatherGameControl;
class IGameModeMgr;

class BigCarBattleMgr : public Component,
                        public BindsAs<BigCarBattleMgr, BigCarBattleMgr, IBigCarBattleProgress>,
                        public IBigCarBattleMgr,
                        public IBigCarBattleProgress {
 public:
  enum class StateEnum { None = 0, CreateBigCar = 1, WaitCrash = 2, Fighting = 3, FightFinish = 4 };

  float totalTime = 0;
  int totalTickCount = 0;
  int curTickCount = 0;
  float useTime = 0;
  float startTime = 0;
  bool victory = false;
  float fightDistance = 15;

  Event<bool> onFinishEvent;
  Event<IChildGameControl*, IBigCar*> onStartFight;
  Event<> onKickCarEvent;

  void InitDP(Container& container) override;
  struct Collaborators {
    Handle<IChildGameControl> child;
    Handle<IFatherGameControl> father;
    Handle<GameEventMgr> eventMgr;
    std::shared_ptr<IGameModeMgr> modeMgr;
  };
  void SetCollaborators(Collaborators c);

  StateEnum state() const { return state_; }
  IBigCar* bigCar() const { return bigCar_.Get(); }
  // The child's share of the fight and the clock's, each 0 to 1; 0 for a count or time of 0.
  float ChildProcess() const;
  float BigCarProcess() const;

  void StartBigCar(IBigCar& car);
  bool StartFightNow();
  // The per-frame step.
  void Step(float dt);

  // ---- IBigCarBattleMgr
  Event<bool>& FinishEvent() override { return onFinishEvent; }
  void StartFight() override { StartFightNow(); }
  void KickCar(int value) override;

  // ---- IBigCarBattleProgress
  ScopedConnection SubscribeFightStart(std::function<void()> onStart) override {
    return onStartFight.Subscribe([f = std::move(onStart)](IChildGameControl*, IBigCar*) { f(); });
  }
  Event<bool>& FightFinishEvent() override { return onFinishEvent; }
  Event<>& KickCarEvent() override { return onKickCarEvent; }
  int CurTickCount() const override { return curTickCount; }
  int TotalTickCount() const override { return totalTickCount; }
  float UseTime() const override { return useTime; }
  float TotalTime() const override { return totalTime; }

 protected:
  void Update() override;

 private:
  void Settle();
  Collaborators c_;
  StateEnum state_ = StateEnum::None;
  Handle<IBigCar> bigCar_;
  ScopedConnection released_;
};

// Division as reals, 0 for a total of 0 or less.
float BattleShare(float part, float total);

}  // namespace hw
