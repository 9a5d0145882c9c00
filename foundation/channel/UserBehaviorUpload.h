/*
 * Gives each report an empty body and holds no state, so callers can report without checking
 * whether analytics is present.
 */
#pragma once
// The analytics uploader of builds without the channel: accepts every report and sends
// nothing.
#include "foundation/contracts/IUserBehaviorUpload.h"

namespace hw {

// A pure virtual report added to the interface needs an empty body here too; otherwise this class
// turns abstract and EmptyChannelModuleInstaller can no longer create it.
class UserBehaviorUpload : public IUserBehaviorUpload {
 public:
  void SetUserInfo(long long, int) override {}
  void Bonus(BonusChannelEnum, int) override {}
  void Buy(const std::string&, int, int) override {}
  void BuyGrandmaShop(const std::string&, int, int) override {}
  void UpgradeItem(const std::string&, int, int) override {}
  void StartLevel(int) override {}
  void FinishLevel(int) override {}
  void FailLevel(int) override {}
  void UploadDropStatue(int, int, int) override {}
  void ProfileSignIn(const std::string&) override {}
  void SetUserDay(int) override {}
  void StartTuition(const std::string&) override {}
  void FailTuotion(const std::string&, int) override {}
  void FinishTuition(const std::string&) override {}
  void ResurgenceEvet(int, float) override {}
  void PlayDeathEvent(int, float) override {}
  void FinishADEvent(ADPlacementEnum, bool) override {}
  void PlayADEvent(ADPlacementEnum) override {}
};

}  // namespace hw
