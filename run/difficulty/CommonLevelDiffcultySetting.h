#pragma once
// A day's set derived from a parent: its own spit list (when it has one), initial speed
// level and initial move distance.
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "run/difficulty/GameDiffcultySettingProxy.h"
#include "run/difficulty/SpitInfo.h"

namespace hw {

class CommonLevelDiffcultySetting : public GameDiffcultySettingProxy {
 public:
  std::vector<SpitInfo> spitlist;
  float initSpeedLevel = 0;
  float initMoveDistance = 0;

  static constexpr auto Fields() {
    using C = CommonLevelDiffcultySetting;
    return std::tuple{RecordField{"parent", &C::parent}, RecordField{"spitlist", &C::spitlist},
                      RecordField{"initSpeedLevel", &C::initSpeedLevel},
                      RecordField{"initMoveDistance", &C::initMoveDistance}};
  }

 protected:
  void InitProxy(GameDiffcultySetting& set) override;
};

}  // namespace hw
