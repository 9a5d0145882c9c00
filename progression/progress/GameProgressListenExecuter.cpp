/*
 * Turns game events into unlocked progress steps. Each handler gives UnlockMatching an unlock way
 * and a test on the event's value, and the steps that pass go to GameProgressMgr to be unlocked
 * for good. Starting a day or entering a non-tunnel scene can also add a temporary step named in
 * the day configuration. Initialize makes the subscriptions; a world, tutorial service, repository
 * or day manager that is absent just leaves its part out.
 */
#include "progression/progress/GameProgressListenExecuter.h"

#include "foundation/contracts/IRepository.h"
#include "foundation/contracts/ITutorialMgr.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/world/GameWorld.h"
#include "run/world/LevelSceneName.h"

namespace hw {

namespace {
using Way = UnlockCondition::UnlockType;

// The day is compared for equality, not as a minimum: a step with dayLevel 3 matches day 3 but not
// day 4.
bool DayMatches(const UnlockCondition& condition, int day) {
  return condition.dayLevel == -1 || condition.dayLevel == day;
}

bool SceneMatches(const UnlockCondition& condition, SceneType scene) {
  return condition.scene == SceneType::None || condition.scene == scene;
}
}  // namespace

GameProgressListenExecuter::GameProgressListenExecuter(std::shared_ptr<GameProgressMgr> progress,
                                                       std::shared_ptr<GameProgressSetting> setting,
                                                       std::shared_ptr<GameWorld> world,
                                                       std::shared_ptr<ITutorialMgr> tutorialMgr,
                                                       std::shared_ptr<IRepository> repository,
                                                       std::shared_ptr<DayLevelMgr> dayMgr)
    : progress_(std::move(progress)),
      setting_(std::move(setting)),
      world_(world),
      tutorialMgr_(std::move(tutorialMgr)),
      repository_(std::move(repository)),
      dayMgr_(dayMgr) {
  // Falling back on the manager's own setting keeps both on the same steps; the empty one keeps
  // setting_ non-null, as later code reads it unchecked.
  if (!setting_) setting_ = progress_ ? progress_->setting() : std::make_shared<GameProgressSetting>();
}

void GameProgressListenExecuter::Initialize() {
  if (initialized_ || !progress_) return;
  // Set before the pass below, so a nested call during that pass returns at once and nothing is
  // subscribed twice.
  initialized_ = true;
  UnlockMatching(Way::EnterGame, [](const UnlockCondition&) { return true; });
  if (GameWorld* world = world_.Get()) {
    connections_ += world->onEnterSceneEvent.Subscribe([this](SceneType scene) { OnEnterScene(scene); });
    connections_ += world->onPassLevelEvent.Subscribe([this](SceneType scene) { OnPassScene(scene); });
    connections_ += world->onStartGameEvent.Subscribe([this](int day) { OnEnterLevel(day); });
    connections_ += world->onEndGameEvent.Subscribe(
        [this](int day, bool victory, bool hasFirstPass) { OnPassLevel(day, victory, hasFirstPass); });
  }
  if (tutorialMgr_)
    connections_ += tutorialMgr_->onFinishTutorialEvent.Subscribe(
        [this](const std::string& tutorial) { OnPassTutorial(tutorial); });
  if (repository_) connections_ += repository_->onNewRepositoryEvent.Subscribe([this] { OnGainEquip(); });
}

void GameProgressListenExecuter::UnlockMatching(Way way, const std::function<bool(const UnlockCondition&)>& matches) {
  if (!progress_) return;
  // UnlockSetp never touches the configuration, so walking it by index is safe.
  const auto& steps = setting_->setpArr;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const GameProgressStepInfo& step = steps[i];
    // The set is looked up anew for each step, so when two steps share an id, the second is
    // skipped once the first has been unlocked.
    if (!step.exists() || progress_->unlockStepSet().count(step.id) > 0) continue;
    if (step.condition.unlockWay != way || !matches(step.condition)) continue;
    progress_->UnlockSetp(step);
  }
}

