#pragma once
// What each road-entity kind's template is made of, read by the template check and the road
// play tests alike: the kind's component, and whether it is drawn by a skeleton (the rest are
// sprites). Kinds not listed are plain CommonCar sprites.
#include <string>

#include "foundation/types/GameTypes.h"

namespace hw::test {

struct RoadKindLook {
  CarType kind;
  const char* component;
  bool skeleton;
};

inline constexpr RoadKindLook kRoadKindLooks[] = {
    {CarType::BalanceCar, "BalanceCar", false},
    {CarType::BalanceCar2, "BalanceCar", false},
    // Head and tail both carry it.
    {CarType::TractorCar, "TractorCar", false},
    {CarType::Plumber, "Plumber", true},
    {CarType::Plumber2, "Plumber", true},
    {CarType::TakeawayCar, "TakeawayCarControl", false},
    {CarType::TakeawayCar2, "TakeawayCarControl", false},
    {CarType::TakewayCarIdle, "TakeawayCarControl", false},
    {CarType::TakewayCar2Idle, "TakeawayCarControl", false},
    {CarType::WaterCar, "WaterCarControler", false},
    {CarType::WaterCarIdle, "WaterCarControler", false},
    // The truck's bucket is a kind of its own.
    {CarType::WaterBucket, "BucketBullet", false},
    {CarType::Monkey, "Monkey", false},
    {CarType::Fish, "Fish", true},
    {CarType::Zombie, "Zombie", false},
    {CarType::Pumpkin, "Pumpkin", false},
    {CarType::Mummy, "Mummy", false},
    {CarType::Ghost, "Ghost", false},
    {CarType::ElectictTruck, "CommonBigCar", false},
    {CarType::RoadRoller, "CommonBigCar", false},
    {CarType::WildBoar, "CommonBigCar", false},
};

inline RoadKindLook RoadKindLookOf(CarType kind) {
  for (const RoadKindLook& row : kRoadKindLooks)
    if (row.kind == kind) return row;
  return {kind, "CommonCar", false};
}

inline std::string KindComponentOf(CarType kind) { return RoadKindLookOf(kind).component; }

}  // namespace hw::test
