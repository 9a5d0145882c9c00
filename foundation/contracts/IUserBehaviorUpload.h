#pragma once
// The analytics uploader as the run calls it. Callers never depend on a result. The
// uploader's other reports join this contract when the uploader itself is built.
#include <string>

#include "foundation/contracts/BonusChannelEnum.h"

namespace hw {

class IUserBehaviorUpload {
 public:
  virtual ~IUserBehaviorUpload() = default;
  // Caps banked through a channel.
  virtual void Bonus(BonusChannelEnum channel, int coinNum) = 0;
  // An equipment-store purchase: the item's template id.
  virtual void Buy(const std::string& item, int amount, int price) = 0;
  // A grandma-shop purchase: the goods type's name.
  virtual void BuyGrandmaShop(const std::string& item, int amount, int price) = 0;
  // An upgrade: the item type's name and the level before it.
  virtual void UpgradeItem(const std::string& item, int level, int price) = 0;
  // The new highest day, when the next day is unlocked.
  virtual void SetUserDay(int level) = 0;
  // The tutorial's reports: started, a level ended during scene `step`, completed.
  virtual void StartTuition(const std::string& tutorialName) { (void)tutorialName; }
  virtual void FailTuotion(const std::string& tutorialName, int step) { (void)tutorialName, (void)step; }
  virtual void FinishTuition(const std::string& tutorialName) { (void)tutorialName; }
};

}  // namespace hw
