/*
 * Checks that directory entries are unlocked, opened once for caps, saved and listed.
 * unlockNewDirectory has to come before checkDirectory, which pays and marks only an unlocked
 * entry that is not yet opened. The manager joins the configured rows with the saved ones, and
 * DirectoryRows turns the result into screen text. The last test runs on the shipped catalogue and
 * its art.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/data/Resources.h"
#include "engine/render/SpriteArt.h"
#include "progression/directory/DirectoryConfig.h"
#include "progression/directory/DirectoryMgr.h"
#include "progression/directory/DirectoryRows.h"
#include "tests/progression/equip/StoreFixture.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using D = DirectoryEnum;

class DirectoryMgrTest : public StoreFixture {
 protected:
  // initDP hands over the coins after construction; doing it here means no test opens an entry
  // without them.
  std::shared_ptr<DirectoryMgr> Build() {
    auto mgr = std::make_shared<DirectoryMgr>(config, upload);
    mgr->initDP(coinsShared);
    return mgr;
  }
  // Index order differs from text order, where Child comes first, so the tests can tell which one
  // is followed. The fourth row repeats enum 0 and is left out.
  std::shared_ptr<DirectoryConfig> config = DirectoryConfig::FromText(R"({"directoryArr":[
      {"index":2,"directoryEnum":0,"name":"Child","rewardBottleCap":12.5},
      {"index":1,"directoryEnum":1,"name":"Father","rewardBottleCap":50},
      {"index":3,"directoryEnum":2,"name":"Dog","rewardBottleCap":0},
      {"index":9,"directoryEnum":0,"name":"Child again","rewardBottleCap":99}
    ]})",
                                                                      "test");
};

TEST_F(DirectoryMgrTest, ARepeatedEntryKeepsItsFirstRow) {
  ASSERT_EQ(config->GetAllDirectoryConfig().size(), 3u);
  EXPECT_EQ(config->GetDirectoryConfig(D::Child)->name, "Child");
  EXPECT_EQ(config->GetDirectoryConfig(D::Moon), nullptr);
}

// The cases share one manager and run in order, so the totals add up: unlocking and opening Child
// raise one refresh each, 0 to 2, and Dog goes from 2 to 4 without caps or a report. Moon has no
// row and raises none.
TEST_F(DirectoryMgrTest, OpeningPaysTruncatedCapsOnceAndOnlyWhenUnlocked) {
  auto mgr = Build();
  SetCaps(0);
  int refreshes = 0;
  auto sub = mgr->OnDirectoryNeedRefresh.Subscribe([&] { ++refreshes; });
  struct Case {
    const char* what;
    bool unlockFirst;
    D entry;
    int capsAfter;
    int refreshesAfter;
  };
  for (const Case& c : {
           Case{"locked", false, D::Child, 0, 0},
           Case{"not configured", true, D::Moon, 0, 0},
           Case{"12.5 pays 12", true, D::Child, 12, 2},
           Case{"a second opening pays nothing", false, D::Child, 12, 2},
           Case{"a second unlock does nothing", true, D::Child, 12, 2},
           Case{"no caps: opened without pay", true, D::Dog, 12, 4},
       }) {
    SCOPED_TRACE(c.what);
    if (c.unlockFirst) mgr->unlockNewDirectory(c.entry);
    mgr->checkDirectory(c.entry);
    EXPECT_EQ(Caps(), c.capsAfter);
    EXPECT_EQ(refreshes, c.refreshesAfter);
  }
  EXPECT_TRUE(mgr->getDirectoryInfo(D::Child).isCheck);
  EXPECT_FALSE(mgr->getDirectoryInfo(D::Father).unlock);
  EXPECT_THAT(upload->reports, ElementsAre("Bonus:5:12"));
}

// Opening Child alone leaves Father unlocked and unopened, so the badge has to stay.
TEST_F(DirectoryMgrTest, TheBadgeLastsUntilEveryUnlockedEntryIsOpened) {
  auto mgr = Build();
  EXPECT_FALSE(mgr->checkNewDirectory());
  mgr->unlockNewDirectory(D::Father);
  mgr->unlockNewDirectory(D::Child);
  EXPECT_TRUE(mgr->checkNewDirectory());
  mgr->checkDirectory(D::Child);
  EXPECT_TRUE(mgr->checkNewDirectory());
  mgr->checkDirectory(D::Father);
  EXPECT_FALSE(mgr->checkNewDirectory());
}

TEST_F(DirectoryMgrTest, TheSaveIsReadBackAndUnknownOrImpossibleRowsAreMended) {
  LocalStore::SetList<DirectorySaveInfo>(DirectoryMgr::kStoreKey,
                                         {{D::Moon, true, true}, {D::Father, true, false}, {D::Dog, false, true}});
  auto mgr = Build();
  EXPECT_TRUE(mgr->getDirectoryInfo(D::Father).unlock);
  // Opened while locked cannot happen; such a row reads as unopened.
  EXPECT_FALSE(mgr->getDirectoryInfo(D::Dog).isCheck);
  // Unlocking writes the whole list: the three configured entries in config order, Child first,
  // with the saved Moon row gone.
  mgr->unlockNewDirectory(D::Child);
  auto rows = LocalStore::GetList<DirectorySaveInfo>(DirectoryMgr::kStoreKey, {});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].directoryEnum, D::Child);
  EXPECT_EQ(mgr->ItemCount(), 3);
}

// Paying raises the coin event inside the opening's transaction, and the listener rolls back
// there, so Father's 50 caps are undone. The mark is read from a new manager, which shows what the
// save holds and not what the first one kept in memory.
TEST_F(DirectoryMgrTest, ARolledBackOpeningNeitherPaysNorMarks) {
  auto mgr = Build();
  SetCaps(3);
  mgr->unlockNewDirectory(D::Father);
  auto fail = coins->onChangeSumCoinEvent.Subscribe([](int) { LocalStore::BeginTransaction().Rollback(); });
  mgr->checkDirectory(D::Father);
  EXPECT_EQ(Caps(), 3);
  EXPECT_FALSE(Build()->getDirectoryInfo(D::Father).isCheck);
}

TEST_F(DirectoryMgrTest, TheScreenListsEveryEntryByIndexWithLockedNamesHidden) {
  auto mgr = Build();
  mgr->unlockNewDirectory(D::Father);
  std::vector<std::string> shown;
  for (const auto& row : DirectoryRows::Build(mgr->GetDirectoryInfos()))
    shown.push_back(DirectoryRows::IndexText(row) + " " + DirectoryRows::NameText(row));
  EXPECT_THAT(shown, ElementsAre("1. Father", "2. ??????", "3. ??????"));
  struct Case {
    double caps;
    const char* text;
  };
  // The label keeps the fraction, 12.5, though opening pays 12; 1234567.8 is rounded to a whole
  // number.
  for (const Case& c : {Case{12.5, "12.5"}, Case{50, "50"}, Case{0, "0"}, Case{1234567.8, "1234568"}})
    EXPECT_EQ(DirectoryRows::RewardText(c.caps), c.text) << c.caps;
}

TEST(DirectoryDataTest, TheShippedCatalogueHoldsEveryEntryWithItsArt) {
  Resources resources(AssetsDir());
  auto config = DirectoryConfig::Load(resources);
  SpriteArt art{std::filesystem::path(AssetsDir())};
  art.Load();
  const auto& rows = config->GetAllDirectoryConfig();
  ASSERT_EQ(rows.size(), 35u);
  std::set<int> indices;
  std::set<std::string> figures;
  // At least one shipped reward must have a fraction, so that the truncation on payment matters
  // for real data.
  bool fractional = false;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    indices.insert(row.index);
    EXPECT_FALSE(row.name.empty());
    EXPECT_FALSE(row.desc.empty());
    EXPECT_TRUE(art.Has(row.photo)) << row.photo;
    EXPECT_TRUE(resources.Exists("prefabs/" + row.animationObject + ".json")) << row.animationObject;
    figures.insert(row.animationObject);
    fractional = fractional || row.rewardBottleCap != static_cast<int>(row.rewardBottleCap);
  }
  // Lowest 1, highest 35 and 35 distinct values together prove that the indices have no gap or
  // repeat.
  EXPECT_EQ(*indices.begin(), 1);
  EXPECT_EQ(*indices.rbegin(), 35);
  EXPECT_EQ(indices.size(), 35u);
  EXPECT_TRUE(fractional);
  EXPECT_TRUE(art.Has(config->lockImg));
  // Every shipped figure belongs to a row.
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(AssetsDir()) / "prefabs/directory"))
    EXPECT_TRUE(figures.count("directory/" + file.path().stem().string())) << file.path();
}

}  // namespace
}  // namespace hw::test
