/*
 * Checks the typed layer that turns lists, records, longs and basic values into entries of a
 * PreferenceStore. Each test works on a fresh in-memory store, writing through LocalStore and
 * inspecting the raw text, or planting raw text and reading it back typed. That pins down both the
 * stored format, which existing saves depend on, and the handling of unreadable data: the caller
 * gets a default and the text goes to quarantine. Transactions and key operations are checked
 * against the same store.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/store/ConstValue.h"
#include "foundation/store/LocalStore.h"

namespace hw {
namespace {

// The values 3 and 7 differ from the positions 0 and 1, so the stored JSON shows that the numeric
// value is written.
enum class CarType { Dog = 3, Monkey = 7 };

struct Reward {
  int id = 0;
  bool got = false;
  // The order of the fields here is their order in the JSON text, which the raw comparisons below
  // rely on.
  static constexpr auto Fields() {
    return std::tuple{RecordField{"id", &Reward::id}, RecordField{"got", &Reward::got}};
  }
};

// The initial values matter: a member that is missing or unreadable in the stored text reads back
// as these.
struct LevelRecord {
  int day = 1;
  std::string title = "start";
  std::vector<Reward> rewards;
  CarType car = CarType::Dog;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"day", &LevelRecord::day}, RecordField{"title", &LevelRecord::title},
                      RecordField{"rewards", &LevelRecord::rewards}, RecordField{"car", &LevelRecord::car}};
  }
};

class LocalStoreTest : public ::testing::Test {
 protected:
  // LocalStore is static and works on whichever store was set last, so each test installs its own
  // and TearDown detaches it.
  void SetUp() override { LocalStore::SetStore(store); }
  void TearDown() override { LocalStore::SetStore(nullptr); }
  // The marker lets a missing key be told from one that holds an empty text.
  std::string Raw(const char* key) { return store->GetString(key, "<absent>"); }

  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
};

// One list of each element kind: enums become numbers, strings are escaped, and records nest as
// objects with their own lists inside.
TEST_F(LocalStoreTest, ListsAreWrappedInADataObject) {
  LocalStore::SetList<CarType>("GameProgressMgr.unlockCarType", {CarType::Dog, CarType::Monkey});
  EXPECT_EQ(Raw("GameProgressMgr.unlockCarType"), R"({"data":[3,7]})");
  EXPECT_EQ(LocalStore::GetList<CarType>("GameProgressMgr.unlockCarType", {}),
            (std::vector<CarType>{CarType::Dog, CarType::Monkey}));

  LocalStore::SetList<std::string>("GameProgressMgr.unlockSetpArr", {"a", "b\"c"});
  EXPECT_EQ(Raw("GameProgressMgr.unlockSetpArr"), R"({"data":["a","b\"c"]})");

  LevelRecord record;
  record.rewards = {Reward{5, true}};
  LocalStore::SetList<LevelRecord>("EquipStore1", {record});
  EXPECT_EQ(Raw("EquipStore1"), R"({"data":[{"day":1,"title":"start","rewards":[{"id":5,"got":true}],"car":3}]})");
}

TEST_F(LocalStoreTest, AnEmptyListIsStoredAndReadBackAsEmptyNotTheDefault) {
  LocalStore::SetList<int>("Achievement1", {});
  EXPECT_EQ(Raw("Achievement1"), R"({"data":[]})");
  // The default of two elements would show if an empty list were mistaken for a missing one.
  EXPECT_TRUE(LocalStore::GetList<int>("Achievement1", {1, 2}).empty());
  EXPECT_EQ(LocalStore::GetList<int>("absent", {1, 2}), (std::vector<int>{1, 2}));
}

TEST_F(LocalStoreTest, LongsAreDecimalText) {
  LocalStore::SetLong("CreateTimestamp", -5);
  EXPECT_EQ(Raw("CreateTimestamp"), "-5");
  EXPECT_EQ(LocalStore::GetLong("CreateTimestamp", 0), -5);
  // This value is far beyond 32 bits, so a narrowing step on the way in or out would change it.
  LocalStore::SetLong("CreateTimestamp", 1700000000123LL);
  EXPECT_EQ(LocalStore::GetLong("CreateTimestamp", 0), 1700000000123LL);
  EXPECT_EQ(LocalStore::GetLong("absent", 42), 42);
}

TEST_F(LocalStoreTest, RecordsAreTheJsonOfTheirFields) {
  LevelRecord record;
  record.day = 4;
  record.car = CarType::Monkey;
  LocalStore::SetData("LEVEL_STORE", record);
  EXPECT_EQ(Raw("LEVEL_STORE"), R"({"day":4,"title":"start","rewards":[],"car":7})");
  LevelRecord back = LocalStore::GetData("LEVEL_STORE", LevelRecord{});
  EXPECT_EQ(back.day, 4);
  EXPECT_EQ(back.car, CarType::Monkey);
}

// The default passed in replaces a record as a whole and does not fill its gaps. With the key
// present, the missing title comes from LevelRecord's initial value start and not from fallback;
// the unknown member extra is ignored.
TEST_F(LocalStoreTest, ARecordStartsFromItsInitialValuesNotTheDefault) {
  store->SetString("LEVEL_STORE", R"({"day":9,"extra":true})");
  LevelRecord fallback;
  fallback.title = "fallback";
  LevelRecord back = LocalStore::GetData("LEVEL_STORE", fallback);
  EXPECT_EQ(back.day, 9);
  EXPECT_EQ(back.title, "start");
  EXPECT_EQ(LocalStore::GetData("absent", fallback).title, "fallback");
}

TEST_F(LocalStoreTest, ARecordUnderAKeyHoldingAnIntegerGivesTheDefault) {
  LocalStore::SetInt("CacheTutorialStoreRecurIndex", 1);
  LevelRecord fallback;
  fallback.day = -1;
  EXPECT_EQ(LocalStore::GetData("CacheTutorialStoreRecurIndex", fallback).day, -1);
  EXPECT_EQ(LocalStore::GetList<int>("CacheTutorialStoreRecurIndex", {8}), std::vector<int>{8});
  EXPECT_EQ(LocalStore::GetLong("CacheTutorialStoreRecurIndex", 3), 3);
  // The key holds an integer and not a damaged text, so there is nothing to quarantine.
  EXPECT_TRUE(store->QuarantinedTexts("CacheTutorialStoreRecurIndex").empty());
}

struct UnreadableCase {
  const char* name;
  const char* text;
  bool list;
};

// Combines the store fixture with a parameter, so each unreadable text runs as a test of its own
// on a fresh store.
class LocalStoreUnreadable : public LocalStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

// The default comes back with a warning, and the raw text is kept in quarantine so the
// owner's next whole write does not lose it.
TEST_P(LocalStoreUnreadable, GivesTheDefaultAndKeepsTheText) {
  const UnreadableCase& c = GetParam();
  store->SetString("key", c.text);
  int warnings = log::WarningCount();
  if (c.list) {
    EXPECT_EQ(LocalStore::GetList<int>("key", {9}), std::vector<int>{9});
  } else {
    LevelRecord fallback;
    // Using -7 and not the initial 1 proves that the caller's default came back and not a newly
    // built record.
    fallback.day = -7;
    EXPECT_EQ(LocalStore::GetData("key", fallback).day, -7);
  }
  EXPECT_GT(log::WarningCount(), warnings);
  EXPECT_EQ(store->QuarantinedTexts("key"), std::vector<std::string>{c.text});
  EXPECT_EQ(Raw("key"), c.text);  // reading never rewrites the key

  LocalStore::SetList<int>("key", {1});
  // The write replaced the damaged text under the key, but the quarantine still holds exactly one
  // copy of it.
  EXPECT_EQ(store->QuarantinedTexts("key"), std::vector<std::string>{c.text});
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalStoreUnreadable,
                         ::testing::Values(UnreadableCase{"RecordBrokenJson", R"({"day":4,)", false},
                                           UnreadableCase{"RecordNotAnObject", "[1,2]", false},
                                           UnreadableCase{"ListBrokenJson", R"({"data":[1,)", true},
                                           UnreadableCase{"ListWithoutData", R"({"other":[1]})", true},
                                           UnreadableCase{"ListDataNotArray", R"({"data":5})", true},
                                           UnreadableCase{"ListWrongElement", R"({"data":[1,"x"]})", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Damage to one member does not cost the others: day falls back to its initial 1 while title is
// read. The full text is still quarantined, since the next write would lose the word four.
TEST_F(LocalStoreTest, ARecordWithAWronglyTypedMemberKeepsTheRestAndTheText) {
  const char* text = R"({"day":"four","title":"kept"})";
  store->SetString("TutorialStoreData", text);
  LevelRecord back = LocalStore::GetData("TutorialStoreData", LevelRecord{});
  EXPECT_EQ(back.day, 1);
  EXPECT_EQ(back.title, "kept");
  EXPECT_EQ(store->QuarantinedTexts("TutorialStoreData"), std::vector<std::string>{text});
}

TEST_F(LocalStoreTest, EmptyTextGivesTheDefault) {
  store->SetString("TutorialStoreData", "");
  int warnings = log::WarningCount();
  LevelRecord fallback;
  fallback.day = 2;
  EXPECT_EQ(LocalStore::GetData("TutorialStoreData", fallback).day, 2);
  EXPECT_EQ(LocalStore::GetList<int>("TutorialStoreData", {3}), std::vector<int>{3});
  // An empty text under an existing key counts as unreadable and warns, even though the result
  // equals that of a missing key.
  EXPECT_GT(log::WarningCount(), warnings);
}

TEST_F(LocalStoreTest, UnreadableLongGivesTheDefaultAndKeepsTheText) {
  // The whole text must be a plain decimal number: a trailing letter, a plus sign, a leading space
  // or a fraction spoils it. The twenty nines exceed the 64-bit maximum of about 9.2e18 and are
  // refused, not clamped.
  for (const char* text : {"", "12a", "+5", " 5", "99999999999999999999", "1.0"}) {
    store->SetString("CreateTimestamp", text);
    EXPECT_EQ(LocalStore::GetLong("CreateTimestamp", 11), 11) << text;
  }
  EXPECT_EQ(store->QuarantinedTexts("CreateTimestamp").size(), 5u);  // the empty text has nothing to keep
}

// Kinds are not converted into each other, not even an integer into a float. The value 0.75 is
// exact in binary, so comparing with equality works.
TEST_F(LocalStoreTest, BasicKindsReadAsAnotherKindGiveTheDefault) {
  LocalStore::SetInt(ConstValue::SUM_COIN, 30);
  LocalStore::SetFloat("f", 0.75f);
  LocalStore::SetString("UserID", "u");
  EXPECT_EQ(LocalStore::GetInt(ConstValue::SUM_COIN, 0), 30);
  EXPECT_EQ(LocalStore::GetFloat(ConstValue::SUM_COIN, -1), -1);
  EXPECT_EQ(LocalStore::GetString(ConstValue::SUM_COIN, "d"), "d");
  EXPECT_EQ(LocalStore::GetInt("f", -1), -1);
  EXPECT_EQ(LocalStore::GetFloat("f", 0), 0.75f);
  EXPECT_EQ(LocalStore::GetInt("UserID", -1), -1);
  // Two to the power of 40 does not fit a 32-bit int. Cutting it down would give 0, so the default
  // of -1 shows that the range is checked.
  store->SetInt("huge", std::int64_t{1} << 40);
  EXPECT_EQ(LocalStore::GetInt("huge", -1), -1);
}

TEST_F(LocalStoreTest, KeyOperationsGoStraightToTheStore) {
  LocalStore::SetInt(ConstValue::DAY_COUNT, 3);
  EXPECT_TRUE(LocalStore::HasKey(ConstValue::DAY_COUNT));
  EXPECT_EQ(store->GetInt(ConstValue::DAY_COUNT, 0), 3);
  // Changing the value behind LocalStore's back and reading 4 shows that it keeps no copy of its
  // own.
  store->SetInt(ConstValue::DAY_COUNT, 4);
  EXPECT_EQ(LocalStore::GetInt(ConstValue::DAY_COUNT, 0), 4);
  LocalStore::DeleteKey(ConstValue::DAY_COUNT);
  EXPECT_FALSE(LocalStore::HasKey(ConstValue::DAY_COUNT));
  LocalStore::SetInt("a", 1);
  LocalStore::DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
}

TEST_F(LocalStoreTest, ATransactionLandsAllOrNone) {
  {
    auto scope = LocalStore::BeginTransaction();
    LocalStore::SetInt(ConstValue::SUM_COIN, 10);
    LocalStore::SetList<int>("Repository2", {1});
    // Both writes, one plain and one a list, were made inside the scope and are undone together.
    scope.Rollback();
  }
  EXPECT_FALSE(LocalStore::HasKey(ConstValue::SUM_COIN));
  EXPECT_FALSE(LocalStore::HasKey("Repository2"));
  {
    // Without a Rollback, leaving the block commits, so the scope object has to be kept in a named
    // variable until the writes are done.
    auto scope = LocalStore::BeginTransaction();
    LocalStore::SetInt(ConstValue::SUM_COIN, 10);
    LocalStore::SetList<int>("Repository2", {1});
  }
  EXPECT_EQ(LocalStore::GetInt(ConstValue::SUM_COIN, 0), 10);
  EXPECT_EQ(LocalStore::GetList<int>("Repository2", {}), std::vector<int>{1});
}

// Other constants of this class serve as store keys above, where a changed text would no longer
// find values saved under the old one.
TEST(ConstValueTest, TextsAreAsGiven) {
  EXPECT_STREQ(ConstValue::APO_TV_ASK, "ui/grandmashop/tvtip");
  EXPECT_STREQ(ConstValue::SHOP_UNLOCK, "商店解锁");
  EXPECT_STREQ(ConstValue::CART_LEVEL, "CART_LEVEL");
  EXPECT_STREQ(ConstValue::MIMI_EXP, "MIMI_EXP");
}

}  // namespace
}  // namespace hw
