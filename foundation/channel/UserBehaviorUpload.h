#pragma once
// The analytics uploader of builds without the channel: accepts every report and sends
// nothing.
#include "foundation/contracts/IUserBehaviorUpload.h"

namespace hw {

class UserBehaviorUpload : public IUserBehaviorUpload {
 public:
  void Bonus(BonusChannelEnum, int) override {}
  void Buy(const std::string&, int, int) override {}
  void BuyGrandmaShop(const std::string&, int, int) override {}
  void UpgradeItem(const std::string&, int, int) override {}
  void SetUserDay(int) override {}
};

}  // namespace hw
