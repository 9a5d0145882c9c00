#pragma once
// One row of the scene car-rate table: a road scene, a difficulty number and a weight per
// ordinary road-entity kind, with the converter from CSV text to SceneDiffcultyInfo entries.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/types/GameTypes.h"
#include "run/carrate/CarRate.h"
#include "run/difficulty/SceneDiffcultyInfo.h"

namespace hw {

struct CarOccurConfigItem {
  SceneType sceneType = SceneType::Night;
  int diffculty = 0;
  float beginMeter = 0;
  float endMeter = 0;
  float Block = 0;
  float Car = 0;
  float Dog = 0;
  float BalanceCar = 0;
  float TractorCar = 0;
  float Plumber = 0;
  float Monkey = 0;
  float TakeawayCar = 0;
  float TakewayCarIdle = 0;
  float WaterCar = 0;
  float WaterCarIdle = 0;
  float Fish = 0;
  float Car2 = 0;
  float Dog2 = 0;
  float BalanceCar2 = 0;
  float TakeawayCar2 = 0;
  float TakewayCar2Idle = 0;
  float Plumber2 = 0;
  float Zombie = 0;
  float Pumpkin = 0;
  float Mummy = 0;
  float Ghost = 0;

  using KindMap = std::map<CarType, CarRate>;
  using WeightProperty = float CarOccurConfigItem::*;

  // Rows in order; source names the text in warnings (a file path).
  static std::vector<SceneDiffcultyInfo> ConverSceneDiffcultyCsv(std::string_view text,
                                                                 std::string_view source = "scene car-rate table");
  // A variant weight below 1 is the share of the base weight that goes to the variant; a
  // variant without its base never comes.
  static void UpdateDifferentColorRate(KindMap& map, CarType baseType, CarType variantType);

  // The weight property named like a kind; nullptr when the row has none.
  static const WeightProperty* FindWeightProperty(std::string_view name);

  static constexpr auto Fields() {
    using C = CarOccurConfigItem;
    return std::tuple{RecordField{"sceneType", &C::sceneType},
                      RecordField{"diffculty", &C::diffculty},
                      RecordField{"beginMeter", &C::beginMeter},
                      RecordField{"endMeter", &C::endMeter},
                      RecordField{"Block", &C::Block},
                      RecordField{"Car", &C::Car},
                      RecordField{"Dog", &C::Dog},
                      RecordField{"BalanceCar", &C::BalanceCar},
                      RecordField{"TractorCar", &C::TractorCar},
                      RecordField{"Plumber", &C::Plumber},
                      RecordField{"Monkey", &C::Monkey},
                      RecordField{"TakeawayCar", &C::TakeawayCar},
                      RecordField{"TakewayCarIdle", &C::TakewayCarIdle},
                      RecordField{"WaterCar", &C::WaterCar},
                      RecordField{"WaterCarIdle", &C::WaterCarIdle},
                      RecordField{"Fish", &C::Fish},
                      RecordField{"Car2", &C::Car2},
                      RecordField{"Dog2", &C::Dog2},
                      RecordField{"BalanceCar2", &C::BalanceCar2},
                      RecordField{"TakeawayCar2", &C::TakeawayCar2},
                      RecordField{"TakewayCar2Idle", &C::TakewayCar2Idle},
                      RecordField{"Plumber2", &C::Plumber2},
                      RecordField{"Zombie", &C::Zombie},
                      RecordField{"Pumpkin", &C::Pumpkin},
                      RecordField{"Mummy", &C::Mummy},
                      RecordField{"Ghost", &C::Ghost}};
  }

 private:
  using PropertyMap = std::map<std::string, WeightProperty, std::less<>>;
  static const PropertyMap& InitPropertyInfo();
};

}  // namespace hw
