#pragma once
// The buff queries and requests of the child and the road entities (sums of effects over
// live buffs, chained follow-up buffs, buffs added and removed by id). The run's buff
// manager answers them.
#include <string>

#include "run/tables/BuffEffectType.h"

namespace hw {

class IChildBuffSource {
 public:
  virtual ~IChildBuffSource() = default;
  virtual bool HasBuff(BuffEffectType type) const = 0;
  // Sum of the effect values of the live buffs of that type; 0 without one.
  virtual float GetBuffEffectSum(BuffEffectType type) const = 0;
  // Adds the follow-up buff named by each live buff of that type.
  virtual void checkAndAddBuffEffect(BuffEffectType type) = 0;
  virtual void AddBuff(const std::string& buffId, float extraDuration) = 0;
  virtual void RemoveBuff(const std::string& buffId) = 0;
};

}  // namespace hw
