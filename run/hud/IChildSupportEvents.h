#pragma once
// What the HUD hears of the child's supports: each successful one with its judgement. The
// child's controller answers it; the judgement popup listens.
#include "engine/core/Event.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class IChildSupportEvents {
 public:
  virtual ~IChildSupportEvents() = default;
  // Raised with the judgement of each successful support.
  virtual Event<SupportDegree>& onSupportDadEvent() = 0;
};

}  // namespace hw
