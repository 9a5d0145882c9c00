#pragma once
// The analytics uploader of the channel build: turns each report into the analytics
// service's game operations and named events. Most events carry the common attributes
// "user_level", "game_level", "create_day_num"; all attribute values are texts.
// Created lazily, at the first request; creating it starts the service.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/platform/IAnalyticsSdk.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/channel/TallySetting.h"
#include "foundation/contracts/IUserBehaviorUpload.h"

namespace hw {

class TallyUserBehaviorUpload : public IUserBehaviorUpload {
 public:
  // The day count sent when the creation day lies after today (a clock set back).
  static constexpr int kFutureCreationDayNum = 99999;

  using Inject = Deps<IAnalyticsSdk, TallySetting, ClientSetting>;
  TallyUserBehaviorUpload(std::shared_ptr<IAnalyticsSdk> sdk, std::shared_ptr<TallySetting> keys,
                          std::shared_ptr<ClientSetting> client);

  void SetUserInfo(long long createTimestamp, int userLevel) override;
  void Bonus(BonusChannelEnum channel, int coinNum) override;
  void Buy(const std::string& item, int amount, int price) override;
  void BuyGrandmaShop(const std::string& item, int amount, int price) override;
  void UpgradeItem(const std::string& item, int level, int price) override;
  void StartLevel(int level) override;
  void FinishLevel(int level) override;
  void FailLevel(int level) override;
  void UploadDropStatue(int, int, int) override {}
  void ProfileSignIn(const std::string& userId) override;
  void SetUserDay(int level) override;
  void StartTuition(const std::string& tutorialName) override;
  void FailTuotion(const std::string& tutorialName, int step) override;
  void FinishTuition(const std::string& tutorialName) override;
  void ResurgenceEvet(int level, float distance) override;
  void PlayDeathEvent(int level, float distance) override;
  void FinishADEvent(ADPlacementEnum placement, bool rewardValidity) override;
  void PlayADEvent(ADPlacementEnum placement) override;

  // Local calendar days from the stamp's day to today's, plus 1; 99999 when the stamp's day
  // is tomorrow. Dates, not hours, so a daylight-saving change never shortens a day.
  static int CreatedDayNum(std::int64_t createTimestamp, std::int64_t unixNow);
  // The nearest integer, a half to the even one.
  static int RoundDistance(float distance);
  static std::string LevelText(int level);

  int userLv() const { return userLv_; }
  int curLevel() const { return curLevel_; }
  int userCreatedDayNum() const { return userCreatedDayNum_; }

 private:
  AnalyticsAttributes Common() const;
  void CountedEvent(const char* name, int level, float distance);

  std::shared_ptr<IAnalyticsSdk> sdk_;
  int userLv_ = 0;
  int curLevel_ = 0;
  int userCreatedDayNum_ = 0;
};

}  // namespace hw
