/*
 * Drives four event modules through a level. InitDP gathers the collaborators, Start subscribes to
 * the level start and the end of spits, and OnStartLevel takes the day's tuning record and
 * initialises the modules. Update does nothing until that has happened once, then lets each module
 * run if its switch, forbid window and distance gate allow. The modules reach back through a
 * handle to this object, whose config and forbid times they share.
 */
#include "run/event/GameEventMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IGameProgress.h"
#include "foundation/factory/PrefabPool.h"
#include "run/camera/CameraControl.h"
#include "run/event/BigCarEventModule.h"
#include "run/event/CarEventModule.h"
#include "run/event/DadEventModule.h"
#include "run/event/EventConfigCheck.h"
#include "run/event/IEventRunContext.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/event/IPlaneBuffSource.h"
#include "run/event/PlaneEventModule.h"
#include "run/event/RunEventContext.h"
#include "run/level/IGameModeMgr.h"

namespace hw {

namespace {

// A module already bound in the container wins over a fresh one, so a binding can replace any of
// the four.
template <class M>
std::shared_ptr<M> ModuleFrom(Container& container) {
  if (auto bound = container.TryResolve<M>()) return bound;
  log::Debug("[GameEventMgr].[InitDP]: no ", typeid(M).name(), " bound; making one");
  return container.Instantiate<M>();
}
}  // namespace

void GameEventMgr::InitDP(Container& container) {
  Collaborators c;
  c.run = container.TryResolve<IEventRunContext>();
  // The fallback context is built by hand, so its own InitDP has to be called here before it is
  // used.
  if (!c.run) {
    auto made = std::make_shared<RunEventContext>();
    made->InitDP(container);
    c.run = made;
  }
  c.fatherStatus = HandleOf(container.TryResolve<IFatherStatus>());
  c.father = HandleOf(container.TryResolve<IFatherGameControl>());
  c.gameModeMgr = container.TryResolve<IGameModeMgr>();
  c.bigCarModule = ModuleFrom<BigCarEventModule>(container);
  c.carModule = ModuleFrom<CarEventModule>(container);
  c.dadModule = ModuleFrom<DadEventModule>(container);
  c.planeModule = ModuleFrom<PlaneEventModule>(container);
  SetCollaborators(std::move(c));
}

void GameEventMgr::SetCollaborators(Collaborators c) {
  run_ = std::move(c.run);
  fatherStatus_ = std::move(c.fatherStatus);
  father_ = std::move(c.father);
  gameModeMgr_ = std::move(c.gameModeMgr);
  bigCarModule_ = std::move(c.bigCarModule);
  carModule_ = std::move(c.carModule);
  dadModule_ = std::move(c.dadModule);
  planeModule_ = std::move(c.planeModule);
  // The array holds raw pointers into the shared pointers above, so it is rebuilt after they are
  // assigned. A missing module leaves a null entry, which the loops skip.
  eventModuleArr_ = {carModule_.get(), dadModule_.get(), planeModule_.get(), bigCarModule_.get()};
  Handle<GameEventMgr> self = GetHandle<GameEventMgr>();
  for (IEventModule* module : eventModuleArr_)
    if (module) module->SetEventMgr(self);
}

// Both sources are looked up once here; one that is absent now is not subscribed to later.
void GameEventMgr::Start() {
  if (IFatherGameControl* father = father_.Get())
    endSpit_ = father->EndSpitEvent().Subscribe([this] { cleanDadRunEvent(); });
  if (Event<>* started = run_ ? run_->StartLevelEvent() : nullptr)
    startLevel_ = started->Subscribe([this] { OnStartLevel(); });
}

// The callbacks capture this, so both connections are cut before the object goes. The modules are
// still owned at this point, which keeps the array's pointers valid.
void GameEventMgr::OnDestroy() {
  for (IEventModule* module : eventModuleArr_)
    if (module) module->Destory();
  endSpit_.Disconnect();
  startLevel_.Disconnect();
}

void GameEventMgr::OnStartLevel() {
  std::shared_ptr<GameEventConfig> dayConfig = run_ ? run_->getEventConfig() : nullptr;
  if (dayConfig) {
    // Corrects the shared record in place, so other holders of it see the replaced values too.
    EventConfigCheck::Apply(*dayConfig, "the chosen day's tuning record");
    config = std::move(dayConfig);
  } else {
    log::Warn("[GameEventMgr].[OnStartLevel]: the chosen day has no tuning record; using the defaults");
    config = std::make_shared<GameEventConfig>();
  }
  // In the start menu, or without a run context, the previous car rates stay; a missing entry
  // otherwise resets them to defaults.
  if (run_ && run_->state() != GameStateEnum::StartMenu)
    sceneDiffcultyInfo = run_->GetSceneDiffculty().value_or(SceneDiffcultyInfo{});
  // Runs after config and the car rates are set, so a module's Init can read this level's values.
  for (IEventModule* module : eventModuleArr_)
    if (module) module->Init();
  levelInitialised_ = true;
}

double GameEventMgr::Now() const { return engine().time().time(); }

IFatherGameControl* GameEventMgr::father() const { return father_.Get(); }
IFatherStatus* GameEventMgr::fatherStatus() const { return fatherStatus_.Get(); }

// Without a mode manager the mode counts as Normal, so neither the big car battle stop nor the
// sprint exemption in Update applies.
GameModeEnum GameEventMgr::gameMode() const {
  return gameModeMgr_ ? gameModeMgr_->GetCurrencyGameMode() : GameModeEnum::Normal;
}

// A gate of -1 means no limit and any other value below 1 keeps cars off. With 50, cars start once
// the run's summed distance reaches 50; without a father's record a positive gate stays shut.
bool GameEventMgr::DistanceGateOpen() const {
  const int gate = config->forbidCarDistance;
  if (gate == -1) return true;
  if (gate < 1) return false;
  const IFatherStatus* status = fatherStatus_.Get();
  return status && status->SumDistance() >= static_cast<float>(gate);
}

void GameEventMgr::Update() {
  // Nothing is scheduled before the level's tuning record has been taken.
  if (!levelInitialised_ || !eventSwitch || gameMode() == GameModeEnum::BigCarBattle) return;
  const double now = Now();
  // -1 means no window. A window ending at 12.0 is cleared in the first running frame whose time
  // is 12.0 or later, and events resume in that same frame.
  if (forbidDadEventTimestamp >= 0 && forbidDadEventTimestamp <= now) forbidDadEventTimestamp = -1;
  // The father's module goes before the car window is read, so a car window it sets in this call
  // already holds back cars in this frame.
  if (config->dadEventSwitch && forbidDadEventTimestamp == -1 && dadModule_) dadModule_->Update();
  if (forbidCarEventTimestamp >= 0 && forbidCarEventTimestamp <= now) forbidCarEventTimestamp = -1;
  // A sprint ignores the car forbid window but still obeys the distance gate and the car switch.
  if (DistanceGateOpen() && config->carEventSwitch &&
      (forbidCarEventTimestamp == -1 || gameMode() == GameModeEnum::Sprint) && carModule_)
    carModule_->Update();
  if (config->planeEventSwitch && planeModule_) planeModule_->Update();
  if (config->bigCarEventSwitch && bigCarModule_) bigCarModule_->Update();
}

// Goes straight to the module, past the switches, windows and distance gate that Update checks.
GameObject* GameEventMgr::notifyCarEvent(const OccurCarEvent& event) {
  return carModule_ ? carModule_->notifyCarEvent(event) : nullptr;
}

GameObject* GameEventMgr::notifyPlaneEvent(const OccurPlaneEvent& event) {
  return planeModule_ ? planeModule_->notifyPlaneEvent(event) : nullptr;
}

GameObject* GameEventMgr::occurPlaneImmediately() {
  return planeModule_ ? planeModule_->occurPlaneImmediately() : nullptr;
}

void GameEventMgr::cleanDadRunEvent() {
  if (dadModule_) dadModule_->runningDadEvent.reset();
}

std::optional<OccurCarEvent> GameEventMgr::nextBigCarEvent() const {
  return bigCarModule_ ? bigCarModule_->nextBigCarEvent : std::nullopt;
}

// Empty both when no father event is running and when there is no father module.
std::optional<OccurDadEvent> GameEventMgr::runningDadEvent() const {
  return dadModule_ ? dadModule_->runningDadEvent : std::nullopt;
}

}  // namespace hw
