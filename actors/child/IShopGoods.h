#pragma once
// A goods on a grandma-shop shelf as the child sees it: the id he selects and buys by.
#include <string>

namespace hw {

class IShopGoods {
 public:
  virtual ~IShopGoods() = default;
  virtual const std::string& goodsId() const = 0;
};

}  // namespace hw
