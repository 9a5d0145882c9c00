#pragma once
// The grandma shop as the child sees it: buy the goods he stands at, the price it sells for,
// whether the TV was already watched this visit, and the purchase report.
#include <string>

#include "engine/core/Event.h"
#include "run/tables/GameGoodsConfig.h"

namespace hw {

class IGrandmaShop {
 public:
  virtual ~IGrandmaShop() = default;
  // Buys the shown goods with that id when the caps reach its sale price.
  virtual void buyGoods(const std::string& id, int runCoinCount) = 0;
  virtual int GetGoodsSale(const GameGoodsConfig& goodsConfig) const = 0;
  virtual bool hasWatchTv() const = 0;
  virtual void SetHasWatchTv(bool watched) = 0;
  // Raised once per purchase, before the shop reports it and plays its sound.
  Event<const GameGoodsConfig&> OnBuySuccessInApoShop;
};

}  // namespace hw
