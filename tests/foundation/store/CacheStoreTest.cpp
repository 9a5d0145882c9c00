/*
 * Checks a static in-memory store whose values are kept under a key together with their type. A
 * read succeeds only if it asks for the type that was stored, and otherwise returns the caller's
 * default. As the store is shared by the whole process, the fixture empties it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/store/CacheStore.h"

namespace hw {
namespace {

struct ResumePoint {
  int index = 0;
};

class CacheStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { CacheStore::DeleteAll(); }
  void TearDown() override { CacheStore::DeleteAll(); }
};

// Defaults of -1 and 0 differ from the stored 2, 5 and 3, so a read that missed could not pass for
// a hit.
TEST_F(CacheStoreTest, SetCacheObjectReplacesAndAbsentGivesTheDefault) {
  EXPECT_EQ(CacheStore::GetCacheObject<ResumePoint>("CacheTutorialStoreRecurIndex", ResumePoint{-1}).index, -1);
  CacheStore::SetCacheObject("CacheTutorialStoreRecurIndex", ResumePoint{2});
  CacheStore::SetCacheObject("CacheTutorialStoreRecurIndex", ResumePoint{5});
  EXPECT_EQ(CacheStore::GetCacheObject<ResumePoint>("CacheTutorialStoreRecurIndex", ResumePoint{}).index, 5);
  // Replacing may change the type held.
  CacheStore::SetCacheObject("CacheTutorialStoreRecurIndex", 3);
  EXPECT_EQ(CacheStore::GetInt("CacheTutorialStoreRecurIndex", 0), 3);
}

// A null pointer is a stored value like others: the key exists, and the non-null fallback is not
// used.
TEST_F(CacheStoreTest, AStoredEmptyValueStaysEmpty) {
  CacheStore::SetCacheObject("k", std::shared_ptr<ResumePoint>());
  auto fallback = std::make_shared<ResumePoint>();
  EXPECT_TRUE(CacheStore::HasKey("k"));
  EXPECT_EQ(CacheStore::GetCacheObject<std::shared_ptr<ResumePoint>>("k", fallback), nullptr);
}

TEST_F(CacheStoreTest, AnotherTypeGivesTheDefault) {
  CacheStore::SetInt("UserBehaviourDispose_prefect_drop_count", 4);
  EXPECT_EQ(CacheStore::GetFloat("UserBehaviourDispose_prefect_drop_count", -1.f), -1.f);
  EXPECT_EQ(CacheStore::GetString("UserBehaviourDispose_prefect_drop_count", "d"), "d");
  // The mismatched reads convert nothing and leave the stored integer as it was.
  EXPECT_EQ(CacheStore::GetInt("UserBehaviourDispose_prefect_drop_count", 0), 4);
}

// Literals and views must end up as std::string, or the typed reads below would miss and return
// the empty default.
TEST_F(CacheStoreTest, TextsSetAsLiteralsOrViewsReadBackAsText) {
  CacheStore::SetCacheObject("a", "literal");
  CacheStore::SetCacheObject("b", std::string_view("view"));
  CacheStore::SetString("c", "set");
  EXPECT_EQ(CacheStore::GetString("a", ""), "literal");
  EXPECT_EQ(CacheStore::GetString("b", ""), "view");
  EXPECT_EQ(CacheStore::GetCacheObject<std::string>("c", ""), "set");
}

TEST_F(CacheStoreTest, KeyOperations) {
  CacheStore::SetFloat("f", 1.5f);
  CacheStore::SetInt("i", 1);
  // Deleting a key that does not exist is allowed and has no effect on the others.
  CacheStore::DeleteKey("absent");
  CacheStore::DeleteKey("f");
  EXPECT_FALSE(CacheStore::HasKey("f"));
  EXPECT_TRUE(CacheStore::HasKey("i"));
  CacheStore::DeleteAll();
  EXPECT_FALSE(CacheStore::HasKey("i"));
}

}  // namespace
}  // namespace hw
