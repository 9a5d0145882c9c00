#include "run/event/EventConfigCheck.h"

#include <cmath>

#include "engine/core/Log.h"

namespace hw {

namespace {
// Replaces a value outside its allowed range by the record's default, with a warning.
int Fix(float& value, float fallback, bool allowZero, const char* name, std::string_view source) {
  bool ok = std::isfinite(value) && (allowZero ? value >= 0 : value > 0);
  if (ok) return 0;
  log::Warn("[EventConfigCheck].Apply: ", source, ": ", name, " ", value,
            allowZero ? " must not be below 0" : " must be above 0", "; using ", fallback);
  value = fallback;
  return 1;
}
}  // namespace

int EventConfigCheck::Apply(GameEventConfig& config, std::string_view source) {
  // The record's own check covers the floor and the ranges; the intervals are ours.
  int fixes = config.Sanitize(source);
  const GameEventConfig d;
  fixes += Fix(config.baseCarEventInterval, d.baseCarEventInterval, false, "baseCarEventInterval", source);
  fixes += Fix(config.baseDadEventInterval, d.baseDadEventInterval, false, "baseDadEventInterval", source);
  fixes += Fix(config.leastDadEventInterval, d.leastDadEventInterval, false, "leastDadEventInterval", source);
  fixes +=
      Fix(config.randomMaxCarEventInterval, d.randomMaxCarEventInterval, true, "randomMaxCarEventInterval", source);
  fixes +=
      Fix(config.randomMaxDadEventInterval, d.randomMaxDadEventInterval, true, "randomMaxDadEventInterval", source);
  return fixes;
}

}  // namespace hw
