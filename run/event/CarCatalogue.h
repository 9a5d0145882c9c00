#pragma once
// The catalogue entries a road-entity kind unlocks when it is released: one each, two for
// the tractor (head and tail), none for the idle variants, the bucket and the big cars.
#include <vector>

#include "foundation/contracts/DirectoryEnum.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class CarCatalogue {
 public:
  static std::vector<DirectoryEnum> EntriesOf(CarType kind);
};

}  // namespace hw
