#pragma once
// The two buff queries of the plane module (a cart-carrying buff, a shorter plane interval).
// Same members as the child's buff source, so the buff manager answers both at once.
#include "run/tables/BuffEffectType.h"

namespace hw {

class IPlaneBuffSource {
 public:
  virtual ~IPlaneBuffSource() = default;
  virtual bool HasBuff(BuffEffectType type) const = 0;
  // Sum of the effect values of the live buffs of that type; 0 without one.
  virtual float GetBuffEffectSum(BuffEffectType type) const = 0;
};

}  // namespace hw
