/*
 * Loads and saves the per-day records, converting between the saved list and the map used for
 * lookups. Changes made through SetLevelData stay in memory until Store is called.
 */
#include "run/daylevel/LevelStore.h"

#include "engine/core/Log.h"
#include "foundation/store/LocalStore.h"

namespace hw {

LevelStore LevelStore::GetStore() {
  LevelStore record = LocalStore::GetData<LevelStore>(StoreKey, LevelStore{});
  record.RebuildDict();
  return record;
}

void LevelStore::Store() {
  store.clear();
  // The map is ordered, so the list is written by ascending day.
  for (const auto& [day, data] : storeDict) store.push_back(data);
  LocalStore::SetData(StoreKey, *this);
}

LevelData LevelStore::GetLevelData(int dayNum) const {
  auto it = storeDict.find(dayNum);
  if (it != storeDict.end()) return it->second;
  LevelData fresh;
  fresh.dayNum = dayNum;
  return fresh;
}

void LevelStore::SetLevelData(const LevelData& data) { storeDict[data.dayNum] = data; }

void LevelStore::RebuildDict() {
  // Filled from the list alone, so records not yet copied there by Store would be lost.
  storeDict.clear();
  for (const auto& data : store) {
    // A repeated day means the saved list was edited or corrupted: the later row wins.
    if (storeDict.count(data.dayNum))
      log::Warn("[LevelStore].[GetStore]: day ", data.dayNum, " saved twice, keeping the later record");
    storeDict[data.dayNum] = data;
  }
  init = true;
}

}  // namespace hw
