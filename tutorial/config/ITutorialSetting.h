#pragma once
// The tutorial configuration as the controller reads it.
#include <string_view>

#include "tutorial/config/TutorialInfo.h"

namespace hw {

class ITutorialSetting {
 public:
  virtual ~ITutorialSetting() = default;
  // The tutorial of that class (exact text), or null.
  virtual const TutorialInfo* GetTutorialConfig(std::string_view name) const = 0;
};

}  // namespace hw
