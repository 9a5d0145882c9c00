#pragma once
// A component of "SystemScene": the run's switches and its four built-in tables (buffs,
// grandma-shop goods, item levels, TV rewards). The tables are built with the component
// and never changed; every reader holds these same objects. The switches are editor values
// and may change at run time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "run/tables/BuffConfig.h"
#include "run/tables/GameGoodsConfig.h"
#include "run/tables/ItemLevelConfigContainer.h"
#include "run/tables/TVADRewardConfig.h"

namespace hw {

class GameSetting : public Component {
 public:
  // Built at construction: readers may look at the tables from their injection on, which
  // comes before any created hook of the scene.
  GameSetting();

  // A support or spit catch counts within [supportNearLimiter, suppoerFarLimiter].
  float supportNearLimiter = 1;
  float suppoerFarLimiter = 7;
  bool bottleCapSwitch = true;
  // Off: every rewarded-ad offer grants its reward at once, without an ad.
  bool adSwitch = true;
  bool enableTutorial = true;

  GameGoodsConfigContainer gameGoodsConfigContainer;
  TVADRewardConfigContainer tvADRewardConfigContainer;
  ItemLevelConfigContainer itemLevelConfigContainer;
  std::vector<BuffConfig> buffConfigs;

  struct SupportBand {
    float nearLimit;
    float farLimit;
  };
  // The band of a setting, or the default band when there is none (a test without the
  // system scene).
  static SupportBand BandOf(const GameSetting* setting) {
    if (!setting) return {1, 7};
    return {setting->supportNearLimiter, setting->suppoerFarLimiter};
  }

  // The first row with that id; nullptr when there is none.
  const BuffConfig* FindBuffConfig(const std::string& buffId) const;

 private:
  void BuildGoods();
  void BuildBuffs();
  void BuildItemLevels();
  void BuildTVRewards();
};

}  // namespace hw
