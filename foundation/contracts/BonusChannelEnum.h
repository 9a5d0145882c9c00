/*
 * Defines the bonus sources and their names; the Tally uploader sends both the number and the
 * name.
 */
#pragma once
// Where banked caps came from, as analytics reports them.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

enum class BonusChannelEnum { CompleteLevel = 2, LookTV = 3, Achievement = 4, Directory = 5 };

template <>
struct EnumNames<BonusChannelEnum> {
  using E = BonusChannelEnum;
  // The size must match the list: a larger one leaves a blank entry, a smaller one does not
  // compile.
  static constexpr std::array<EnumEntry<E>, 4> entries{{{"CompleteLevel", E::CompleteLevel},
                                                        {"LookTV", E::LookTV},
                                                        {"Achievement", E::Achievement},
                                                        {"Directory", E::Directory}}};
};

}  // namespace hw
