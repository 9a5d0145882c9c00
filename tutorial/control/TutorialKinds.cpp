/*
 * Connects each tutorial component to the level and lets it change the scene while its tutorial
 * runs. InitDP first lets the kind fetch its collaborators, then registers it with the
 * TutorialControl as an ISpecificTutorial. Init and CompleteGuid form a pair: where both are
 * overridden, the first switches the event manager off and the second switches it on again. A
 * collaborator may be missing, so each use checks for it and skips its step.
 */
#include "tutorial/control/TutorialKinds.h"

#include "actors/father/Father.h"
#include "actors/father/FatherGameControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IGameProgress.h"
#include "run/event/GameEventMgr.h"
#include "run/level/ILevelDirector.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameSetting.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"
#include "tutorial/control/TutorialControl.h"

namespace hw {

namespace {
// A scene component from the context, else the scene's own (a test scene binds few).
template <class T>
Handle<T> Find(Container& container, Engine& engine) {
  if (auto made = container.TryResolve<T>()) return HandleOf(made);
  if (T* found = engine.FindObjectOfType<T>(true)) return found->template GetHandle<T>();
  // An empty handle means neither place had one; the users test it each time.
  return {};
}
}  // namespace

void BaseSpecificTutorial::InitDP(Container& container) {
  // Runs even for a kind that then declines to register, and before registration, so a registered
  // tutorial already has its collaborators.
  InjectKind(container);
  if (!ShouldRegister()) return;
  auto control = container.TryResolve<TutorialControl>();
  if (!control) {
    log::Warn("[SpecificTutorial]: no tutorial controller in the level context; ", tutorialClass(), " never runs");
    return;
  }
  control->RegisterSpecificTutorial(GetHandle<ISpecificTutorial>());
}

void BaseActionTutorial::InjectKind(Container& container) {
  SetCollaborators(Find<LevelControl>(container, engine()), Find<UIControl>(container, engine()),
                   Find<GameEventMgr>(container, engine()), Find<GameSetting>(container, engine()),
                   Find<FatherGameControl>(container, engine()));
}

void BaseActionTutorial::SetCollaborators(Handle<LevelControl> levelCtl, Handle<UIControl> uiCtl,
                                          Handle<GameEventMgr> eventMgr, Handle<GameSetting> gameSetting,
                                          Handle<FatherGameControl> father) {
  levelCtl_ = std::move(levelCtl);
  uiCtl_ = std::move(uiCtl);
  eventMgr_ = std::move(eventMgr);
  gameSetting_ = std::move(gameSetting);
  father_ = std::move(father);
}

void BaseActionTutorial::Init(int recurIndex) {
  if (UIControl* ui = uiCtl_.Get()) {
    ui->disableGameEndUI = true;
    ui->disableDayUIOnGameStart = true;
  }
  if (GameEventMgr* events = eventMgr_.Get()) events->OffSwitch();
  if (GameSetting* setting = gameSetting_.Get()) {
    // Saved for CompleteGuid. A second Init without it in between would save the false written
    // here.
    oldBottleCapSwitch = setting->bottleCapSwitch;
    setting->bottleCapSwitch = false;
  }
  // Index 0 is a fresh start and leaves the level alone; any other value resumes.
  if (recurIndex != 0) RestartGuid();
}

void BaseActionTutorial::RestartGuid() {
  LevelControl* level = levelCtl_.Get();
  if (!level) return;
  // StartLevel must find no director here, so it is disabled and unhooked first. Only a director
  // that is also a Component can be disabled.
  if (ILevelDirector* director = level->startDirector.Get())
    if (auto* component = dynamic_cast<Component*>(director)) component->SetEnabled(false);
  level->startDirector = {};
  level->StartLevel();
  // The skipped cut-scene would have got him up: a father left drinking never walks again.
  if (FatherGameControl* f = father_.Get())
    if (Father* dad = f->gameObject().GetComponent<Father>(); dad && dad->hasDrink) dad->OnStartGoHome();
  if (UIControl* ui = uiCtl_.Get()) {
    ui->EnablePlayUI();
    ui->HideStartUI();
  }
}

void BaseActionTutorial::CompleteGuid() {
  UIControl* ui = uiCtl_.Get();
  if (ui) ui->disableGameEndUI = false;
  // With no Init before, this writes the field's default, true.
  if (GameSetting* setting = gameSetting_.Get()) setting->bottleCapSwitch = oldBottleCapSwitch;
  if (GameEventMgr* events = eventMgr_.Get()) events->OnSwitch();
  if (FatherGameControl* father = father_.Get()) father->SetSpeed(3);
  if (ui) ui->OpenDayUI();
}

void PlaneTutorial::InjectKind(Container& container) { eventMgr_ = Find<GameEventMgr>(container, engine()); }

void PlaneTutorial::Init(int) {
  if (GameEventMgr* events = eventMgr_.Get()) events->OffSwitch();
}

void PlaneTutorial::CompleteGuid() {
  if (GameEventMgr* events = eventMgr_.Get()) events->OnSwitch();
}

void EnableFunctionTutorial::InjectKind(Container& container) {
  progress_ = container.TryResolve<IGameProgress>();
  world_ = Find<GameWorld>(container, engine());
}

// Worked out afresh at each call: true only with the function unlocked and the world in the start
// menu. A missing progress object or world gives false.
bool EnableFunctionTutorial::autoStart() const {
  GameWorld* world = world_.Get();
  return progress_ && progress_->unlockFunctionSet().contains(functionSwitch) && world &&
         world->state() == GameStateEnum::StartMenu;
}

}  // namespace hw
