#pragma once
// One goods row of the grandma shop, a weighted entry of its draw table.
#include <string>

#include "foundation/util/RandomConfigItem.h"
#include "foundation/util/RateConfigContainer.h"
#include "run/tables/GoodsType.h"

namespace hw {

struct GameGoodsConfig : RandomConfigItem {
  GoodsType goodsType = GoodsType::Shoes;
  std::string goodsName;  // localisation key
  float price = 0;        // bottle caps
  std::string desc;       // localisation key
  std::string buffId;     // granted when bought; empty for none
  std::string equipId;    // given when bought; empty for none
  // Added to the price for every earlier purchase of these goods in the run.
  float upgradePrice = 0;
};

class GameGoodsConfigContainer : public RateConfigContainer<GameGoodsConfig> {};

}  // namespace hw
