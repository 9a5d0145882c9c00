#pragma once
// What an ad server reports when an ad of a placement has ended.
#include "foundation/contracts/ADPlacementEnum.h"

namespace hw {

struct ADCloseMsg {
  ADPlacementEnum placement = ADPlacementEnum::None;
  bool validity = false;  // the reward was earned
};

}  // namespace hw
