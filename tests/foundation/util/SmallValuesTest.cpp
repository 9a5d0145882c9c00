/*
 * Checks an int holder that keeps its value masked in memory, and the cloning of records by
 * pointer, by shared_ptr and through JSON. Clones are changed or compared with their source to
 * show that they hold the same data without sharing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/util/SafeInt.h"
#include "foundation/util/TkUtil.h"

namespace hw {
namespace {

TEST(SafeIntTest, ReadsBackWhatWasSetButStoresItMasked) {
  // The last value is the smallest int, written as a difference because 2147483648 does not fit an
  // int. Zero must be masked too.
  for (int v : {0, 100, -1, 2147483647, -2147483647 - 1}) {
    SafeInt s(v);
    EXPECT_EQ(s.value(), v);
    EXPECT_NE(s.storedValue(), v);
  }
  SafeInt s;
  EXPECT_EQ(s.value(), 0);
  s.SetValue(100);
  EXPECT_EQ(s.value(), 100);
  EXPECT_NE(s.storedValue(), 100);
}

struct Difficulty {
  int level = 0;
  std::vector<float> speeds;
  std::string name;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"level", &Difficulty::level}, RecordField{"speeds", &Difficulty::speeds},
                      RecordField{"name", &Difficulty::name}};
  }
};

TEST(TkUtilTest, DeepCloneIsIndependentOfItsSource) {
  Difficulty source{3, {1.5f, 2.0f}, "hard"};
  auto copy = TkUtil::DeepClone(&source);
  ASSERT_NE(copy, nullptr);
  // If the two shared storage, these changes would show in source.
  copy->speeds.push_back(9.0f);
  copy->name = "changed";
  EXPECT_EQ(source.speeds.size(), 2u);
  EXPECT_EQ(source.name, "hard");
  EXPECT_EQ(copy->level, 3);

  auto shared = std::make_shared<Difficulty>(source);
  auto sharedCopy = TkUtil::DeepClone(shared);
  EXPECT_NE(sharedCopy.get(), shared.get());
  EXPECT_EQ(sharedCopy->speeds, shared->speeds);
}

TEST(TkUtilTest, NothingClonesToNothing) {
  // The cast gives the template a record type to work with, which a bare nullptr does not.
  EXPECT_EQ(TkUtil::DeepClone(static_cast<const Difficulty*>(nullptr)), nullptr);
  EXPECT_EQ(TkUtil::DeepClone(std::shared_ptr<Difficulty>()), nullptr);
  EXPECT_FALSE(TkUtil::CloneJson(static_cast<const Difficulty*>(nullptr)).has_value());
}

TEST(TkUtilTest, CloneJsonRoundTripsDeclaredFields) {
  Difficulty source{2, {0.5f}, "easy"};
  auto copy = TkUtil::CloneJson(&source);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->level, 2);
  // 0.5 has an exact binary form, so plain equality works after the trip through JSON.
  EXPECT_EQ(copy->speeds, source.speeds);
  EXPECT_EQ(copy->name, "easy");
}

}  // namespace
}  // namespace hw
