#pragma once
// The item catalogue: every item template by its id.
#include <string>
#include <vector>

#include "foundation/contracts/BaseItemConfig.h"

namespace hw {

class IItemConfig {
 public:
  virtual ~IItemConfig() = default;
  // The row with that id; nullptr when the catalogue lacks it (a data error).
  virtual const BaseItemConfig* GetItemConfig(const std::string& templateID) const = 0;
  // Every row in catalogue order.
  virtual const std::vector<BaseItemConfig>& GetAllItemConfig() const = 0;
};

}  // namespace hw
