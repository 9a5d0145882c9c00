/*
 * Defines the ids by which the factory, the stores and the rewards name what they create, with a
 * table of strings for each enum. A value here is not a position in a template list: PrefabPool
 * maps it to one through its own tables and switches. The strings matter too, since PrefabPool
 * builds its default goods template names from those of GoodsType.
 */
#pragma once
// The kinds the object factory makes besides road entities. The numeric values are stored in
// data and tables, so they must not change.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

// The pick-up items an aeroplane drops.
enum class DroppedItemType { None = 0, Mimi = 1, Fenda = 2, Libao = 3, Boboxing = 4, SB = 5, Cart = 6 };

// The grandma-shop goods.
enum class GoodsType {
  // There is no None in this enum: zero is a real kind, so a value-initialised GoodsType means
  // Shoes, while a value-initialised DroppedItemType means None.
  Shoes = 0,
  // PrefabPool has no template entry for Balloon, so createGameGoods returns nullptr for it.
  Balloon = 1,
  // Mimi is 2 here but 1 in DroppedItemType and RewardType, so a cast between the enums would pick
  // another kind: GoodsType 1 is Balloon.
  Mimi = 2,
  Fenda1 = 3,
  Fenda2 = 4,
  Fenda3 = 5,
  // The goods are spelt with a capital X and DroppedItemType::Boboxing without, so the strings in
  // the two name tables differ as well.
  BoboXing1 = 6,
  BoboXing2 = 7,
  BoboXing3 = 8,
  Banana = 9,
  MasterHat = 10,
  ShitTool = 11,
  HellBoyMask = 12,
  FrogHat = 13,
  MagicStick = 14,
  KingSword = 15,
  KuugaMask = 16,
  CosmicCap = 17,
  Umbrella = 18,
  FishTool = 19,
  FisherHat = 20,
  JiangShiHat = 21,
  CoinBadge = 22,
  KuugaBelt = 23,
  Duck = 24,
  GraphicsCard = 25,
  SuckMachine = 26,
  DrinkHat = 27,
  Broom = 28,
  HalloweenBelt = 29,
  // A kind added after this one takes the value 31 and needs a 32nd name entry and a row in
  // PrefabPool's kGoodsTable; without the row no object is made for it.
  PumpkinHat = 30,
};

// What the shop TV's rewarded ad gives.
enum class RewardType { BottleCap = 0, Mimi = 1 };

template <>
struct EnumNames<DroppedItemType> {
  using E = DroppedItemType;
  // The array size must follow the list: one entry too many does not compile, while one too few
  // leaves a value-initialised entry at the end.
  static constexpr std::array<EnumEntry<E>, 7> entries{{{"None", E::None},
                                                        {"Mimi", E::Mimi},
                                                        {"Fenda", E::Fenda},
                                                        {"Libao", E::Libao},
                                                        {"Boboxing", E::Boboxing},
                                                        {"SB", E::SB},
                                                        {"Cart", E::Cart}}};
};

template <>
struct EnumNames<GoodsType> {
  using E = GoodsType;
  // These strings become template names: KuugaBelt gives "goods/KuugaBelt" in
  // PrefabPool::DefaultGameGoods, so changing a string also changes the template that is looked
  // for.
  static constexpr std::array<EnumEntry<E>, 31> entries{{{"Shoes", E::Shoes},
                                                         {"Balloon", E::Balloon},
                                                         {"Mimi", E::Mimi},
                                                         {"Fenda1", E::Fenda1},
                                                         {"Fenda2", E::Fenda2},
                                                         {"Fenda3", E::Fenda3},
                                                         {"BoboXing1", E::BoboXing1},
                                                         {"BoboXing2", E::BoboXing2},
                                                         {"BoboXing3", E::BoboXing3},
                                                         {"Banana", E::Banana},
                                                         {"MasterHat", E::MasterHat},
                                                         {"ShitTool", E::ShitTool},
                                                         {"HellBoyMask", E::HellBoyMask},
                                                         {"FrogHat", E::FrogHat},
                                                         {"MagicStick", E::MagicStick},
                                                         {"KingSword", E::KingSword},
                                                         {"KuugaMask", E::KuugaMask},
                                                         {"CosmicCap", E::CosmicCap},
                                                         {"Umbrella", E::Umbrella},
                                                         {"FishTool", E::FishTool},
                                                         {"FisherHat", E::FisherHat},
                                                         {"JiangShiHat", E::JiangShiHat},
                                                         {"CoinBadge", E::CoinBadge},
                                                         {"KuugaBelt", E::KuugaBelt},
                                                         {"Duck", E::Duck},
                                                         {"GraphicsCard", E::GraphicsCard},
                                                         {"SuckMachine", E::SuckMachine},
                                                         {"DrinkHat", E::DrinkHat},
                                                         {"Broom", E::Broom},
                                                         {"HalloweenBelt", E::HalloweenBelt},
                                                         {"PumpkinHat", E::PumpkinHat}}};
};

template <>
struct EnumNames<RewardType> {
  using E = RewardType;
  static constexpr std::array<EnumEntry<E>, 2> entries{{{"BottleCap", E::BottleCap}, {"Mimi", E::Mimi}}};
};

}  // namespace hw
