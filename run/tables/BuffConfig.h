#pragma once
// One row of the built-in buff table, addressed by its text id.
#include <string>
#include <utility>

#include "run/tables/BuffEffectType.h"

namespace hw {

struct BuffConfig {
  // Buffs of this duration or more last the run.
  static constexpr float kRunLong = 9999.0f;

  std::string buffId;
  float duration = 0;
  float effect = 0;
  BuffEffectType buffEffectType = BuffEffectType::None;
  bool hasSpecialEffect = false;
  bool canOverlap = false;
  // The buff granted when this one's condition fires; empty for none.
  std::string effectBuff;

  BuffConfig() = default;
  BuffConfig(std::string buffId, float duration, float effect, BuffEffectType buffEffectType, bool hasSpecialEffect,
             bool canOverlap, std::string effectBuff = {})
      : buffId(std::move(buffId)),
        duration(duration),
        effect(effect),
        buffEffectType(buffEffectType),
        hasSpecialEffect(hasSpecialEffect),
        canOverlap(canOverlap),
        effectBuff(std::move(effectBuff)) {}

  bool hasEffectBuff() const { return !effectBuff.empty(); }
};

}  // namespace hw
