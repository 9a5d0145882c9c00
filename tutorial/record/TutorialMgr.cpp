/*
 * Keeps the completed list in memory and writes it to the local store on each completion, then
 * notifies listeners. The resume point lives apart from that list, either in the cache or in the
 * store, and is looked up afresh on every read.
 */
#include "tutorial/record/TutorialMgr.h"

#include <algorithm>

#include "foundation/store/CacheStore.h"
#include "foundation/store/LocalStore.h"
#include "tutorial/config/ITutorialSetting.h"

namespace hw {

TutorialMgr::TutorialMgr(std::shared_ptr<GameWorld> world, std::shared_ptr<ITutorialSetting> setting)
    : world_(std::move(world)), setting_(std::move(setting)) {
  // Must run before the load below, which would otherwise miss the list the conversion writes.
  ConverStoreData();
  storeData_ = LocalStore::GetData(kStoreKey, StoreDataV2{});
}

void TutorialMgr::ConverStoreData() {
  // The previous version's record is replaced unread: it only ever held the first tutorial.
  if (LocalStore::GetInt(kRecurKey, -1) != 1) return;
  StoreDataV2 converted;
  converted._completeGuide.push_back("BaseActionTutorial");
  LocalStore::SetInt(kRecurKey, kStoreVersion);
  LocalStore::SetData(kStoreKey, converted);
}

std::optional<RecurTutorialData> TutorialMgr::recurTutorial() const {
  RecurTutorialData none{"", -1};
  // The cache wins over the store; a cached entry with an empty name falls through to the saved
  // one.
  if (CacheStore::HasKey(kRecurKey)) {
    RecurTutorialData cached = CacheStore::GetCacheObject(kRecurKey, none);
    if (!cached.tutorialName.empty()) return cached;
  }
  // The version integer under the same key reads as no record.
  RecurTutorialData saved = LocalStore::GetData(kRecurKey, none);
  if (saved.tutorialName.empty()) return std::nullopt;
  return saved;
}

void TutorialMgr::SaveRecurIndex(const std::string& tutorialName, int idx, bool hasCache) {
  RecurTutorialData point{tutorialName, idx};
  // Each branch clears the other place, so one point remains. Without that, an older cached point
  // would hide a newly saved one.
  if (hasCache) {
    CacheStore::SetCacheObject(kRecurKey, point);
    LocalStore::DeleteKey(kRecurKey);
  } else {
    LocalStore::SetData(kRecurKey, point);
    CacheStore::DeleteKey(kRecurKey);
  }
}

void TutorialMgr::CancelRecurIndex() {
  CacheStore::DeleteKey(kRecurKey);
  LocalStore::DeleteKey(kRecurKey);
}

bool TutorialMgr::HasCompleteGuide(const std::string& tutorialName) const {
  const auto& done = storeData_._completeGuide;
  return std::find(done.begin(), done.end(), tutorialName) != done.end();
}

void TutorialMgr::CompleteGuide(const std::string& tutorialName) {
  // Completing a tutorial twice adds no second entry, yet still saves and raises the event. The
  // list is updated first, so listeners already see the tutorial as complete.
  if (!HasCompleteGuide(tutorialName)) storeData_._completeGuide.push_back(tutorialName);
  SaveStoreData();
  onFinishTutorialEvent.Raise(tutorialName);
}

void TutorialMgr::StartTutorial(const std::string& tutorialName) { onStartTutorialEvent.Raise(tutorialName); }

void TutorialMgr::SaveStoreData() {
  // Both writes belong to one completion: a crash keeps both or neither.
  auto transaction = LocalStore::BeginTransaction();
  // A resume point saved in the store shares this key and is replaced here; a cached one stays.
  LocalStore::SetInt(kRecurKey, kStoreVersion);
  LocalStore::SetData(kStoreKey, storeData_);
}

}  // namespace hw
