#pragma once
// How often one day was passed and failed, and whether its "new" marker was dismissed.
#include <tuple>

#include "engine/data/RecordField.h"

namespace hw {

struct LevelData {
  int failCount = 0;
  int passCount = 0;
  int dayNum = 0;
  bool disableNew = false;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"failCount", &LevelData::failCount}, RecordField{"passCount", &LevelData::passCount},
                      RecordField{"dayNum", &LevelData::dayNum}, RecordField{"disableNew", &LevelData::disableNew}};
  }
  bool operator==(const LevelData&) const = default;
};

}  // namespace hw
