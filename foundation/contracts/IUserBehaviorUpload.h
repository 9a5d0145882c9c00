#pragma once
// The analytics uploader. Every report is fire-and-forget: callers never depend on a
// result. `level` is always a day number.
#include <string>

#include "foundation/contracts/ADPlacementEnum.h"
#include "foundation/contracts/BonusChannelEnum.h"

namespace hw {

class IUserBehaviorUpload {
 public:
  virtual ~IUserBehaviorUpload() = default;

  // The identity's creation stamp (a day stamp of DateUtil) and the highest unlocked day.
  virtual void SetUserInfo(long long createTimestamp, int userLevel) = 0;
  // Caps banked through a channel.
  virtual void Bonus(BonusChannelEnum channel, int coinNum) = 0;
  // An equipment-store purchase: the item's template id.
  virtual void Buy(const std::string& item, int amount, int price) = 0;
  // A grandma-shop purchase: the goods type's name.
  virtual void BuyGrandmaShop(const std::string& item, int amount, int price) = 0;
  // An upgrade: the item type's name and the level before it.
  virtual void UpgradeItem(const std::string& item, int level, int price) = 0;
  virtual void StartLevel(int level) = 0;
  virtual void FinishLevel(int level) = 0;
  virtual void FailLevel(int level) = 0;
  virtual void UploadDropStatue(int sunDrop, int prefectDrop, int level) = 0;
  virtual void ProfileSignIn(const std::string& userId) = 0;
  // The new highest day, when the next day is unlocked.
  virtual void SetUserDay(int level) = 0;
  virtual void StartTuition(const std::string& tutorialName) = 0;
  virtual void FailTuotion(const std::string& tutorialName, int step) = 0;
  virtual void FinishTuition(const std::string& tutorialName) = 0;
  virtual void ResurgenceEvet(int level, float distance) = 0;
  virtual void PlayDeathEvent(int level, float distance) = 0;
  virtual void FinishADEvent(ADPlacementEnum placement, bool rewardValidity) = 0;
  virtual void PlayADEvent(ADPlacementEnum placement) = 0;
};

}  // namespace hw
