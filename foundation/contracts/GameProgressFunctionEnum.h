/*
 * Pairs each unlockable function's fixed number with its text name, so a new function has to be
 * added to both the enum and the name table.
 */
#pragma once
// The game functions that progress steps unlock; the values are saved.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

// Keep existing numbers when adding or removing a function, since a reused one would make old
// saves unlock something else.
enum class GameProgressFunctionEnum {
  None = 0,
  BigCarBattle = 1,
  GrandmaShop = 2,
  HideNPC = 3,
  EquipShop = 4,
  Bag = 5,
  Directory = 6,
  Achievement = 7,
  Plane = 8,
};

template <>
struct EnumNames<GameProgressFunctionEnum> {
  using E = GameProgressFunctionEnum;
  // Nine entries, None included; raise the size together with the list.
  static constexpr std::array<EnumEntry<E>, 9> entries{{{"None", E::None},
                                                        {"BigCarBattle", E::BigCarBattle},
                                                        {"GrandmaShop", E::GrandmaShop},
                                                        {"HideNPC", E::HideNPC},
                                                        {"EquipShop", E::EquipShop},
                                                        {"Bag", E::Bag},
                                                        {"Directory", E::Directory},
                                                        {"Achievement", E::Achievement},
                                                        {"Plane", E::Plane}}};
};

}  // namespace hw
