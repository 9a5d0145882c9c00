/*
 * Reads text files below a root folder, directly and through queued requests, and checks that
 * paths leading outside the root are refused. Each fixture test gets a fresh folder with one small
 * table in it. The asynchronous tests depend on Poll: a request stays pending until it is called.
 * The root test changes an environment variable of the whole process and puts it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "tests/engine/data/TempFolder.h"

namespace hw {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.path / "data");
    // Binary mode and the missing final line break make any newline conversion or trimming visible
    // in the loaded text.
    std::ofstream(folder.path / "data" / "table.csv", std::ios::binary) << "a,b\r\n1,2";
  }
  TempFolder folder;
  // Built from folder.path, so it has to be declared after folder; members are initialised in
  // order of declaration.
  Resources resources{folder.path};
};

TEST_F(ResourcesTest, LoadsTextUnderTheRootByteForByte) {
  EXPECT_EQ(resources.LoadText("data/table.csv"), std::optional<std::string>("a,b\r\n1,2"));
  EXPECT_EQ(resources.LoadText("./data/table.csv"), std::optional<std::string>("a,b\r\n1,2"));
  EXPECT_TRUE(resources.Exists("data/table.csv"));
  EXPECT_FALSE(resources.LoadText("data/missing.csv").has_value());
  // A folder exists at this path but is not a text file, so it gives nothing.
  EXPECT_FALSE(resources.LoadText("data").has_value());
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
  std::ofstream(folder.path / "outside.txt") << "secret";
  Resources inner{folder.path / "data"};
  // sub/../../outside.txt starts inside the root and climbs out only once its parts are resolved:
  // it comes down to ../outside.txt. The absolute and the empty path are refused as well, each
  // with a warning.
  for (const char* path : {"../outside.txt", "sub/../../outside.txt", "..", "/etc/hostname", ""}) {
    int warnings = log::WarningCount();
    EXPECT_FALSE(inner.LoadText(path).has_value()) << path;
    EXPECT_GT(log::WarningCount(), warnings) << path;
  }
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnTheNextPoll) {
  auto found = resources.LoadTextAsync("data/table.csv");
  auto missing = resources.LoadTextAsync("data/none.csv");
  // The request is not finished at once even though the file is there, so callers cannot count on
  // the text before the next Poll.
  EXPECT_FALSE(found->isDone);
  EXPECT_EQ(resources.PendingCount(), 2u);
  resources.Poll();
  EXPECT_TRUE(found->isDone);
  EXPECT_EQ(found->text, std::optional<std::string>("a,b\r\n1,2"));
  // A missing file also completes; the failure shows as an empty text, not as a request that stays
  // pending.
  EXPECT_TRUE(missing->isDone);
  EXPECT_FALSE(missing->text.has_value());
  EXPECT_EQ(resources.PendingCount(), 0u);
}

TEST(ResourcesRoot, ComesFromTheEnvironmentAndCanBeChanged) {
  // Copied into a string before setenv, because the pointer from getenv may stop being valid once
  // the variable changes.
  std::string before = std::getenv("HW_ASSETS") ? std::getenv("HW_ASSETS") : "";
  setenv("HW_ASSETS", "/tmp/some-assets", 1);
  EXPECT_EQ(Resources().Root(), std::filesystem::path("/tmp/some-assets"));
  unsetenv("HW_ASSETS");
  EXPECT_EQ(Resources().Root(), std::filesystem::path("assets"));
  if (!before.empty()) setenv("HW_ASSETS", before.c_str(), 1);
  Resources r;
  r.SetRoot("/x");
  EXPECT_EQ(r.Root(), std::filesystem::path("/x"));
}

}  // namespace
}  // namespace hw
