#pragma once
// The per-day records, saved whole under "LEVEL_STORE" as {"store":[...]} after each change.
#include <map>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "run/daylevel/LevelData.h"

namespace hw {

class LevelStore {
 public:
  static constexpr const char* StoreKey = "LEVEL_STORE";

  // The saved form; rebuilt from storeDict before each write.
  std::vector<LevelData> store;
  // The form in use, by day.
  std::map<int, LevelData> storeDict;
  bool init = false;

  // The record read from the preference store, or an empty one when the key is absent.
  static LevelStore GetStore();
  void Store();
  // The day's record, or a zero record of that day; never creates an entry.
  LevelData GetLevelData(int dayNum) const;
  void SetLevelData(const LevelData& data);

  static constexpr auto Fields() { return std::tuple{RecordField{"store", &LevelStore::store}}; }

 private:
  void RebuildDict();
};

}  // namespace hw
