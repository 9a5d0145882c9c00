/*
 * Runs one big-car battle at a time as a state machine. A released car moves it from None to
 * CreateBigCar, a living father within reach to WaitCrash, and StartFight to Fighting, where kicks
 * and clock steps both end in Settle. Settle raises the finish event, tells the car the result and
 * returns to None, which lets the next car in. The car is held by handle and can vanish between
 * frames, so Step checks it first.
 */
#include "actors/entity/BigCarBattleMgr.h"

#include <cmath>

#include "actors/child/IChildGameControl.h"
#include "actors/entity/IBigCar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IFatherGameControl.h"
#include "run/level/IGameModeMgr.h"

namespace hw {

float BattleShare(float part, float total) { return total > 0 ? part / total : 0; }

void BigCarBattleMgr::InitDP(Container& container) {
  Collaborators c;
  c.child = HandleOf(container.TryResolve<IChildGameControl>());
  c.father = HandleOf(container.TryResolve<IFatherGameControl>());
  c.eventMgr = HandleOf(container.TryResolve<GameEventMgr>());
  c.modeMgr = container.TryResolve<IGameModeMgr>();
  SetCollaborators(std::move(c));
}

void BigCarBattleMgr::SetCollaborators(Collaborators c) {
  c_ = std::move(c);
  // The old subscription goes first, so a previous event manager can't start a battle even when
  // the new set has none.
  released_.Disconnect();
  if (GameEventMgr* events = c_.eventMgr.Get())
    released_ = events->onTriggerBigCarEvent.Subscribe([this](GameObject& g) {
      if (IBigCar* car = g.GetComponent<IBigCar>()) StartBigCar(*car);
    });
  if (IChildGameControl* child = c_.child.Get()) child->SetBigCarBattleMgr(GetHandle<IBigCarBattleMgr>());
}

float BigCarBattleMgr::ChildProcess() const {
  return BattleShare(static_cast<float>(curTickCount), static_cast<float>(totalTickCount));
}

float BigCarBattleMgr::BigCarProcess() const { return BattleShare(useTime, totalTime); }

void BigCarBattleMgr::StartBigCar(IBigCar& car) {
  if (state_ != StateEnum::None) return;
  auto* comp = dynamic_cast<Component*>(&car);
  if (!comp) return;
  state_ = StateEnum::CreateBigCar;
  if (c_.modeMgr) c_.modeMgr->SetGameMode(GameModeEnum::BigCarBattle);
  bigCar_ = comp->GetHandle<IBigCar>();
}

bool BigCarBattleMgr::StartFightNow() {
  if (state_ != StateEnum::WaitCrash) return false;
  IBigCar* car = bigCar_.Get();
  // With the car gone the state stays WaitCrash, and the next Step resets it.
  if (!car) return false;
  // State, totals and counters are set before the event is raised, so subscribers read this
  // fight's numbers and not the last one's.
  state_ = StateEnum::Fighting;
  car->CatchBigCar();
  totalTickCount = car->kickCount();
  totalTime = car->timeout();
  curTickCount = 0;
  useTime = 0;
  startTime = static_cast<float>(engine().time().time());
  onStartFight.Raise(c_.child.Get(), car);
  return true;
}

void BigCarBattleMgr::Update() { Step(engine().time().deltaTime()); }

void BigCarBattleMgr::Step(float dt) {
  IBigCar* car = bigCar_.Get();
  if (state_ != StateEnum::None && !car) {
    // The car left play (removed far behind): nothing left to fight.
    state_ = StateEnum::None;
    if (c_.modeMgr) c_.modeMgr->SetGameMode(GameModeEnum::Normal);
    return;
  }
  if (state_ == StateEnum::CreateBigCar) {
    IFatherGameControl* father = c_.father.Get();
    if (!father) return;
    if (std::fabs(father->PositionX() - car->transform().position().x) > fightDistance) return;
    if (father->IsAlive()) {
      state_ = StateEnum::WaitCrash;
      if (IChildGameControl* child = c_.child.Get()) child->EnterKickBigCarMode();
    } else {
      bigCar_ = {};
      state_ = StateEnum::None;
      if (c_.modeMgr) c_.modeMgr->SetGameMode(GameModeEnum::Normal);
    }
  } else if (state_ == StateEnum::Fighting) {
    // The car's time scale drives the clock: at scale 2, a frame of 0.02 s uses up 0.04 s of
    // totalTime.
    useTime += dt * car->timeScale();
    Settle();
  }
}

void BigCarBattleMgr::KickCar(int) {
  if (state_ != StateEnum::Fighting) return;
  // Raised before the count goes up, so on the first kick subscribers still read 0 from
  // CurTickCount.
  onKickCarEvent.Raise();
  ++curTickCount;
  Settle();
  // The deciding kick skips KickBigCar, because Settle has already sent the car its FightFinish.
  if (state_ == StateEnum::Fighting)
    if (IBigCar* car = bigCar_.Get()) car->KickBigCar();
}

void BigCarBattleMgr::Settle() {
  // The win is tested first, so a fight that reaches both limits at once counts as won.
  bool won = curTickCount >= totalTickCount;
  bool lost = !won && useTime >= totalTime;
  if (!won && !lost) return;
  IBigCar* car = bigCar_.Get();
  // Leaving Fighting before the event makes a KickCar from a subscriber do nothing, so one fight
  // can't settle twice.
  state_ = StateEnum::FightFinish;
  victory = won;
  onFinishEvent.Raise(victory);
  if (car) car->FightFinish(c_.child.Get(), victory);
  bigCar_ = {};
  state_ = StateEnum::None;
  if (c_.modeMgr) c_.modeMgr->SetGameMode(GameModeEnum::Normal);
}

}  // namespace hw
