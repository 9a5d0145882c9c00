#include "run/difficulty/CommonLevelDiffcultySetting.h"

namespace hw {

void CommonLevelDiffcultySetting::InitProxy(GameDiffcultySetting& set) {
  if (!spitlist.empty()) set.eventConfig.spitlist = spitlist;
  // Always replaced: an unset value overrides the parent's with 0.
  set.eventConfig.initSpeedLevel = initSpeedLevel;
  set.eventConfig.initMoveDistance = initMoveDistance;
}

}  // namespace hw
