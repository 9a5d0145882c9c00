/*
 * Keeps the unlocked steps and the scenes, car types and functions they open. Store caches the
 * saved lists, and the sets are built from them for quick lookup. A lasting unlock changes both
 * list and set, while a temporary one lives only in memory. Both end in UpdateUnlockSet, which
 * rebuilds the target sets from the saved lists plus the temporary steps and then tells listeners,
 * so a target set is never the place to keep a lasting change.
 */
#include "progression/progress/GameProgressMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/store/LocalStore.h"

namespace hw {

namespace {
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives a reference into the cache, so a push_back by the caller is what the matching Save method
// later writes. An empty saved list still fills the optional and is not read again.
template <class T>
std::vector<T>& LoadOnce(std::optional<std::vector<T>>& cache, const char* key) {
  if (!cache) cache = LocalStore::GetList<T>(key, {});
  return *cache;
}
}  // namespace

int GameProgressMgr::Store::version() {
  if (version_ < 0) version_ = LocalStore::GetInt(kVersionKey, 0);
  return version_;
}

void GameProgressMgr::Store::SetVersion(int value) {
  // Going through version() loads the saved number first, so the comparison is never made against
  // the unread mark -1.
  if (version() == value) return;
  version_ = value;
  LocalStore::SetInt(kVersionKey, value);
}

std::vector<std::string>& GameProgressMgr::Store::unlockSetpArr() { return LoadOnce(steps_, kStepKey); }
std::vector<SceneType>& GameProgressMgr::Store::unlockScene() { return LoadOnce(scenes_, kSceneKey); }
std::vector<CarType>& GameProgressMgr::Store::unlockCarType() { return LoadOnce(carTypes_, kCarTypeKey); }
std::vector<GameProgressFunctionEnum>& GameProgressMgr::Store::unlockFunction() {
  return LoadOnce(functions_, kFunctionKey);
}

void GameProgressMgr::Store::SaveSetpArr() { LocalStore::SetList(kStepKey, unlockSetpArr()); }
void GameProgressMgr::Store::SaveScene() { LocalStore::SetList(kSceneKey, unlockScene()); }
void GameProgressMgr::Store::SaveCarType() { LocalStore::SetList(kCarTypeKey, unlockCarType()); }
void GameProgressMgr::Store::SaveFunction() { LocalStore::SetList(kFunctionKey, unlockFunction()); }

GameProgressMgr::GameProgressMgr(std::shared_ptr<GameProgressSetting> setting) : setting_(std::move(setting)) {
  if (!setting_) setting_ = std::make_shared<GameProgressSetting>();
  CheckVersion();
  const auto& steps = store_.unlockSetpArr();
  // The temporary set starts out empty, so at first the sets mirror the saved lists alone.
  unlockStepSet_ = {steps.begin(), steps.end()};
  const auto& kinds = store_.unlockCarType();
  unlockCarTypeSet_ = {kinds.begin(), kinds.end()};
  const auto& scenes = store_.unlockScene();
  unlockSceneSet_ = {scenes.begin(), scenes.end()};
  const auto& functions = store_.unlockFunction();
  unlockFunctionSet_ = {functions.begin(), functions.end()};
}

void GameProgressMgr::CheckVersion() {
  int saved = store_.version();
  if (saved != verstion) UpgradeVersion(saved);
}

void GameProgressMgr::UpgradeVersion(int) {}

void GameProgressMgr::UnlockSetp(const GameProgressStepInfo& step) {
  // A repeated unlock stops here, before the transaction opens, so it writes nothing and raises no
  // event.
  if (!step.exists() || unlockStepSet_.count(step.id) > 0) return;
  log::Debug("[GameProgressMgr] [UnlockSetp] ", step.id);
  // The step id and its targets land together, so a crash cannot keep one without the other.
  auto transaction = LocalStore::BeginTransaction();

  unlockStepSet_.insert(step.id);
  store_.unlockSetpArr().push_back(step.id);
  store_.SaveSetpArr();

  const UnLockTarget& target = step.target;
  // The saved list is asked, not unlockSceneSet_: the set may hold the scene merely through a
  // temporary step, and it would then never be saved. Car types and functions below follow the
  // same rule.
  if (target.unlockScene != SceneType::None && !Contains(store_.unlockScene(), target.unlockScene)) {
    store_.unlockScene().push_back(target.unlockScene);
    store_.SaveScene();
    unlockSceneSet_.insert(target.unlockScene);
  }
  if (!target.unlockCarType.empty()) {
    auto& saved = store_.unlockCarType();
    for (CarType kind : target.unlockCarType) {
      if (Contains(saved, kind)) continue;
      saved.push_back(kind);
      unlockCarTypeSet_.insert(kind);
    }
    store_.SaveCarType();
  }
  if (!target.unlockFunction.empty()) {
    auto& saved = store_.unlockFunction();
    for (GameProgressFunctionEnum function : target.unlockFunction) {
      if (Contains(saved, function)) continue;
      unlockFunctionSet_.insert(function);
      // Raised once per newly saved function, after the set has it, so a listener that asks
      // unlockFunctionSet() already finds it.
      onUnlcokFunctionEvent.Raise(function);
      saved.push_back(function);
    }
    store_.SaveFunction();
  }
  // Runs even when the step brought no new target, so listeners of onUpdateCarTypeOrSceneEvent
  // hear of each newly unlocked step.
  UpdateUnlockSet();
}

void GameProgressMgr::AddTemporaryUnlockSetp(const std::string& stepId) {
  // A step unlocked for good already contributes its targets through the saved lists, so it is
  // passed over without a warning.
  if (unlockStepSet_.count(stepId) > 0) return;
  if (temporaryUnlockSet_.count(stepId) > 0) {
    log::Warn("GameProgressMgr.AddTemporaryUnlockSetp: Already Add Step(", stepId, ")");
    return;
  }
  temporaryUnlockSet_.insert(stepId);
  UpdateUnlockSet();
}

void GameProgressMgr::RemoveTemporaryUnlockSetp(const std::string& stepId) {
  if (temporaryUnlockSet_.erase(stepId) == 0) {
    log::Warn("GameProgressMgr.RemoveTemporaryUnlockSetp: Unadd Step(", stepId, ")");
    return;
  }
  // A rebuild is needed instead of erasing the step's targets, since a saved step or another
  // temporary one may open the same scene or function.
  UpdateUnlockSet();
}

void GameProgressMgr::UpdateUnlockSet() {
  // Back to the saved targets, which drops what only temporary steps had added.
  const auto& kinds = store_.unlockCarType();
  unlockCarTypeSet_ = {kinds.begin(), kinds.end()};
  const auto& scenes = store_.unlockScene();
  unlockSceneSet_ = {scenes.begin(), scenes.end()};
  const auto& functions = store_.unlockFunction();
  unlockFunctionSet_ = {functions.begin(), functions.end()};

  for (const std::string& id : temporaryUnlockSet_) {
    GameProgressStepInfo step = setting_->GetById(id);
    // Ids are not checked when added, so one without a configured step is met here and adds
    // nothing.
    if (!step.exists()) continue;
    unlockCarTypeSet_.insert(step.target.unlockCarType.begin(), step.target.unlockCarType.end());
    if (step.target.unlockScene != SceneType::None) unlockSceneSet_.insert(step.target.unlockScene);
    unlockFunctionSet_.insert(step.target.unlockFunction.begin(), step.target.unlockFunction.end());
  }
  onUpdateCarTypeOrSceneEvent.Raise();
}

}  // namespace hw
