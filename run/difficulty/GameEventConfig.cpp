/*
 * Answers which big car a scene gets and repairs tuning values that the generator cannot work
 * with. Sanitize compares against a freshly made record, so the defaults are written down only in
 * the header.
 */
#include "run/difficulty/GameEventConfig.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace hw {
namespace {

// Checks the count of numbers only, not their order or size; true means the range was replaced.
bool FixRange(std::vector<float>& range, const std::vector<float>& fallback, std::string_view name,
              std::string_view source) {
  if (range.size() == 2) return false;
  log::Warn("[GameEventConfig].Sanitize: ", source, ": ", name, " needs two numbers, has ", range.size(),
            "; using the default");
  range = fallback;
  return true;
}

}  // namespace

CarType GameEventConfig::BigCarTypeOf(SceneType scene) const {
  // The first matching row wins.
  for (const BigCarConfigItem& item : bigCarConfig)
    if (item.sceneType == scene) return item.bigCarType;
  return CarType::ElectictTruck;
}

int GameEventConfig::Sanitize(std::string_view source) {
  const GameEventConfig defaults;
  int fixes = 0;
  // The negated test also catches NaN, and isfinite catches infinity: 0, -1, NaN and infinity all
  // become 1.
  if (!(leastCarEventInterval > 0) || !std::isfinite(leastCarEventInterval)) {
    log::Warn("[GameEventConfig].Sanitize: ", source, ": leastCarEventInterval ", leastCarEventInterval,
              " must be above 0; using ", defaults.leastCarEventInterval);
    leastCarEventInterval = defaults.leastCarEventInterval;
    ++fixes;
  }
  fixes += FixRange(mimiRate, defaults.mimiRate, "mimiRate", source);
  fixes += FixRange(libaoRate, defaults.libaoRate, "libaoRate", source);
  fixes += FixRange(sbRate, defaults.sbRate, "sbRate", source);
  fixes += FixRange(zhiTongCheRate, defaults.zhiTongCheRate, "zhiTongCheRate", source);
  return fixes;
}

}  // namespace hw
