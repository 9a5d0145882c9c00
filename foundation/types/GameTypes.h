/*
 * Defines the game's shared enumerations and, for each, an EnumNames specialisation that pairs
 * every enumerator with its name as text. The strings repeat the enumerators' spelling exactly, so
 * the tables and the enums must be edited together: the compiler does not notice an enumerator
 * without an entry. Names such as None and Normal occur in several enums, so a name has meaning
 * only together with its enum type.
 */
#pragma once
// Enumerations shared by every subsystem. The numeric values are stored and multiplied,
// so they must not change.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

// The road scene of a level.
enum class SceneType {
  Night = 0,
  DayTime = 1,
  Tunnel = 2,
  Forest = 3,
  CommercialStreet = 4,
  GhostStreet = 5,
  // Far from the scene numbers, and not zero: a value-initialised SceneType is Night, so having no
  // scene must be set explicitly.
  None = 999
};

// The kind of a road entity; 1000 and up are the big cars.
enum class CarType {
  Block = 0,
  Car = 1,
  Car2 = 2,
  Dog = 3,
  BalanceCar = 4,
  TractorCar = 5,
  Plumber = 6,
  Monkey = 7,
  // Sits in the middle of the range, so code walking the numbers from 0 to 23 meets it between
  // Monkey and TakeawayCar; a value-initialised CarType is Block, not None.
  None = 8,
  TakeawayCar = 9,
  WaterCar = 10,
  WaterBucket = 11,
  Fish = 12,
  Dog2 = 13,
  BalanceCar2 = 14,
  TakeawayCar2 = 15,
  Plumber2 = 16,
  Zombie = 17,
  Pumpkin = 18,
  Mummy = 19,
  Ghost = 20,
  TakewayCarIdle = 21,
  TakewayCar2Idle = 22,
  WaterCarIdle = 23,
  // The gap between 23 and 1000 leaves room for more ordinary kinds without crossing into the big
  // cars, which a single comparison with 1000 can pick out.
  ElectictTruck = 1000,
  RoadRoller = 1001,
  WildBoar = 1002,
};

// Normal can hurt the father and be kicked; KickOff cannot be hit again; Hide only falls to
// a bomb or the cart sprint.
enum class CarState { Normal = 0, KickOff = 1, Hide = 2 };

// The side from which an entity enters.
enum class VectorEvent { None = 0, Behind = 1, Front = 2 };

// Multiplied into offsets and speeds.
enum class DirectEnum { None = 0, Left = -1, Right = 1 };

// Zero is None, so a value-initialised DadEvent means no event.
enum class DadEvent { None = 0, FrontDrop = 1, BehindDrop = 2, FrontDropFake = 3, BehindDropFake = 4, Spit = 5 };

enum class GameStateEnum { StartMenu = 0, Prepare = 1, Playing = 2, End = 3 };

// Normal is zero, so a value-initialised mode is neither Sprint nor BigCarBattle.
enum class GameModeEnum { Normal = 0, Sprint = 1, BigCarBattle = 2 };

// Numbered in ascending order, from Normal at 0 to Perfect at 3, so the relational operators rank
// the degrees.
enum class SupportDegree { Normal = 0, Nice = 1, Great = 2, Perfect = 3 };

// A specialisation must be declared before anything makes the compiler instantiate EnumNames for
// this type, so keep it in the same header as the enum.
template <>
struct EnumNames<SceneType> {
  using E = SceneType;
  // The count must match the list: too small does not compile, too large leaves value-initialised
  // entries at the end. None is at index 6 while its value is 999, so an entry has to be found by
  // its stored value, not by its position.
  static constexpr std::array<EnumEntry<E>, 7> entries{{{"Night", E::Night},
                                                        {"DayTime", E::DayTime},
                                                        {"Tunnel", E::Tunnel},
                                                        {"Forest", E::Forest},
                                                        {"CommercialStreet", E::CommercialStreet},
                                                        {"GhostStreet", E::GhostStreet},
                                                        {"None", E::None}}};
};