const DayLevelConfig* GameProgressListenExecuter::CurrentDayConfig() const {
  DayLevelMgr* dayMgr = dayMgr_.Get();
  return dayMgr ? dayMgr->GetCurDayConfig() : nullptr;
}

void GameProgressListenExecuter::TemporayUnlockProgress(const std::string& stepId) {
  if (stepId.empty() || !progress_) return;
  // An id with no configured step ends here, after the warning from GetById, and never reaches the
  // temporary set.
  if (!setting_->GetById(stepId).exists()) return;
  progress_->AddTemporaryUnlockSetp(stepId);
}

void GameProgressListenExecuter::OnEnterLevel(int day) {
  // Lasting unlocks come first: if this pass saves the very step the day names,
  // AddTemporaryUnlockSetp then finds it unlocked and leaves it alone.
  UnlockMatching(Way::EnterLevel, [day](const UnlockCondition& c) { return DayMatches(c, day); });
  if (const DayLevelConfig* dayConfig = CurrentDayConfig()) TemporayUnlockProgress(dayConfig->temporayUnlockProgress);
}

void GameProgressListenExecuter::OnPassLevel(int day, bool victory, bool) {
  if (!victory) return;
  UnlockMatching(Way::PassLevel, [day](const UnlockCondition& c) { return DayMatches(c, day); });
}

void GameProgressListenExecuter::OnEnterScene(SceneType scene) {
  UnlockMatching(Way::EnterScene, [scene](const UnlockCondition& c) { return SceneMatches(c, scene); });
  // A tunnel does not raise the count in GetSceneSn, so going on would pick the entry of the level
  // before it and ask for that temporary step again.
  if (scene == SceneType::Tunnel) return;
  GameWorld* world = world_.Get();
  const DayLevelConfig* dayConfig = CurrentDayConfig();
  if (!world || !dayConfig) return;
  int sceneSn = GetSceneSn(world->levelRooms, world->level());
  if (const LevelSceneConfig* entry = GetSceneConfigBySceneSn(*dayConfig, sceneSn))
    TemporayUnlockProgress(entry->temporayUnlockProgress);
}

void GameProgressListenExecuter::OnPassScene(SceneType scene) {
  UnlockMatching(Way::PassScene, [scene](const UnlockCondition& c) { return SceneMatches(c, scene); });
}

void GameProgressListenExecuter::OnPassTutorial(const std::string& tutorial) {
  UnlockMatching(Way::PassTutorial, [&tutorial](const UnlockCondition& c) { return c.tutorial == tutorial; });
}

void GameProgressListenExecuter::OnGainEquip() {
  UnlockMatching(Way::GainEquip, [](const UnlockCondition&) { return true; });
}

// Relies on rooms being in ascending level order. With a street at level 1, a tunnel at 2 and a
// street at 3, level 3 gives 2, and level 2 gives 1, the count reached before the tunnel.
int GameProgressListenExecuter::GetSceneSn(const std::vector<LevelRoom>& rooms, int level) {
  int sceneSn = 0;
  for (const LevelRoom& room : rooms) {
    if (room.sceneName != LevelSceneName::TUNNEL) ++sceneSn;
    // Tested after counting, so the room of the asked level is itself included.
    if (room.level >= level) break;
  }
  return sceneSn;
}

// The bound is the first number past the entry, counting from 1. With levelCount 2 and then 3 it
// becomes 3 and then 6: numbers 1 and 2 take the first entry, 3 to 5 the second, and 6 gives
// nullptr.
const LevelSceneConfig* GameProgressListenExecuter::GetSceneConfigBySceneSn(const DayLevelConfig& dayConfig,
                                                                            int sceneSn) {
  int bound = 1;
  for (const LevelSceneConfig& entry : dayConfig.levelConfigs) {
    bound += entry.levelCount;
    if (sceneSn < bound) return &entry;
  }
  return nullptr;
}

}  // namespace hw
