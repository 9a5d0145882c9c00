#pragma once
// Enumerations of the item catalogue and the equipment; the values are stored in data.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

enum class ItemType { None = 0, Equip = 1, DroppedItem = 2 };

// The slot an equipment item takes.
enum class EquipType { None = 0, Handheld = 1, Hat = 2, Accessory = 3 };

enum class WeaponType { LongWeapon = 0, Other = 1 };

// Where an equipment image is mapped onto the child's skeleton (there is no 1).
enum class ImageMountPoint { None = 0, HandheldLeft = 2, Hat = 3, Face = 4, Waist = 5, ChestRight = 6 };

enum class BoneMountPoint { None = 0 };

template <>
struct EnumNames<ItemType> {
  using E = ItemType;
  static constexpr std::array<EnumEntry<E>, 3> entries{
      {{"None", E::None}, {"Equip", E::Equip}, {"DroppedItem", E::DroppedItem}}};
};

template <>
struct EnumNames<EquipType> {
  using E = EquipType;
  static constexpr std::array<EnumEntry<E>, 4> entries{
      {{"None", E::None}, {"Handheld", E::Handheld}, {"Hat", E::Hat}, {"Accessory", E::Accessory}}};
};

template <>
struct EnumNames<WeaponType> {
  using E = WeaponType;
  static constexpr std::array<EnumEntry<E>, 2> entries{{{"LongWeapon", E::LongWeapon}, {"Other", E::Other}}};
};

}  // namespace hw
