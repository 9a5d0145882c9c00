/*
 * Pins down what the analytics uploader sends for each game operation. A recording SDK turns every
 * call into a line of text, so a test compares whole lists and notices extra, missing or reordered
 * calls as well as wrong values. The uploader keeps user level, game level and the day number
 * between calls and puts them in front of many events, so SetUserInfo and StartLevel have to come
 * before the operations whose attributes are checked. The last tests take the two calculations,
 * distance rounding and day counting, on their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IAnalyticsSdk.h"
#include "foundation/channel/TallyUserBehaviorUpload.h"
#include "foundation/util/DateUtil.h"
#include "tests/support/TimeZoneFixture.h"

namespace hw {
namespace {

// Each SDK call as one line of text: "call name {k=v,...} value".
class RecordingSdk : public IAnalyticsSdk {
 public:
  std::vector<std::string> calls;

  static std::string Attrs(const AnalyticsAttributes& a) {
    std::string out = "{";
    // The text starts as "{", so a size above 1 means a pair is already in and a comma is due.
    // Pairs appear in iteration order, which makes the order of attributes part of what the tests
    // fix.
    for (const auto& [k, v] : a) out += (out.size() > 1 ? "," : "") + k + "=" + v;
    return out + "}";
  }
  void Start(const std::string& key, const std::string& channel) override {
    calls.push_back("start " + key + " " + channel);
  }
  void SetLogEnabled(bool on) override { calls.push_back(std::string("log ") + (on ? "on" : "off")); }
  void SetExceptionCatching(bool on) override { calls.push_back(std::string("catch ") + (on ? "on" : "off")); }
  void Event(const std::string& name, const AnalyticsAttributes& a) override {
    calls.push_back("event " + name + " " + Attrs(a));
  }
  void EventValue(const std::string& name, const AnalyticsAttributes& a, int value) override {
    calls.push_back("eventValue " + name + " " + Attrs(a) + " " + std::to_string(value));
  }
  void Bonus(double amount, int source) override {
    // Cut to a whole number because to_string on a double would write 30.000000.
    calls.push_back("bonus " + std::to_string(static_cast<int>(amount)) + " " + std::to_string(source));
  }
  void ProfileSignIn(const std::string& id) override { calls.push_back("signIn " + id); }
  void SetUserLevel(int level) override { calls.push_back("userLevel " + std::to_string(level)); }
  void StartLevel(const std::string& level) override { calls.push_back("startLevel " + level); }
  void FinishLevel(const std::string& level) override { calls.push_back("finishLevel " + level); }
  void FailLevel(const std::string& level) override { calls.push_back("failLevel " + level); }
};

class TallyUploadTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
  std::shared_ptr<ClientSetting> client = [] {
    auto c = std::make_shared<ClientSetting>();
    c->channel = "Zelvo";
    return c;
  }();
  // Two different keys, so that sending the wrong one shows in the start line.
  std::shared_ptr<TallySetting> keys = std::make_shared<TallySetting>(TallySetting{"android-key", "ios-key"});
};

TEST_F(TallyUploadTest, CreatingItStartsTheServiceWithTheAndroidKeyAndTheChannel) {
  // The constructor alone makes all three calls. The log switch follows the build, so the expected
  // line is chosen by the same HW_DEBUG macro, while exception catching is off either way.
  TallyUserBehaviorUpload upload(sdk, keys, client);
#ifdef HW_DEBUG
  const char* log = "log on";
#else
  const char* log = "log off";
#endif
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"start android-key Zelvo", log, "catch off"}));
}

TEST_F(TallyUploadTest, EachOperationSendsItsLine) {
  // Common attributes after SetUserInfo(today, 4) and StartLevel(3): C = user 4, game 3, day 1.
  const std::string C = "user_level=4,game_level=3,create_day_num=1";
  // The list in sent is complete: an empty one means the operation must not reach the SDK at all.
  struct Case {
    const char* what;
    std::function<void(IUserBehaviorUpload&)> call;
    std::vector<std::string> sent;
  };
  // The rows run in order on one uploader, so a row that changed the level or user would alter the
  // lines after it; StartLevel uses 3 again for that reason. Some operations send two calls, such
  // as Bonus, which reports source 4 and then its own event. The Resurgence and PlayDeath rows
  // send the distance as a rounded value, 41.4 as 41 and 152.5 as 152, and leave out game_level.
  // FinishADEvent carries no common attributes and writes True or False with a capital, unlike the
  // victory flag.
  std::vector<Case> cases{
      {"SetUserInfo", [](IUserBehaviorUpload& u) { u.SetUserInfo(DateUtil::GetCurDayZoneTimestamp(), 4); }, {}},
      {"Bonus",
       [](IUserBehaviorUpload& u) { u.Bonus(BonusChannelEnum::Achievement, 30); },
       {"bonus 30 4", "event CustomBonus {" + C + ",coin=30,channel=Achievement}"}},
      {"Buy",
       [](IUserBehaviorUpload& u) { u.Buy("hat_01", 1, 200); },
       {"event EquipStore {" + C + ",coin=200,amount=1,item=hat_01}"}},
      {"BuyGrandmaShop",
       [](IUserBehaviorUpload& u) { u.BuyGrandmaShop("Candy", 1, 50); },
       {"event GrandmaShop {" + C + ",coin=50,amount=1,item=Candy}"}},
      {"UpgradeItem",
       [](IUserBehaviorUpload& u) { u.UpgradeItem("Magnet", 2, 300); },
       {"event UpgradeItemStore {" + C + ",coin=300,item=Magnet,itemLevel=2}"}},
      {"StartLevel",
       [](IUserBehaviorUpload& u) { u.StartLevel(3); },
       {"startLevel L3", "event StartLevel {" + C + ",level=3}"}},
      {"FinishLevel",
       [](IUserBehaviorUpload& u) { u.FinishLevel(3); },
       {"finishLevel L3", "event FinishLevel {" + C + ",level=3,victory=true}"}},
      {"FailLevel",
       [](IUserBehaviorUpload& u) { u.FailLevel(3); },
       {"failLevel L3", "event FinishLevel {" + C + ",level=3,victory=false}"}},
      {"UploadDropStatue", [](IUserBehaviorUpload& u) { u.UploadDropStatue(2, 5, 3); }, {}},
      {"ProfileSignIn", [](IUserBehaviorUpload& u) { u.ProfileSignIn("id-1"); }, {"signIn id-1"}},
      {"StartTuition",
       [](IUserBehaviorUpload& u) { u.StartTuition("T1"); },
       {"event StartTutorial {" + C + ",tutorial=T1}"}},
      {"FailTuotion",
       [](IUserBehaviorUpload& u) { u.FailTuotion("T1", 3); },
       {"event TuitionDeath {" + C + ",tutorial=T1,step=3,id=T1-3}"}},
      {"FinishTuition",
       [](IUserBehaviorUpload& u) { u.FinishTuition("T1"); },
       {"event FinishTuition {" + C + ",tutorial=T1}"}},
      {"ResurgenceEvet",
       [](IUserBehaviorUpload& u) { u.ResurgenceEvet(3, 41.4f); },
       {"eventValue Resurgence {Level=L3,user_level=4,create_day_num=1} 41"}},
      {"PlayDeathEvent",
       [](IUserBehaviorUpload& u) { u.PlayDeathEvent(3, 152.5f); },
       {"eventValue PlayDeath {Level=L3,user_level=4,create_day_num=1} 152"}},
      {"FinishADEvent",
       [](IUserBehaviorUpload& u) { u.FinishADEvent(ADPlacementEnum::DoubleRewardEndGame, true); },
       {"event FinishADDoubleRewardEndGame {validity=True}"}},
      {"FinishADEvent failed",
       [](IUserBehaviorUpload& u) { u.FinishADEvent(ADPlacementEnum::ResurgenceAD, false); },
       {"event FinishADResurgenceAD {validity=False}"}},
      {"PlayADEvent",
       [](IUserBehaviorUpload& u) { u.PlayADEvent(ADPlacementEnum::Coin1); },
       {"event PlayADCoin1 {" + C + "}"}},
      // Last, as it changes user_level.
      {"SetUserDay", [](IUserBehaviorUpload& u) { u.SetUserDay(5); }, {"userLevel 5"}},
  };
  TallyUserBehaviorUpload upload(sdk, keys, client);
  // Sets up the common attributes that C spells out. The calls made here and by the constructor
  // are dropped by the clear at the top of the loop.
  upload.SetUserInfo(DateUtil::GetCurDayZoneTimestamp(), 4);
  upload.StartLevel(3);
  for (const Case& c : cases) {
    sdk->calls.clear();
    c.call(upload);
    // The label is printed on failure, since the rows share this one check.
    EXPECT_EQ(sdk->calls, c.sent) << c.what;
  }
  // SetUserDay changes the stored user level despite its name, and the next event must already
  // carry the new 5.
  EXPECT_EQ(upload.userLv(), 5);
  sdk->calls.clear();
  upload.PlayADEvent(ADPlacementEnum::RewardAD);
  EXPECT_EQ(sdk->calls,
            (std::vector<std::string>{"event PlayADRewardAD {user_level=5,game_level=3,create_day_num=1}"}));
}

TEST_F(TallyUploadTest, BeforeAnyStartTheCommonAttributesAreZero) {
  TallyUserBehaviorUpload upload(sdk, keys, client);
  sdk->calls.clear();
  // The day number is 0 until SetUserInfo has been called, which stays distinct from the 1 of the
  // creation day.
  upload.StartTuition("T0");
  EXPECT_EQ(sdk->calls,
            (std::vector<std::string>{"event StartTutorial {user_level=0,game_level=0,create_day_num=0,tutorial=T0}"}));
}

// Ties go to the even neighbour: 152.5 gives 152 but 153.5 gives 154, and 0.5 gives 0. All the
// halves used here are exact in a float, so they are true ties. Adding 0.5 and cutting off would
// turn 152.5 into 153.
TEST(TallyRounding, DistancesRoundToTheNearestWithHalvesToEven) {
  struct Case {
    float distance;
    int sent;
  };
  for (const Case& c : {Case{152.5f, 152}, Case{153.5f, 154}, Case{0.5f, 0}, Case{2.6f, 3}, Case{1.5f, 2}, Case{0, 0}})
    EXPECT_EQ(TallyUserBehaviorUpload::RoundDistance(c.distance), c.sent) << c.distance;
}

using CreatedDayNumTest = test::TimeZoneFixture;

// The creation date itself is day 1 and each later local date adds one, whatever the number of
// hours between. Dividing elapsed seconds by 86400 would go wrong around clock changes, which is
// why a zone with two of them is set.
TEST_F(CreatedDayNumTest, CountsLocalCalendarDays) {
  // A fixed number of seconds, not a calendar day: adding it across the spring change moves the
  // wall clock by 25 hours.
  constexpr std::int64_t kDay = 86400;
  constexpr std::int64_t kHour = 3600;
  Zone("CET-1CEST,M3.5.0,M10.5.0/3");
  // 2024-03-31 is the spring change in this zone: the night of the 30th has 23 hours.
  const std::int64_t mar30Noon = 1711796400;                     // 2024-03-30 12:00 CET
  // Noon plus 24 hours is 13:00 after the change, and 10 more hours give 23:00.
  const std::int64_t mar31Late = mar30Noon + kDay + 10 * kHour;  // 2024-03-31 23:00 CEST
  // Yields the local midnight that starts 30 March, the form in which the uploader takes the
  // creation time.
  std::int64_t created = DateUtil::GetCurDayZoneTimestamp(mar30Noon);
  struct Case {
    const char* what;
    std::int64_t now;
    int dayNum;
  };
  // In the row two days on, 47.5 hours divided by 24 is still below 2 and would give day 2, but
  // the date is 1 April, so 3 is right. Before the creation date the count runs down: two days
  // before is -2 + 1 = -1. One day before would be 0 by the same sum, and 99999 is returned in its
  // place.
  for (const Case& c : {Case{"same day", mar30Noon, 1}, Case{"same day, late", mar30Noon + 11 * kHour, 1},
                        Case{"next day, after the spring change", mar31Late, 2},
                        Case{"next day, first minute", mar30Noon + 12 * kHour + 60, 2},
                        // 47.5 hours after the first midnight, yet the third date.
                        Case{"two days on, just after midnight", mar30Noon + 35 * kHour + 30 * 60, 3},
                        Case{"a week on", mar30Noon + 7 * kDay, 8}, Case{"the day before", mar30Noon - kDay, 99999},
                        Case{"two days before", mar30Noon - 2 * kDay, -1}})
    EXPECT_EQ(TallyUserBehaviorUpload::CreatedDayNum(created, c.now), c.dayNum) << c.what;

  // The autumn change: 27 October 2024 has 25 hours, and its last second is still that day.
  const std::int64_t oct27 = 1729980000;  // 2024-10-27 00:00 CEST
  std::int64_t autumn = DateUtil::GetCurDayZoneTimestamp(oct27);
  // One second short of 25 hours after midnight is 23:59:59 on the same date. Plain division would
  // already say day 2.
  EXPECT_EQ(TallyUserBehaviorUpload::CreatedDayNum(autumn, oct27 + kDay + kHour - 1), 1);
  // 25 hours for the long day plus 24 for the next make 49, which is midnight at the start of the
  // third date.
  EXPECT_EQ(TallyUserBehaviorUpload::CreatedDayNum(autumn, oct27 + 2 * kDay + kHour), 3);
}

}  // namespace
}  // namespace hw
