/*
 * Maps a released road entity to the catalogue entries that the car module then unlocks one by
 * one. The mapping is a plain switch with no state, and most kinds have a single entry of their
 * own.
 */
#include "run/event/CarCatalogue.h"

namespace hw {

std::vector<DirectoryEnum> CarCatalogue::EntriesOf(CarType kind) {
  using D = DirectoryEnum;
  switch (kind) {
    case CarType::Block:
      return {D::Block};
    case CarType::Car:
      return {D::Car};
    case CarType::Car2:
      return {D::Car2};
    case CarType::Dog:
      return {D::Dog};
    case CarType::BalanceCar:
      return {D::BalancingCar};
    case CarType::TractorCar:
      return {D::TractorHead, D::TractorTail};
    case CarType::Plumber:
      return {D::Plumber};
    case CarType::Monkey:
      return {D::Monkey};
    case CarType::TakeawayCar:
      return {D::TakeawayMan};
    case CarType::WaterCar:
      return {D::WaterMan};
    case CarType::Fish:
      return {D::Fish};
    case CarType::Dog2:
      return {D::Dog2};
    case CarType::BalanceCar2:
      return {D::BalancingCar2};
    case CarType::TakeawayCar2:
      return {D::TakeawayMan2};
    case CarType::Plumber2:
      return {D::Plumber2};
    case CarType::Zombie:
      return {D::Zombie};
    case CarType::Pumpkin:
      return {D::Pumpkin};
    case CarType::Mummy:
      return {D::Mummy};
    case CarType::Ghost:
      return {D::Ghost};
    // Kinds without a case unlock nothing and raise no error, so a new kind that belongs in the
    // catalogue needs its own case above.
    default:
      return {};
  }
}

}  // namespace hw
