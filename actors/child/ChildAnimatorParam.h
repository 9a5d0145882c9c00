/*
 * Gives the child's animators and his effects' animators typed parameters in place of loose
 * strings. Each enum has an EnumNames specialisation that pairs its members with their text, and
 * code such as ChildEffectState turns a member into that text before it calls the animator. A new
 * parameter therefore needs a change in both the enum and its table.
 */
#pragma once
// Names shared by the child's controllers and his animator graphs: each member's name is the
// animator parameter's name.
#include <array>
#include <string_view>

#include "foundation/util/EnumNames.h"

namespace hw {

// The values run from 0 to 18 without a gap, in the same order as the name table below.
enum class ChildAnimatorParam {
  MoveDirection = 0,
  Attack = 1,
  Attack2 = 2,
  Attack3 = 3,
  Attack4 = 4,
  Catch = 5,
  Hit = 6,
  EndCatch = 7,
  EndHit = 8,
  Help = 9,
  HelpFinished = 10,
  MoveSpeed = 11,
  Skill2 = 12,
  AddSpeed = 13,
  Win = 14,
  Sprint = 15,
  EndSprint = 16,
  KickBigCarTrigger = 17,
  BigCarStatus = 18,
};

// The triggers of a child effect's animator.
enum class ChildEffectAnimatorParam {
  // The numbers are local to this enum: Attack is 0 here but 1 in ChildAnimatorParam, so a value
  // must not be cast from one to the other.
  Attack = 0,
  Attack2 = 1,
  Attack3 = 2,
  Attack4 = 3,
  SprintRun = 4,
  SprintCombination = 5
};

// The text has to match the parameter in the animator graph letter by letter, because the lookup
// there is by string.
template <>
struct EnumNames<ChildAnimatorParam> {
  using E = ChildAnimatorParam;
  // The size is written by hand: members 0 to 18 make 19 entries, and a twentieth member needs 20
  // here as well as its own pair.
  static constexpr std::array<EnumEntry<E>, 19> entries{{{"MoveDirection", E::MoveDirection},
                                                         {"Attack", E::Attack},
                                                         {"Attack2", E::Attack2},
                                                         {"Attack3", E::Attack3},
                                                         {"Attack4", E::Attack4},
                                                         {"Catch", E::Catch},
                                                         {"Hit", E::Hit},
                                                         {"EndCatch", E::EndCatch},
                                                         {"EndHit", E::EndHit},
                                                         {"Help", E::Help},
                                                         {"HelpFinished", E::HelpFinished},
                                                         {"MoveSpeed", E::MoveSpeed},
                                                         {"Skill2", E::Skill2},
                                                         {"AddSpeed", E::AddSpeed},
                                                         {"Win", E::Win},
                                                         {"Sprint", E::Sprint},
                                                         {"EndSprint", E::EndSprint},
                                                         {"KickBigCarTrigger", E::KickBigCarTrigger},
                                                         {"BigCarStatus", E::BigCarStatus}}};
};

// Kept apart from the table above because both enums use names such as Attack, each with its own
// value.
template <>
struct EnumNames<ChildEffectAnimatorParam> {
  using E = ChildEffectAnimatorParam;
  // Six entries for the values 0 to 5; this size also has to grow with the enum.
  static constexpr std::array<EnumEntry<E>, 6> entries{{{"Attack", E::Attack},
                                                        {"Attack2", E::Attack2},
                                                        {"Attack3", E::Attack3},
                                                        {"Attack4", E::Attack4},
                                                        {"SprintRun", E::SprintRun},
                                                        {"SprintCombination", E::SprintCombination}}};
};

}  // namespace hw
