#include "run/event/EventConfigCheck.h"

#include <cmath>

#include "engine/core/Log.h"

namespace hw {

int EventConfigCheck::Apply(GameEventConfig& config, std::string_view source) {
  // The record's own check covers the floor and the ranges; the base interval is ours.
  int fixes = config.Sanitize(source);
  const GameEventConfig defaults;
  if (!(config.baseCarEventInterval > 0) || !std::isfinite(config.baseCarEventInterval)) {
    log::Warn("[EventConfigCheck].Apply: ", source, ": baseCarEventInterval ", config.baseCarEventInterval,
              " must be above 0; using ", defaults.baseCarEventInterval);
    config.baseCarEventInterval = defaults.baseCarEventInterval;
    ++fixes;
  }
  return fixes;
}

}  // namespace hw
