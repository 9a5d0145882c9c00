/*
 * Defines the enums shared by the code around the father's animator, each paired with an EnumNames
 * table that ties its values to their texts. The enums give the code typed values, and the tables
 * give the exact spelling that the animator's data is addressed by. An enum and its table have to
 * change together: a new member needs its own entry and a larger array size, and a renamed member
 * needs its text checked against the art.
 */
#pragma once
// The father's animator contract: parameter names, base-layer state names and the action
// kept by his state wrapper. The names are the member names; the art uses them as texts.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

// Triggers, bools and integers share this one list, and nothing here tells which kind a parameter
// is. FatherStateControl has a separate setter for each kind, so the caller must pick the one that
// fits the parameter.
enum class FatherAnimatorParamEnum {
  FakeDrop = 0,
  DropDirection = 1,
  Dropping = 2,
  Support = 3,
  Action = 4,
  StartDrop = 5,
  Death = 6,
  Slip = 7,
  StartSpit = 8,
  CarDirection = 9,
  StartCarCrash = 10,
  StartUp = 11,
  Drink = 12,
  BeginDrop = 13,
  MoveSpeed = 14,
  Sprint = 15,
  EndSprint = 16,
  GoodSupport = 17,
};

// These are states of the animator, finer than the actions below: a drop alone has front, back and
// fake variants here but is the single Drop there.
enum class FatherActionNameEnum {
  BackAttack = 0,
  BackDrop = 1,
  BackDropFake = 2,
  BackPushSuccess = 3,
  BackRun = 4,
  FrontAttack = 5,
  FrontDrop = 6,
  FrontDropFake = 7,
  FrontPushSuccess = 8,
  FrontRun = 9,
  Run = 10,
  Spit1 = 11,
  Spit2 = 12,
  SpitDrop = 13,
  Win = 14,
};

// The numbers are independent of the enums above, even where names match: Slip is 4 here but 7 as
// a parameter, and Run is 3 here but 10 as a state name. Convert by meaning, never by casting.
enum class FatherActionEnum { None = 0, Drop = 1, Spit = 2, Run = 3, Slip = 4, Sprint = 5 };

// Which side of the father a tip stands on.
enum class TipDirec { Left = 0, Right = 1 };

template <>
struct EnumNames<FatherAnimatorParamEnum> {
  using E = FatherAnimatorParamEnum;
  // The size is written out by hand: 18 entries for the values 0 to 17. One entry too many fails
  // to compile, but a size raised without a new entry is not reported as a missing name.
  static constexpr std::array<EnumEntry<E>, 18> entries{{{"FakeDrop", E::FakeDrop},
                                                         {"DropDirection", E::DropDirection},
                                                         {"Dropping", E::Dropping},
                                                         {"Support", E::Support},
                                                         {"Action", E::Action},
                                                         {"StartDrop", E::StartDrop},
                                                         {"Death", E::Death},
                                                         {"Slip", E::Slip},
                                                         {"StartSpit", E::StartSpit},
                                                         {"CarDirection", E::CarDirection},
                                                         {"StartCarCrash", E::StartCarCrash},
                                                         {"StartUp", E::StartUp},
                                                         {"Drink", E::Drink},
                                                         {"BeginDrop", E::BeginDrop},
                                                         {"MoveSpeed", E::MoveSpeed},
                                                         {"Sprint", E::Sprint},
                                                         {"EndSprint", E::EndSprint},
                                                         {"GoodSupport", E::GoodSupport}}};
};

template <>
struct EnumNames<FatherActionNameEnum> {
  using E = FatherActionNameEnum;
  // Holds 15 entries for the values 0 to 14, in the order of the enum. The texts must match the
  // state names in the animator letter for letter.
  static constexpr std::array<EnumEntry<E>, 15> entries{{{"BackAttack", E::BackAttack},
                                                         {"BackDrop", E::BackDrop},
                                                         {"BackDropFake", E::BackDropFake},
                                                         {"BackPushSuccess", E::BackPushSuccess},
                                                         {"BackRun", E::BackRun},
                                                         {"FrontAttack", E::FrontAttack},
                                                         {"FrontDrop", E::FrontDrop},
                                                         {"FrontDropFake", E::FrontDropFake},
                                                         {"FrontPushSuccess", E::FrontPushSuccess},
                                                         {"FrontRun", E::FrontRun},
                                                         {"Run", E::Run},
                                                         {"Spit1", E::Spit1},
                                                         {"Spit2", E::Spit2},
                                                         {"SpitDrop", E::SpitDrop},
                                                         {"Win", E::Win}}};
};

template <>
struct EnumNames<FatherActionEnum> {
  using E = FatherActionEnum;
  // Covers None as well, so the resting value of the stored action has a text too.
  static constexpr std::array<EnumEntry<E>, 6> entries{{{"None", E::None},
                                                        {"Drop", E::Drop},
                                                        {"Spit", E::Spit},
                                                        {"Run", E::Run},
                                                        {"Slip", E::Slip},
                                                        {"Sprint", E::Sprint}}};
};

template <>
struct EnumNames<TipDirec> {
  using E = TipDirec;
  // Left and Right follow the enum's values 0 and 1.
  static constexpr std::array<EnumEntry<E>, 2> entries{{{"Left", E::Left}, {"Right", E::Right}}};
};

}  // namespace hw
