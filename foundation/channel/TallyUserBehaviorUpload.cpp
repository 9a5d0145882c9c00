/*
 * Turns gameplay reports into calls on the analytics SDK. The constructor starts the SDK, and
 * later reports build an attribute list and send it as a named event, some also calling a
 * dedicated SDK operation such as StartLevel. User level, current level and creation-day count are
 * kept between calls and copied into the common attributes, so SetUserInfo and StartLevel should
 * run before reports that rely on them; until then those values are 0.
 */
#include "foundation/channel/TallyUserBehaviorUpload.h"

#include <chrono>
#include <cmath>

#include "foundation/util/DateUtil.h"

namespace hw {
namespace {
// The result becomes the tail of an event name, as in PlayADCoin1, so changing a text here renames
// the event.
const char* PlacementName(ADPlacementEnum placement) {
  switch (placement) {
    case ADPlacementEnum::None:
      return "None";
    case ADPlacementEnum::RewardAD:
      return "RewardAD";
    case ADPlacementEnum::ResurgenceAD:
      return "ResurgenceAD";
    case ADPlacementEnum::RewardBuffFromNpc:
      return "RewardBuffFromNpc";
    case ADPlacementEnum::DoubleRewardEndGame:
      return "DoubleRewardEndGame";
    case ADPlacementEnum::Coin1:
      return "Coin1";
    case ADPlacementEnum::Candy1:
      return "Candy1";
  }
  // Reached only by a value outside the enumerators, which is then reported like None.
  return "None";
}

std::int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

TallyUserBehaviorUpload::TallyUserBehaviorUpload(std::shared_ptr<IAnalyticsSdk> sdk, std::shared_ptr<TallySetting> keys,
                                                 std::shared_ptr<ClientSetting> client)
    : sdk_(std::move(sdk)) {
  // Missing keys or client settings become empty texts, but sdk is used unchecked and must not be
  // null.
  std::string appKey = keys ? keys->appKey() : std::string();
  sdk_->Start(appKey, client ? client->GetChannel() : std::string());
#ifdef HW_DEBUG
  sdk_->SetLogEnabled(true);
#else
  sdk_->SetLogEnabled(false);
#endif
  // Crashes go to the crash reporter, not to the analytics service.
  sdk_->SetExceptionCatching(false);
}

// Counts the creation day itself as day 1: created today gives d = 0 and returns 1, created
// yesterday gives d = 1 and returns 2. A creation day of tomorrow gives d = -1 and returns 99999
// instead of 0.
int TallyUserBehaviorUpload::CreatedDayNum(std::int64_t createTimestamp, std::int64_t unixNow) {
  using namespace std::chrono;
  // A day stamp reads, through ConvertStampUtc, as its local date at midnight.
  sys_days created = floor<days>(DateUtil::ConvertStampUtc(createTimestamp));
  local_days today = floor<days>(DateUtil::GetCurDayZoneDateTime(unixNow));
  // The two dates belong to different clocks, sys and local, and cannot be subtracted directly, so
  // their plain day counts are.
  long long d = today.time_since_epoch().count() - created.time_since_epoch().count();
  if (d == -1) return kFutureCreationDayNum;
  return static_cast<int>(d + 1);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int TallyUserBehaviorUpload::RoundDistance(float distance) {
  // lrint follows the default rounding mode, to nearest with halves to even.
  return static_cast<int>(std::lrint(static_cast<double>(distance)));
}

std::string TallyUserBehaviorUpload::LevelText(int level) { return "L" + std::to_string(level); }

// Reads the stored state at the moment of the call, so a method that changes that state must do so
// before calling this.
AnalyticsAttributes TallyUserBehaviorUpload::Common() const {
  return {{"user_level", std::to_string(userLv_)},
          {"game_level", std::to_string(curLevel_)},
          {"create_day_num", std::to_string(userCreatedDayNum_)}};
}

// The day count is worked out once here and stays fixed until the next call, even if midnight
// passes meanwhile. The level goes only into later events; SetUserDay is what also passes it to
// the SDK.
void TallyUserBehaviorUpload::SetUserInfo(long long createTimestamp, int userLevel) {
  userCreatedDayNum_ = CreatedDayNum(createTimestamp, UnixNow());
  userLv_ = userLevel;
}

// The SDK operation takes the channel as its number, the event as its name: Achievement goes out
// as 4 and as "Achievement".
void TallyUserBehaviorUpload::Bonus(BonusChannelEnum channel, int coinNum) {
  sdk_->Bonus(coinNum, static_cast<int>(channel));
  AnalyticsAttributes a = Common();
  a.emplace_back("coin", std::to_string(coinNum));
  a.emplace_back("channel", std::string(EnumName(channel)));
  sdk_->Event("CustomBonus", a);
}

void TallyUserBehaviorUpload::Buy(const std::string& item, int amount, int price) {
  AnalyticsAttributes a = Common();
  // The price is sent as passed in, not multiplied by the amount.
  a.emplace_back("coin", std::to_string(price));
  a.emplace_back("amount", std::to_string(amount));
  a.emplace_back("item", item);
  sdk_->Event("EquipStore", a);
}

void TallyUserBehaviorUpload::BuyGrandmaShop(const std::string& item, int amount, int price) {
  AnalyticsAttributes a = Common();
  a.emplace_back("coin", std::to_string(price));
  a.emplace_back("amount", std::to_string(amount));
  a.emplace_back("item", item);
  sdk_->Event("GrandmaShop", a);
}

void TallyUserBehaviorUpload::UpgradeItem(const std::string& item, int level, int price) {
  AnalyticsAttributes a = Common();
  a.emplace_back("coin", std::to_string(price));
  a.emplace_back("item", item);
  a.emplace_back("itemLevel", std::to_string(level));
  sdk_->Event("UpgradeItemStore", a);
}

void TallyUserBehaviorUpload::StartLevel(int level) {
  // Set before Common() runs, so this event's game_level is already the new level.
  curLevel_ = level;
  sdk_->StartLevel(LevelText(level));
  AnalyticsAttributes a = Common();
  a.emplace_back("level", std::to_string(level));
  sdk_->Event("StartLevel", a);
}

// Leaves curLevel_ alone: game_level is still the last started level, while "level" carries the
// argument.
void TallyUserBehaviorUpload::FinishLevel(int level) {
  sdk_->FinishLevel(LevelText(level));
  AnalyticsAttributes a = Common();
  a.emplace_back("level", std::to_string(level));
  a.emplace_back("victory", "true");
  sdk_->Event("FinishLevel", a);
}

void TallyUserBehaviorUpload::FailLevel(int level) {
  sdk_->FailLevel(LevelText(level));
  AnalyticsAttributes a = Common();
  a.emplace_back("level", std::to_string(level));
  a.emplace_back("victory", "false");
  // A failure shares the FinishLevel event with a success; only "victory" tells them apart.
  sdk_->Event("FinishLevel", a);
}

void TallyUserBehaviorUpload::ProfileSignIn(const std::string& userId) { sdk_->ProfileSignIn(userId); }

void TallyUserBehaviorUpload::SetUserDay(int level) {
  userLv_ = level;
  sdk_->SetUserLevel(level);
}

void TallyUserBehaviorUpload::StartTuition(const std::string& tutorialName) {
  AnalyticsAttributes a = Common();
  a.emplace_back("tutorial", tutorialName);
  sdk_->Event("StartTutorial", a);
}

void TallyUserBehaviorUpload::FailTuotion(const std::string& tutorialName, int step) {
  AnalyticsAttributes a = Common();
  a.emplace_back("tutorial", tutorialName);
  a.emplace_back("step", std::to_string(step));
  // Joins name and step into one value, so step 3 of a tutorial named Jump gives "Jump-3".
  a.emplace_back("id", tutorialName + "-" + std::to_string(step));
  sdk_->Event("TuitionDeath", a);
}

void TallyUserBehaviorUpload::FinishTuition(const std::string& tutorialName) {
  AnalyticsAttributes a = Common();
  a.emplace_back("tutorial", tutorialName);
  sdk_->Event("FinishTuition", a);
}

// Builds its own list instead of using Common(): game_level is left out and "Level" holds the
// prefixed text, such as "L7". The rounded distance travels as the event's numeric value, not as
// an attribute.
void TallyUserBehaviorUpload::CountedEvent(const char* name, int level, float distance) {
  AnalyticsAttributes a{{"Level", LevelText(level)},
                        {"user_level", std::to_string(userLv_)},
                        {"create_day_num", std::to_string(userCreatedDayNum_)}};
  sdk_->EventValue(name, a, RoundDistance(distance));
}

void TallyUserBehaviorUpload::ResurgenceEvet(int level, float distance) { CountedEvent("Resurgence", level, distance); }

void TallyUserBehaviorUpload::PlayDeathEvent(int level, float distance) { CountedEvent("PlayDeath", level, distance); }

// Carries no common attributes, and its True and False are capitalised, unlike the lowercase
// "victory" texts.
void TallyUserBehaviorUpload::FinishADEvent(ADPlacementEnum placement, bool rewardValidity) {
  sdk_->Event(std::string("FinishAD") + PlacementName(placement), {{"validity", rewardValidity ? "True" : "False"}});
}

void TallyUserBehaviorUpload::PlayADEvent(ADPlacementEnum placement) {
  sdk_->Event(std::string("PlayAD") + PlacementName(placement), Common());
}

}  // namespace hw
