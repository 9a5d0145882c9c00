/*
 * Defines the kinds of buff effect and a compile-time table that pairs each one with its text
 * name. The enum and the table are kept by hand and must change together: a new kind needs an
 * enumerator, an entry and a larger array size. The specialization stands next to the enum so that
 * code including the enum also sees its names.
 */
#pragma once
// What a buff modifies; the effects of one type add up over all live buffs.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

// The numbers are written out and run from 0 to 33 without a gap. Giving a new kind the next free
// number leaves the existing values as they are, while inserting one in the middle and renumbering
// would change what an already stored number means.
enum class BuffEffectType {
  // Zero is also what a value-initialized BuffEffectType holds, and BuffConfig starts with it.
  None = 0,
  AddSpeed = 1,
  AddKickRange = 2,
  AddEnergy = 3,
  AddBottleCap = 4,
  ChangeSheep = 5,
  BoomNoConsume = 6,
  BoomReturnEnergy = 7,
  PerfectSupportAddSpeed = 8,
  SupportBoom = 9,
  TunnelAddCoin = 10,
  KickAddSpeed = 11,
  AddADCoin = 12,
  ChaseDadAddSpeed = 13,
  ChangeBasketball = 14,
  AddItemDuration = 15,
  PlaneInterval = 16,
  PushAndOccurPlane = 17,
  PushAddSpeed = 18,
  ComboSpeed = 19,
  BoomExtraBottleCap = 20,
  PerfectSupportAddEnergy = 21,
  SuckCoin = 22,
  StartGameBoom = 23,
  PerfectSupportOccurPlane = 24,
  SprintByCart = 25,
  CollectCapAddSpeed = 26,
  CollectCapAddEnergy = 27,
  DoubleBottleCap = 28,
  SuckPlaneItem = 29,
  NextRoomCart = 30,
  SupportAddSpeed = 31,
  // A value separate from ChangeBasketball, which is 14, so a comparison or sum by type does not
  // treat the two as one.
  ChangeBasketball2 = 32,
  TailShadowEffect = 33,
};

// The strings are independent of the enumerators for the compiler: renaming an enumerator leaves
// its text unchanged, and a misspelt text still compiles.
template <>
struct EnumNames<BuffEffectType> {
  using E = BuffEffectType;
  // Size 34 covers the values 0 to 33, listed in numeric order, so entry i belongs to value i;
  // entry 4, for example, is AddBottleCap. Too many entries for the size fail to compile, but too
  // few do not: the remaining places are filled with value-initialized entries. Raise the size
  // only together with a new entry.
  static constexpr std::array<EnumEntry<E>, 34> entries{{{"None", E::None},
                                                         {"AddSpeed", E::AddSpeed},
                                                         {"AddKickRange", E::AddKickRange},
                                                         {"AddEnergy", E::AddEnergy},
                                                         {"AddBottleCap", E::AddBottleCap},
                                                         {"ChangeSheep", E::ChangeSheep},
                                                         {"BoomNoConsume", E::BoomNoConsume},
                                                         {"BoomReturnEnergy", E::BoomReturnEnergy},
                                                         {"PerfectSupportAddSpeed", E::PerfectSupportAddSpeed},
                                                         {"SupportBoom", E::SupportBoom},
                                                         {"TunnelAddCoin", E::TunnelAddCoin},
                                                         {"KickAddSpeed", E::KickAddSpeed},
                                                         {"AddADCoin", E::AddADCoin},
                                                         {"ChaseDadAddSpeed", E::ChaseDadAddSpeed},
                                                         {"ChangeBasketball", E::ChangeBasketball},
                                                         {"AddItemDuration", E::AddItemDuration},
                                                         {"PlaneInterval", E::PlaneInterval},
                                                         {"PushAndOccurPlane", E::PushAndOccurPlane},
                                                         {"PushAddSpeed", E::PushAddSpeed},
                                                         {"ComboSpeed", E::ComboSpeed},
                                                         {"BoomExtraBottleCap", E::BoomExtraBottleCap},
                                                         {"PerfectSupportAddEnergy", E::PerfectSupportAddEnergy},
                                                         {"SuckCoin", E::SuckCoin},
                                                         {"StartGameBoom", E::StartGameBoom},
                                                         {"PerfectSupportOccurPlane", E::PerfectSupportOccurPlane},
                                                         {"SprintByCart", E::SprintByCart},
                                                         {"CollectCapAddSpeed", E::CollectCapAddSpeed},
                                                         {"CollectCapAddEnergy", E::CollectCapAddEnergy},
                                                         {"DoubleBottleCap", E::DoubleBottleCap},
                                                         {"SuckPlaneItem", E::SuckPlaneItem},
                                                         {"NextRoomCart", E::NextRoomCart},
                                                         {"SupportAddSpeed", E::SupportAddSpeed},
                                                         {"ChangeBasketball2", E::ChangeBasketball2},
                                                         {"TailShadowEffect", E::TailShadowEffect}}};
};

}  // namespace hw