template <>
struct EnumNames<CarType> {
  using E = CarType;
  // Index and value agree from Block at 0 to WaterCarIdle at 23, then part: ElectictTruck is at
  // index 24 with the value 1000.
  static constexpr std::array<EnumEntry<E>, 27> entries{{{"Block", E::Block},
                                                         {"Car", E::Car},
                                                         {"Car2", E::Car2},
                                                         {"Dog", E::Dog},
                                                         {"BalanceCar", E::BalanceCar},
                                                         {"TractorCar", E::TractorCar},
                                                         {"Plumber", E::Plumber},
                                                         {"Monkey", E::Monkey},
                                                         {"None", E::None},
                                                         {"TakeawayCar", E::TakeawayCar},
                                                         {"WaterCar", E::WaterCar},
                                                         {"WaterBucket", E::WaterBucket},
                                                         {"Fish", E::Fish},
                                                         {"Dog2", E::Dog2},
                                                         {"BalanceCar2", E::BalanceCar2},
                                                         {"TakeawayCar2", E::TakeawayCar2},
                                                         {"Plumber2", E::Plumber2},
                                                         {"Zombie", E::Zombie},
                                                         {"Pumpkin", E::Pumpkin},
                                                         {"Mummy", E::Mummy},
                                                         {"Ghost", E::Ghost},
                                                         {"TakewayCarIdle", E::TakewayCarIdle},
                                                         {"TakewayCar2Idle", E::TakewayCar2Idle},
                                                         {"WaterCarIdle", E::WaterCarIdle},
                                                         {"ElectictTruck", E::ElectictTruck},
                                                         {"RoadRoller", E::RoadRoller},
                                                         {"WildBoar", E::WildBoar}}};
};

template <>
struct EnumNames<CarState> {
  using E = CarState;
  static constexpr std::array<EnumEntry<E>, 3> entries{
      {{"Normal", E::Normal}, {"KickOff", E::KickOff}, {"Hide", E::Hide}}};
};

template <>
struct EnumNames<VectorEvent> {
  using E = VectorEvent;
  static constexpr std::array<EnumEntry<E>, 3> entries{{{"None", E::None}, {"Behind", E::Behind}, {"Front", E::Front}}};
};

// Left is at index 1 but has the value -1, so an index is not a value here. As a factor, Left
// turns an offset of 3 into -3 and None turns it into 0.
template <>
struct EnumNames<DirectEnum> {
  using E = DirectEnum;
  static constexpr std::array<EnumEntry<E>, 3> entries{{{"None", E::None}, {"Left", E::Left}, {"Right", E::Right}}};
};

template <>
struct EnumNames<DadEvent> {
  using E = DadEvent;
  static constexpr std::array<EnumEntry<E>, 6> entries{{{"None", E::None},
                                                        {"FrontDrop", E::FrontDrop},
                                                        {"BehindDrop", E::BehindDrop},
                                                        {"FrontDropFake", E::FrontDropFake},
                                                        {"BehindDropFake", E::BehindDropFake},
                                                        {"Spit", E::Spit}}};
};

template <>
struct EnumNames<GameStateEnum> {
  using E = GameStateEnum;
  static constexpr std::array<EnumEntry<E>, 4> entries{
      {{"StartMenu", E::StartMenu}, {"Prepare", E::Prepare}, {"Playing", E::Playing}, {"End", E::End}}};
};

template <>
struct EnumNames<GameModeEnum> {
  using E = GameModeEnum;
  static constexpr std::array<EnumEntry<E>, 3> entries{
      {{"Normal", E::Normal}, {"Sprint", E::Sprint}, {"BigCarBattle", E::BigCarBattle}}};
};

template <>
struct EnumNames<SupportDegree> {
  using E = SupportDegree;
  static constexpr std::array<EnumEntry<E>, 4> entries{
      {{"Normal", E::Normal}, {"Nice", E::Nice}, {"Great", E::Great}, {"Perfect", E::Perfect}}};
};

}  // namespace hw
