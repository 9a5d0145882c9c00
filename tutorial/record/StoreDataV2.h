#pragma once
// The saved record of completed tutorials, in the order they were completed.
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"

namespace hw {

struct StoreDataV2 {
  std::vector<std::string> _completeGuide;

  static constexpr auto Fields() { return std::tuple{RecordField{"_completeGuide", &StoreDataV2::_completeGuide}}; }
};

}  // namespace hw
