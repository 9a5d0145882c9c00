#include "actors/entity/EntityComponents.h"

#include "actors/entity/CarParts.h"
#include "actors/entity/CommonCar.h"

namespace hw {

void RegisterEntityComponents() {
  CommonCar::Register();
  CarParts::Register();
}

}  // namespace hw
