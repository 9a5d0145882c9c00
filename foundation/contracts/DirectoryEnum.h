/*
 * Numbers each catalogue entry explicitly, so reordering the lines cannot change what a saved
 * value means.
 */
#pragma once
// The catalogue's entries; the values are saved.
namespace hw {

enum class DirectoryEnum {
  Child = 0,
  Father = 1,
  Dog = 2,
  Car = 3,
  BalancingCar = 4,
  Plumber = 5,
  TractorHead = 6,
  TractorTail = 7,
  Block = 8,
  TakeawayMan = 9,
  WaterMan = 10,
  Sheep = 11,
  Monkey = 12,
  SaleUncle = 13,
  GrandMa = 14,
  Jing = 15,
  Fish = 16,
  Plane = 17,
  Car2 = 18,
  Dog2 = 19,
  BalancingCar2 = 20,
  TakeawayMan2 = 21,
  Plumber2 = 22,
  BasketBall = 23,
  Zombie = 24,
  Pumpkin = 25,
  Mummy = 26,
  Ghost = 27,
  Moon = 28,
  DJ = 29,
  Lion = 30,
  ET = 31,
  BigCarElectictTruck = 32,
  BigCarRoadRoller = 33,
  // Values 0 to 34 are all taken; a new entry needs an unused number, starting at 35.
  BigCarPigKing = 34,
};

}  // namespace hw
