/*
 * Chooses which tutorial runs and steps it through its scenes. InitializeTutorial takes up a saved
 * resume point, or else lists the eligible tutorials and either starts one or lets them listen for
 * their trigger. The director's completeEvent drives GuidComplete, which plays the next scene or,
 * after the last, records completion and chooses again. An end of the level saves the current
 * scene and restarts the game. Kinds must be registered before Initialize, and a choice made
 * before Start waits in pending_.
 */
#include "tutorial/control/TutorialControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/contracts/ITutorialMgr.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameSetting.h"
#include "run/world/GameWorld.h"
#include "tutorial/config/ITutorialSetting.h"
#include "tutorial/director/CommandDirector.h"

namespace hw {

namespace {
// Builds a new list because the inputs belong to the loaded configuration, which must stay
// unchanged for later replays.
CommandList Join(const CommandList& first, const CommandList& second) {
  CommandList all = first;
  all.insert(all.end(), second.begin(), second.end());
  return all;
}
}  // namespace

void TutorialControl::InitDP(Container& container) {
  auto director = container.TryResolve<CommandDirector>();
  InitDP(container.TryResolve<ITutorialSetting>(), director.get(), HandleOf(container.TryResolve<LevelControl>()),
         container.TryResolve<ITutorialMgr>(), container.TryResolve<IUserBehaviorUpload>(),
         HandleOf(container.TryResolve<GameSetting>()), HandleOf(container.TryResolve<GameWorld>()),
         HandleOf(container.TryResolve<DayLevelMgr>()));
}

void TutorialControl::InitDP(std::shared_ptr<ITutorialSetting> tutorialSetting, ICommandDirector* director,
                             Handle<LevelControl> levelCtl, std::shared_ptr<ITutorialMgr> mgr,
                             std::shared_ptr<IUserBehaviorUpload> userAnalyse, Handle<GameSetting> gameSetting,
                             Handle<GameWorld> gameWorld, Handle<DayLevelMgr> dayMgr) {
  tutorialSetting_ = std::move(tutorialSetting);
  // The raw pointer does not keep the director alive; directorHandle_ is checked before each Play
  // to see whether it still exists.
  scriptDirector_ = director;
  if (auto* component = dynamic_cast<Component*>(director)) directorHandle_ = component->GetHandle<Component>();
  levelCtl_ = std::move(levelCtl);
  mgr_ = std::move(mgr);
  userAnalyse_ = std::move(userAnalyse);
  gameSetting_ = std::move(gameSetting);
  gameWorld_ = std::move(gameWorld);
  dayMgr_ = std::move(dayMgr);
  // The callbacks capture this, so their connections are held in members of the same object.
  if (scriptDirector_) directorComplete_ = scriptDirector_->completeEvent.Subscribe([this] { GuidComplete(); });
  if (LevelControl* level = levelCtl_.Get()) {
    endLevel_ = level->onEndLevelEvent.Subscribe([this](bool victory) { OnEndLevelEventCB(victory); });
    pendingStart_ = level->onPendingStartLevelEvent.Subscribe([this] { OnPendingStartLevelCB(); });
  }
}

// The first kind registered under a class name stays; a later one with the same name is warned
// about and ignored.
void TutorialControl::RegisterSpecificTutorial(Handle<ISpecificTutorial> kind) {
  ISpecificTutorial* k = kind.Get();
  if (!k) return;
  std::string name = k->tutorialClass();
  if (tutorialDict_.contains(name)) {
    log::Warn("TutorialControl.RegisterSpecificTutorial: already contains (", name, ")");
    return;
  }
  tutorialDict_.emplace(std::move(name), std::move(kind));
}

// Null means either an unregistered name or a kind that has since been destroyed, so callers must
// check on every use.
ISpecificTutorial* TutorialControl::KindOf(const std::string& tutorialClass) const {
  auto it = tutorialDict_.find(tutorialClass);
  return it == tutorialDict_.end() ? nullptr : it->second.Get();
}

bool TutorialControl::InMenu() const {
  GameWorld* world = gameWorld_.Get();
  return world && world->state() == GameStateEnum::StartMenu;
}

void TutorialControl::Initialize() { InitializeTutorial(); }

// Runs at initialization and again after each completed tutorial, so finishing one can lead
// straight into the next.
void TutorialControl::InitializeTutorial() {
  GameSetting* setting = gameSetting_.Get();
  if (setting && !setting->enableTutorial) return;
  if (!mgr_ || !tutorialSetting_) return;
  std::optional<RecurTutorialData> recur = mgr_->recurTutorial();
  if (recur) {
    ISpecificTutorial* kind = KindOf(recur->tutorialName);
    if (!kind) {
      log::Warn("TutorialControl.Initialize: Recur Tutorial Control Miss(TutorialName:(", recur->tutorialName,
                "), index:(", recur->recurIndex, "))");
      return;
    }
    // An unknown tutorial counts as having no scenes, so any resume index other than 0 is
    // cancelled below. With three scenes, only 1 and 2 are resumed.
    const TutorialInfo* info = tutorialSetting_->GetTutorialConfig(recur->tutorialName);
    int count = info ? static_cast<int>(info->scrpits.size()) : 0;
    if (recur->recurIndex == 0) {
      // A failure in the first scene: the tutorial is chosen again as for a new player.
      mgr_->CancelRecurIndex();
      recur.reset();
    } else if (recur->recurIndex < 0 || recur->recurIndex >= count) {
      log::Warn("TutorialControl.Initialize: resume point (", recur->tutorialName, ", ", recur->recurIndex,
                ") names no scene of its ", count, "; cancelled");
      mgr_->CancelRecurIndex();
      recur.reset();
    } else {
      curTutorialName_ = recur->tutorialName;
      tutorialIndex_ = recur->recurIndex;
      tutorialInfo_ = info;
      // The saved point is not cancelled yet; RestartGuide does that once the scene is about to
      // replay. If Start has not run, it will pick up the pending resume.
      pending_ = Pending::Resume;
      if (hasStarted()) RunPending();
      return;
    }
  }
  bool inMenu = InMenu();
  std::vector<const TutorialInfo*> list = GetCanListenTutorial(!inMenu);
  // In the menu only kinds with enableByLevel false remain, and in a level only those with it
  // true.
  std::erase_if(list, [&](const TutorialInfo* info) {
    ISpecificTutorial* kind = KindOf(info->tutorialClass);
    return !kind || kind->enableByLevel() == inMenu;
  });
  OnTutorialStartOrListenHandle(list);
}

// Applies the data's conditions to the registered kinds and returns the matches in rank order. The
// kind's own enableByLevel is left to the callers to filter.
std::vector<const TutorialInfo*> TutorialControl::GetCanListenTutorial(bool isInLevel) const {
  std::vector<const TutorialInfo*> list;
  if (!tutorialSetting_ || !mgr_) return list;
  DayLevelMgr* days = dayMgr_.Get();
  for (const auto& [name, kind] : tutorialDict_) {
    const TutorialInfo* info = tutorialSetting_->GetTutorialConfig(name);
    if (!info || !info->enableCondition || completedHere_.contains(name)) continue;
    const TutorialCondition& condition = *info->enableCondition;
    bool complete = mgr_->HasCompleteGuide(name);
    // Without a day manager the current day is unknown, so a tutorial with a minimum day is held
    // back.
    if (condition.enableDayNum != -1 && (!days || days->getDay() < condition.enableDayNum)) continue;
    if (isInLevel) {
      int chosen = days ? days->GetChosenDay() : -1;
      // When triggerByLevel is set, the tutorial must be incomplete and the chosen day must equal
      // it. The next two tests split on completion: with forceEnableDayNum 3 and no
      // triggerByLevel, chosen day 3 admits the tutorial only if it is complete, and other days
      // only if it is not.
      if (condition.triggerByLevel != -1 && (complete || chosen != condition.triggerByLevel)) continue;
      if (complete && chosen != condition.forceEnableDayNum) continue;
      if (!complete && chosen == condition.forceEnableDayNum) continue;
    } else if (complete) {
      continue;
    }
    if (condition.frontTutorial &&
        !std::all_of(condition.frontTutorial->begin(), condition.frontTutorial->end(),
                     [&](const std::string& front) { return mgr_->HasCompleteGuide(front); }))
      continue;
    list.push_back(info);
  }
  // The dictionary iterates by class name, so sorting is needed to restore the order of the data.
  std::sort(list.begin(), list.end(),
            [](const TutorialInfo* a, const TutorialInfo* b) { return a->priority < b->priority; });
  return list;
}

// The whole list is searched for a self-starting kind before anything listens. If the first entry
// listens and the second starts by itself, the second runs and the first is not set listening.
void TutorialControl::OnTutorialStartOrListenHandle(const std::vector<const TutorialInfo*>& list) {
  tutorialListenSet_.clear();
  for (const TutorialInfo* info : list) {
    ISpecificTutorial* kind = KindOf(info->tutorialClass);
    if (kind && kind->autoStart()) {
      TriggerTutorial(*kind);
      return;
    }
  }
  for (const TutorialInfo* info : list) OnTutorialListen(info->tutorialClass);
}

void TutorialControl::OnTutorialListen(const std::string& tutorialClass) {
  if (tutorialListenSet_.contains(tutorialClass)) return;
  ISpecificTutorial* kind = KindOf(tutorialClass);
  if (!kind) return;
  tutorialListenSet_.insert(tutorialClass);
  kind->StartListen();
}

void TutorialControl::CleanTutorialListen() {
  for (const std::string& name : tutorialListenSet_)
    if (ISpecificTutorial* kind = KindOf(name)) kind->CancelListen();
  tutorialListenSet_.clear();
}

// Only a listening tutorial can be triggered. Starting one empties the set, so a late trigger for
// another has no effect.
void TutorialControl::TriggerTutorialByName(const std::string& name) {
  if (!tutorialListenSet_.contains(name)) return;
  if (ISpecificTutorial* kind = KindOf(name)) TriggerTutorial(*kind);
}

void TutorialControl::TriggerTutorial(ISpecificTutorial& kind) {
  CleanTutorialListen();
  curTutorialName_ = kind.tutorialClass();
  tutorialIndex_ = 0;
  tutorialInfo_ = tutorialSetting_ ? tutorialSetting_->GetTutorialConfig(*curTutorialName_) : nullptr;
  // Before the first start only the choice is recorded; RunPending later makes the same Init and
  // StartGuide calls.
  if (!hasStarted()) {
    pending_ = Pending::Start;
    return;
  }
  kind.Init(0);
  if (kind.autoStart()) StartGuide();
}

void TutorialControl::Start() { RunPending(); }

void TutorialControl::RunPending() {
  // Cleared before acting, so the pending choice runs once and OnEndLevelEventCB sees that playing
  // has begun.
  Pending pending = std::exchange(pending_, Pending::None);
  if (pending == Pending::None || !curTutorialName_) return;
  ISpecificTutorial* kind = KindOf(*curTutorialName_);
  if (!kind) return;
  kind->Init(tutorialIndex_);
  if (pending == Pending::Resume) {
    // A road lesson resumed in the start menu waits for the player's start, as a fresh one
    // does: its restart list would otherwise play over the menu.
    if (kind->enableByLevel() && InMenu()) {
      // OnPendingStartLevelCB consumes this flag and then plays the restart list.
      resumeAtLevelStart_ = true;
      return;
    }
    RestartGuide();
  } else if (kind->autoStart()) {
    StartGuide();
  }
}

void TutorialControl::StartGuide() {
  if (!curTutorialName_) return;
  // Copied because GuidComplete resets curTutorialName_ when the tutorial has no scenes, and the
  // name is still needed afterwards.
  std::string name = *curTutorialName_;
#ifdef HW_DEBUG
  log::Debug("[TutorialCtl] [StartGuid] ", name);
#endif
  if (mgr_) mgr_->StartTutorial(name);
  tutorialIndex_ = 0;
  GuidComplete();
  if (userAnalyse_) userAnalyse_->StartTuition(name);
}

// Plays the scene at tutorialIndex_ or finishes the tutorial. With two scenes, StartGuide's call
// plays scene 0, the first completeEvent plays scene 1, and the second finds index 2 and finishes.
void TutorialControl::GuidComplete() {
  if (!curTutorialName_) return;
  int count = tutorialInfo_ ? static_cast<int>(tutorialInfo_->scrpits.size()) : 0;
  if (tutorialIndex_ < count) {
    const TutorialSceneInfo& scene = tutorialInfo_->scrpits[static_cast<std::size_t>(tutorialIndex_)];
    // Advanced before Play so that a completion raised during Play moves on to the next scene.
    // While a scene plays, the index is therefore one past it.
    ++tutorialIndex_;
    if (scriptDirector_ && directorHandle_.Get())
      scriptDirector_->Play(Join(scene.scriptScriptList, scene.commonScriptList));
    return;
  }
  std::string name = *curTutorialName_;
  if (ISpecificTutorial* kind = KindOf(name)) kind->CompleteGuid();
  if (userAnalyse_) userAnalyse_->FinishTuition(name);
  completedHere_.insert(name);
  // Recorded before choosing again, because other tutorials may list this one in frontTutorial.
  if (mgr_) mgr_->CompleteGuide(name);
  curTutorialName_.reset();
  tutorialIndex_ = 0;
  tutorialInfo_ = nullptr;
  // Must come last: it may set a new current tutorial, which the resets above would otherwise
  // erase.
  InitializeTutorial();
}

// Replays the resumed scene with its restart list in place of the normal script; later scenes then
// follow through GuidComplete as usual.
void TutorialControl::RestartGuide() {
  int count = tutorialInfo_ ? static_cast<int>(tutorialInfo_->scrpits.size()) : 0;
  if (tutorialIndex_ < 0 || tutorialIndex_ >= count) return;
  const TutorialSceneInfo& scene = tutorialInfo_->scrpits[static_cast<std::size_t>(tutorialIndex_)];
  ++tutorialIndex_;
  if (mgr_) mgr_->CancelRecurIndex();
  if (scriptDirector_ && directorHandle_.Get())
    scriptDirector_->Play(Join(scene.restartScript, scene.commonScriptList));
}

void TutorialControl::OnEndLevelEventCB(bool) {
  // The flag is not cleared again in this object, so further end events during the restart are
  // ignored.
  if (!curTutorialName_ || restarting_) return;
  restarting_ = true;
  // Before the first start nothing has played yet: the scene to replay is the chosen one.
  int failed = pending_ == Pending::None && !resumeAtLevelStart_ ? tutorialIndex_ - 1 : tutorialIndex_;
  // With index 2, scene 1 was playing and is saved; a pending resume at index 2 saves 2. The clamp
  // covers a current tutorial whose first scene has not played, where the subtraction gives -1.
  failed = std::max(0, failed);
  if (userAnalyse_) userAnalyse_->FailTuotion(*curTutorialName_, failed);
  // Saved before the restart so that the next InitializeTutorial finds it.
  if (mgr_) mgr_->SaveRecurIndex(*curTutorialName_, failed, true);
  if (GameWorld* world = gameWorld_.Get()) world->RestartGame();
}

void TutorialControl::OnPendingStartLevelCB() {
  // Checked before curTutorialName_, which is already set for a resumed tutorial and would end the
  // method without replaying it.
  if (std::exchange(resumeAtLevelStart_, false)) {
    RestartGuide();
    return;
  }
  if (curTutorialName_) return;
  GameSetting* setting = gameSetting_.Get();
  if (setting && !setting->enableTutorial) return;
  std::vector<const TutorialInfo*> list = GetCanListenTutorial(true);
  std::erase_if(list, [&](const TutorialInfo* info) {
    ISpecificTutorial* kind = KindOf(info->tutorialClass);
    return !kind || !kind->enableByLevel();
  });
  OnTutorialStartOrListenHandle(list);
}

}  // namespace hw
