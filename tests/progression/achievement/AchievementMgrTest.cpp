/*
 * Feeds distances and combos into an achievement manager and checks what it records, pays, saves
 * and lists. Records stay in memory until a reward is taken or the game-end write runs; a manager
 * built later on the same store reads them back. AchievementRows puts the manager's infos into
 * screen order. A small inline list drives these tests, while the last one checks the names in the
 * shipped data.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/data/Resources.h"
#include "engine/render/SpriteArt.h"
#include "progression/achievement/AchievementMgr.h"
#include "progression/achievement/AchievementRows.h"
#include "progression/achievement/AchievementSetting.h"
#include "progression/equip/EquipStore.h"
#include "progression/repository/ItemConfig.h"
#include "progression/repository/Repository.h"
#include "tests/progression/equip/StoreFixture.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using A = AchievementType;

// The fields have to be set before Initialize, which reads them. Of two images for one type the
// first is used, and a type without an image, here MaxCombo, gets an empty title.
std::shared_ptr<AchievementSetting> SettingOf(const std::string& list) {
  auto setting = std::make_shared<AchievementSetting>();
  setting->configFile = list;
  setting->achievementTitleImages = {{A::SumDistance, "achievement/SumDistance", "Long Road"},
                                     {A::SumDistance, "second", "ignored"}};
  setting->Initialize();
  return setting;
}

// Five good rows, then three bad ones. The rewards cover caps alone, caps with an item, an unlock
// alone and nothing at all.
const char* kList = R"({"list":[
  {"achieveType":"SumDistance","id":"d1","count":1000,"reward":{"bottleCap":50}},
  {"achieveType":"SumDistance","id":"d2","count":5000,"reward":{"bottleCap":10,"equipment":"Hat"}},
  {"achieveType":"SumDistance","id":"d3","count":10000,"reward":{"unlock_equipment":"Locked"}},
  {"achieveType":"MaxCombo","id":"c1","count":10,"reward":{"bottleCap":5}},
  {"achieveType":"MaxCombo","id":"c2","count":30,"reward":{}},
  {"achieveType":"sumDistance","id":"badType","count":5},
  {"achieveType":"KickFishCount","id":"zero","count":0},
  {"achieveType":"KickFishCount","id":"d1","count":3}
]})";

// Build makes a new manager over the same save, so a second call in a test stands for a restart.
// Call it from test bodies, since SetUp fills coinsShared only after the members are made.
class AchievementMgrTest : public StoreFixture {
 protected:
  std::shared_ptr<AchievementMgr> Build() {
    return std::make_shared<AchievementMgr>(coinsShared, equipStore, upload, repository, setting);
  }
  AchievementInfo Info(const AchievementMgr& mgr, const std::string& id) {
    for (const auto& i : mgr.GetAllAchievementInfo())
      if (i.config.id == id) return i;
    ADD_FAILURE() << "no achievement " << id;
    return {};
  }

  std::shared_ptr<AchievementSetting> setting = SettingOf(kList);
  std::shared_ptr<Repository> repository = std::make_shared<Repository>(nullptr);
  // Has to stay below repository: members initialise in declaration order and this initialiser
  // reads it.
  std::shared_ptr<EquipStore> equipStore =
      std::make_shared<EquipStore>(std::make_shared<EquipStoreConfig>(EquipStoreConfig{{{"Locked", 100, true, -1}}}),
                                   repository, coinsShared, upload);
};

TEST_F(AchievementMgrTest, ParsingKeepsFileOrderAndLeavesOutBadRows) {
  std::vector<std::string> ids;
  for (const auto& c : setting->achievementConfigArr()) ids.push_back(c.id);
  // A type spelt in another case, a target of 0 and a second "d1" are left out.
  EXPECT_THAT(ids, ElementsAre("d1", "d2", "d3", "c1", "c2"));
  const AchievementConfig* d1 = setting->GetAchievementInfo("d1");
  ASSERT_NE(d1, nullptr);
  EXPECT_EQ(d1->title, "Long Road");
  EXPECT_EQ(d1->icon, "achievement/SumDistance");
  EXPECT_EQ(setting->GetAchievementInfo("c1")->title, "");
  EXPECT_EQ(setting->GetAchievementInfo("badType"), nullptr);
  EXPECT_TRUE(SettingOf("not json")->achievementConfigArr().empty());
}

// Each tier holds its own record, capped at its own target: 700 + 600 gives 1300, which d1 holds
// as 1000 while d2 and d3 keep 1300. SetRecord can only raise a record, so 500 after 800 leaves
// 800.
TEST_F(AchievementMgrTest, RecordsStopAtEachTarget) {
  struct Case {
    const char* what;
    std::vector<std::pair<bool, std::int64_t>> feed;  // (add?, value) on SumDistance
    std::int64_t d1, d2, d3;
  };
  for (const Case& c : {
           Case{"700 then 600 metres", {{true, 700}, {true, 600}}, 1000, 1300, 1300},
           Case{"two tiers at once", {{true, 6000}}, 1000, 5000, 6000},
           Case{"set below the record changes nothing", {{true, 800}, {false, 500}}, 800, 800, 800},
           Case{"set above the target stores the target", {{false, 20000}}, 1000, 5000, 10000},
           Case{"nothing or less is no change", {{true, 0}, {true, -5}}, 0, 0, 0},
       }) {
    SCOPED_TRACE(c.what);
    // A new manager starts each case at zero, because feeding leaves nothing in the save.
    auto mgr = Build();
    for (auto [add, v] : c.feed) add ? mgr->AddRecord(A::SumDistance, v) : mgr->SetRecord(A::SumDistance, v);
    EXPECT_EQ(Info(*mgr, "d1").record, c.d1);
    EXPECT_EQ(Info(*mgr, "d2").record, c.d2);
    EXPECT_EQ(Info(*mgr, "d3").record, c.d3);
    EXPECT_EQ(Info(*mgr, "c1").record, 0);
    EXPECT_EQ(mgr->CheckNewAchievement(), c.d1 >= 1000);
    EXPECT_FALSE(LocalStore::HasKey(AchievementMgr::kStoreKey)) << "feeding does not save";
  }
}

// d1 pays 50 caps, d2 pays 10 and a Hat, d3 only unlocks an item: 60 caps, two reports and three
// events. The second d1 in the loop adds nothing.
TEST_F(AchievementMgrTest, TakingARewardPaysEveryKindOnceAndSavesWithTheMark) {
  auto mgr = Build();
  SetCaps(0);
  int raised = 0;
  auto sub = mgr->OnGetAchievementReward.Subscribe([&] { ++raised; });
  mgr->AddRecord(A::SumDistance, 20000);
  mgr->GetAchievementReward(A::MaxCombo, "c1");  // not ready: nothing
  mgr->GetAchievementReward(A::SumDistance, "nope");
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(LocalStore::HasKey(AchievementMgr::kStoreKey));

  for (const char* id : {"d1", "d2", "d3", "d1"}) mgr->GetAchievementReward(A::SumDistance, id);
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(Caps(), 60);
  EXPECT_EQ(repository->GetItemNum("Hat"), 1);
  EXPECT_FALSE(equipStore->GetItemInfo("Locked")->locked);
  EXPECT_THAT(upload->reports, ElementsAre("Bonus:4:50", "Bonus:4:10"));
  EXPECT_FALSE(mgr->CheckNewAchievement());

  // A rebuilt service reads the marks and the records back.
  auto again = Build();
  EXPECT_TRUE(Info(*again, "d2").isGetReward);
  EXPECT_EQ(Info(*again, "d3").record, 10000);
  again->GetAchievementReward(A::SumDistance, "d1");
  EXPECT_EQ(Caps(), 60);
}

// d2 is used because its Hat goes into the repository and raises the event while the reward's
// transaction is open. The rollback there undoes the 10 caps as well, so 7 remain and no mark is
// written.
TEST_F(AchievementMgrTest, ARolledBackRewardNeitherPaysNorMarks) {
  auto mgr = Build();
  SetCaps(7);
  mgr->AddRecord(A::SumDistance, 5000);
  auto fail = repository->onNewRepositoryEvent.Subscribe([] { LocalStore::BeginTransaction().Rollback(); });
  mgr->GetAchievementReward(A::SumDistance, "d2");
  EXPECT_EQ(Caps(), 7);
  EXPECT_FALSE(LocalStore::HasKey(AchievementMgr::kStoreKey));
}

TEST_F(AchievementMgrTest, SavedRowsOfUnknownIdsAreDroppedAndRecordsAreKeptWithinTheirTargets) {
  LocalStore::SetList<AchievementSaveInfo>(
      AchievementMgr::kStoreKey,
      {{A::KickFishCount, 5, "gone", true}, {A::MaxCombo, 3000, "d1", false}, {A::MaxCombo, 12, "c2", false}});
  auto mgr = Build();
  // The saved type is not used; a record past its target is held at the target.
  EXPECT_EQ(Info(*mgr, "d1").record, 1000);
  EXPECT_EQ(Info(*mgr, "c2").record, 12);
  // Writes a row for each configured id, including d2, d3 and c1, which the seeded save lacked.
  mgr->WirteAchievementForGameEnd();
  std::set<std::string> saved;
  for (const auto& row : LocalStore::GetList<AchievementSaveInfo>(AchievementMgr::kStoreKey, {})) saved.insert(row.id);
  EXPECT_EQ(saved, (std::set<std::string>{"d1", "d2", "d3", "c1", "c2"}));
}

// Unfinished tiers sort by record over target, highest first. With 6000 metres and a combo of 5,
// d1 and d2 wait, then d3 at 60% comes before c1 at 50%. A type's next tier appears only once the
// one before it is reached.
TEST_F(AchievementMgrTest, TheScreenListsWaitingRewardsAndNextTiersByProgressThenTakenOnes) {
  struct Case {
    const char* what;
    std::int64_t distance, combo;
    std::vector<std::string> take;
    std::vector<std::string> rows;
  };
  for (const Case& c : {
           Case{"nothing yet: the first tier of each type", 0, 0, {}, {"d1", "c1"}},
           Case{"700 + 600 m: d1 waits, d2 is next, d3 is not shown", 1300, 0, {}, {"d1", "d2", "c1"}},
           Case{"two tiers at once both wait", 6000, 5, {}, {"d1", "d2", "d3", "c1"}},
           Case{"taken rows list last whatever their progress", 6000, 10, {"d1", "c1"}, {"d2", "d3", "c2", "d1", "c1"}},
       }) {
    SCOPED_TRACE(c.what);
    // Taking a reward writes the save, so without this the marks of one case would carry over into
    // the next.
    LocalStore::DeleteKey(AchievementMgr::kStoreKey);
    auto mgr = Build();
    mgr->AddRecord(A::SumDistance, c.distance);
    mgr->SetRecord(A::MaxCombo, c.combo);
    // The id alone has to find the row: c1 goes in with SumDistance although its own type is
    // MaxCombo, and is still expected among the taken rows.
    for (const auto& id : c.take) mgr->GetAchievementReward(A::SumDistance, id);
    std::vector<std::string> ids;
    for (const auto& row : AchievementRows::Build(mgr->GetAllAchievementInfo())) ids.push_back(row.itemConfig.id);
    EXPECT_EQ(ids, c.rows);
  }
}

TEST(AchievementDataTest, TheShippedListNamesWhatExists) {
  Resources resources(AssetsDir());
  auto setting = AchievementSetting::Load(resources);
  setting->Initialize();
  auto items = ItemConfig::Load(resources);
  auto offer = EquipStoreConfig::Load(resources);
  SpriteArt art{std::filesystem::path(AssetsDir())};
  art.Load();

  std::set<A> types;
  for (const auto& image : setting->achievementTitleImages) {
    EXPECT_TRUE(art.Has(image.image)) << image.image;
    EXPECT_FALSE(image.title.empty());
    types.insert(image.achievementType);
  }
  EXPECT_EQ(types.size(), 10u);

  std::map<A, std::vector<std::int64_t>> tiers;
  // These flags keep the reward checks below from passing on a list that holds no such reward.
  bool someItem = false, someUnlock = false;
  for (const auto& c : setting->achievementConfigArr()) {
    tiers[c.achieveType].push_back(c.count);
    EXPECT_FALSE(c.icon.empty()) << c.id;
    EXPECT_FALSE(c.desc.empty()) << c.id;
    if (!c.reward.equipment.empty()) {
      someItem = true;
      EXPECT_NE(items->GetItemConfig(c.reward.equipment), nullptr) << c.reward.equipment;
    }
    if (!c.reward.unlock_equipment.empty()) {
      someUnlock = true;
      // Stays false for an item the offer lacks, so that fails just like an item that is not
      // locked or has an unlockDay other than -1.
      bool lockedForGood = false;
      for (const auto& row : offer->itemList)
        if (row.itemTemplateId == c.reward.unlock_equipment) lockedForGood = row.configLocked && row.unlockDay == -1;
      EXPECT_TRUE(lockedForGood) << c.reward.unlock_equipment;
    }
  }
  EXPECT_TRUE(someItem);
  EXPECT_TRUE(someUnlock);
  EXPECT_EQ(tiers.size(), 10u);
  for (const auto& [type, counts] : tiers) {
    EXPECT_GE(counts.size(), 2u);
    EXPECT_LE(counts.size(), 4u);
    // The counts were added in list order, so the list itself must give each type's tiers from the
    // lowest target up.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace hw::test
