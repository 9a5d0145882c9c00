#pragma once
// The help window's guide flag: whether the help was ever closed.
#include "engine/core/Component.h"

namespace hw {

class Guide : public Component {
 public:
  static constexpr const char* kKey = "HelpGuide";
  bool GetGuide() const;
};

}  // namespace hw
