#pragma once
// The four kinds of event module of the generator, in the order it runs them.
#include <array>

#include "foundation/util/EnumNames.h"

namespace hw {

enum class EventModuleType { CarEvent = 0, DadEvent = 1, PlaneEvent = 2, BigCarEvent = 3 };

template <>
struct EnumNames<EventModuleType> {
  using E = EventModuleType;
  static constexpr std::array<EnumEntry<E>, 4> entries{{{"CarEvent", E::CarEvent},
                                                        {"DadEvent", E::DadEvent},
                                                        {"PlaneEvent", E::PlaneEvent},
                                                        {"BigCarEvent", E::BigCarEvent}}};
};

}  // namespace hw
