/*
 * Exercises the player's inventory together with its saved record: adding, removing, marking items
 * as seen and loading again. Each change is checked in memory and as the exact JSON text in
 * LocalStore, because a later Repository rebuilds itself from that text alone. Several tests also
 * pin what must not happen, such as a write or an event after a refused call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/store/LocalStore.h"
#include "progression/repository/Repository.h"

namespace hw {
namespace {

class RepositoryTest : public ::testing::Test {
 protected:
  // Must run before a Repository is constructed, since the constructor reads the saved record.
  void SetUp() override { LocalStore::SetStore(PreferenceStore::OpenInMemory()); }
  void TearDown() override { LocalStore::SetStore(nullptr); }

  // Gives an empty string while nothing has been saved, which the event test uses to recognise a
  // record not yet written.
  static std::string Saved() { return LocalStore::GetString(Repository::kStoreKey, ""); }
};

TEST_F(RepositoryTest, NewPlayerStartsEmptyAndWritesNothing) {
  Repository repository(nullptr);
  EXPECT_EQ(repository.GetItemKindNum(), 0);
  EXPECT_FALSE(repository.HaveNewItem());
  EXPECT_EQ(repository.GetItemNum("Banana"), 0);
  // Reading an absent record must not create one.
  EXPECT_FALSE(LocalStore::HasKey(Repository::kStoreKey));
}

TEST_F(RepositoryTest, AddRaisesTheEventBeforeTheRecordIsWritten) {
  Repository repository(nullptr);
  std::vector<std::string> seenAtEvent;
  // Captures the stored text as it is while the handler runs, so it shows which comes first, the
  // event or the write.
  auto connection = repository.onNewRepositoryEvent.Subscribe([&] { seenAtEvent.push_back(Saved()); });

  repository.AddItem("Banana", 1);
  repository.AddItem("Banana", 2);

  ASSERT_EQ(seenAtEvent.size(), 2u) << "an owned id raises the event too";
  EXPECT_EQ(seenAtEvent[0], "");
  // The second event still finds the first add's count of 1. After the call returns, the record
  // holds 1 + 2 = 3 in the same single row.
  EXPECT_EQ(seenAtEvent[1], R"({"data":[{"templateId":"Banana","num":1,"isNew":true}]})");
  EXPECT_EQ(Saved(), R"({"data":[{"templateId":"Banana","num":3,"isNew":true}]})");
}

// The new mark is set when an id gets its first row and not when its count grows. Broom therefore
// stays seen at count 2, while Duck, a first-time id, makes the inventory report something new.
TEST_F(RepositoryTest, ReAddingASeenItemKeepsItSeen) {
  Repository repository(nullptr);
  repository.AddItem("Broom", 1);
  repository.CheckNewItems();
  repository.AddItem("Broom", 1);
  EXPECT_EQ(repository.GetItemNum("Broom"), 2);
  EXPECT_FALSE(repository.HaveNewItem());
  repository.AddItem("Duck", 1);
  EXPECT_TRUE(repository.HaveNewItem());
}

TEST_F(RepositoryTest, CheckNewItemsClearsFlagsOnceAndIsSilentAfter) {
  Repository repository(nullptr);
  repository.AddItem("Duck", 1);
  repository.AddItem("Broom", 1);
  int checks = 0;
  auto connection = repository.OnCheckNewItems.Subscribe([&] { ++checks; });

  repository.CheckNewItems();
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(repository.HaveNewItem());
  EXPECT_EQ(Saved(),
            R"({"data":[{"templateId":"Duck","num":1,"isNew":false},{"templateId":"Broom","num":1,"isNew":false}]})");

  // With the record removed, a write by the next check would bring the key back. Its absence
  // afterwards proves that a check with nothing new stops before writing and before raising the
  // event.
  LocalStore::DeleteKey(Repository::kStoreKey);
  repository.CheckNewItems();
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(LocalStore::HasKey(Repository::kStoreKey)) << "nothing new: nothing written";
}

TEST_F(RepositoryTest, RemoveItemCases) {
  struct Case {
    const char* id;
    int num;
    int result;
    int left;
  };
  // The rows run in order on one repository that starts with 2 Ducks, so each depends on the one
  // before. The result is the count left, or -1 for a refusal: taking 3 fails and leaves 2, then
  // single removals give 1 and 0, and the next is refused. There is no partial removal.
  const Case cases[] = {
      {"Duck", 3, -1, 2},                       // more than owned
      {"Absent", 1, -1, 0},                     // not owned
      {"Duck", 1, 1, 1},    {"Duck", 1, 0, 0},  // the row stays with count 0
      {"Duck", 1, -1, 0},
  };
  Repository repository(nullptr);
  repository.AddItem("Duck", 2);
  for (const auto& c : cases) {
    std::string before = Saved();
    EXPECT_EQ(repository.RemoveItem(c.id, c.num), c.result) << c.id << " " << c.num;
    EXPECT_EQ(repository.GetItemNum(c.id), c.left);
    if (c.result < 0) {
      EXPECT_EQ(Saved(), before) << "a refused removal writes nothing";
    }
  }
  // An emptied row still counts as a kind and keeps its new mark, so callers that want owned items
  // must look at the count as well.
  EXPECT_EQ(repository.GetItemKindNum(), 1);
  EXPECT_EQ(Saved(), R"({"data":[{"templateId":"Duck","num":0,"isNew":true}]})");
}

// Each refusal logs one warning and leaves before the event, the row and the write. The case
// covers an owned id, an unknown id and a removal, where subtracting -3 would otherwise raise the
// count from 2 to 5.
TEST_F(RepositoryTest, ANegativeCountIsRefusedWithAWarning) {
  Repository repository(nullptr);
  repository.AddItem("Duck", 2);
  int events = 0;
  auto connection = repository.onNewRepositoryEvent.Subscribe([&] { ++events; });
  const std::string before = Saved();

  int warnings = log::WarningCount();
  repository.AddItem("Duck", -5);
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  repository.AddItem("Broom", -1);
  EXPECT_EQ(log::WarningCount(), warnings + 2);
  EXPECT_EQ(repository.RemoveItem("Duck", -3), -1) << "removing a negative count would add items";
  EXPECT_EQ(log::WarningCount(), warnings + 3);

  EXPECT_EQ(events, 0);
  EXPECT_EQ(repository.GetItemNum("Duck"), 2);
  EXPECT_EQ(repository.GetItemKindNum(), 1) << "a refused new id gets no row";
  EXPECT_EQ(Saved(), before);
}

TEST_F(RepositoryTest, ASavedNegativeCountReadsAsZero) {
  // The record is planted before the constructor reads it. Duck's -4 is raised to 0 with a
  // warning, but its row is kept, so two kinds remain.
  LocalStore::SetString(
      Repository::kStoreKey,
      R"({"data":[{"templateId":"Duck","num":-4,"isNew":false},{"templateId":"Broom","num":2,"isNew":true}]})");
  int warnings = log::WarningCount();
  Repository repository(nullptr);
  EXPECT_GT(log::WarningCount(), warnings);
  EXPECT_EQ(repository.GetItemKindNum(), 2);
  EXPECT_EQ(repository.GetItemNum("Duck"), 0);
  EXPECT_EQ(repository.GetItemNum("Broom"), 2);
}

TEST_F(RepositoryTest, ANewRepositoryReadsTheSavedRowsInOrder) {
  {
    Repository repository(nullptr);
    repository.AddItem("KingSword", 1);
    repository.AddItem("Banana", 4);
    // Called between the adds so that the first two rows are saved as seen and Duck, added
    // afterwards, as new.
    repository.CheckNewItems();
    repository.AddItem("Duck", 1);
  }
  Repository reloaded(nullptr);
  auto all = reloaded.GetAllItem();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].first, "KingSword");
  EXPECT_EQ(all[1].second, (ItemStore{"Banana", 4, false}));
  EXPECT_EQ(all[2].second, (ItemStore{"Duck", 1, true}));
  EXPECT_TRUE(reloaded.HaveNewItem());
}

TEST_F(RepositoryTest, ASavedIdTwiceKeepsTheFirstRow) {
  // The two rows differ in count, so the result shows how a repeat is settled: 1 means the first
  // row won, while 9 or 10 would mean the last row or a sum.
  LocalStore::SetString(
      Repository::kStoreKey,
      R"({"data":[{"templateId":"Duck","num":1,"isNew":false},{"templateId":"Duck","num":9,"isNew":true}]})");
  int warnings = log::WarningCount();
  Repository repository(nullptr);
  EXPECT_EQ(repository.GetItemKindNum(), 1);
  EXPECT_EQ(repository.GetItemNum("Duck"), 1);
  EXPECT_GT(log::WarningCount(), warnings);
}

TEST_F(RepositoryTest, AnUnreadableRecordStartsEmptyAndIsKeptAside) {
  // JSON cut off in the middle of a row, as an interrupted write might leave it.
  const std::string broken = R"({"data":[{"templateId":"Duck","num":)";
  LocalStore::SetString(Repository::kStoreKey, broken);
  Repository repository(nullptr);
  EXPECT_EQ(repository.GetItemKindNum(), 0);
  // No add or other write has happened yet, so it is the load itself that must set the broken text
  // aside.
  auto kept = LocalStore::Store()->QuarantinedTexts(Repository::kStoreKey);
  ASSERT_FALSE(kept.empty()) << "the next write must not be the only trace of the old inventory";
  EXPECT_EQ(kept.back(), broken);
}

}  // namespace
}  // namespace hw
