#pragma once
// The grandma shop as the child uses it: buying the selected goods, the price after the
// shop's sale, the TV's one watch per visit, and the purchase report the child settles.
#include <string>

#include "engine/core/Event.h"

namespace hw {

struct GameGoodsConfig;

class IGrandmaShop {
 public:
  virtual ~IGrandmaShop() = default;
  // Asks to buy the goods with the caps the child holds; a success raises the purchase report.
  virtual void buyGoods(const std::string& goodsId, int runCoin) = 0;
  // The price of the row after the shop's sale, in caps.
  virtual int GetGoodsSale(const GameGoodsConfig& goods) const = 0;
  virtual bool hasWatchTv() const = 0;
  virtual void SetHasWatchTv(bool value) = 0;
  virtual Event<const GameGoodsConfig&>& OnBuySuccessInApoShop() = 0;
};

}  // namespace hw
