/*
 * These tests run the analytics and crash-reporting classes on a temporary folder and read back
 * the files of JSON lines they write. They check what is written and in which order, that keys and
 * ids stay out, how a large file is moved aside, and what happens with a folder that is missing or
 * cannot be written. The log level and warning count are shared by the whole process, so tests
 * compare counts with an earlier reading and put a changed level back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsSdkStandIn.h"
#include "engine/platform/CrashReporterStandIn.h"

namespace hw {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty list, while a line that isn't valid JSON throws and fails the
// test.
std::vector<nlohmann::json> Lines(const fs::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Gives an empty string for a missing file as well as for an empty one.
std::string Text(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

class PlatformStandInsTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // Process id and test name together keep tests that run side by side out of each other's
    // folders. An old folder of the same name is removed first.
    dir = fs::temp_directory_path() / (std::string("hw-platform-") + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PlatformStandInsTest, AnalyticsLinesKeepTheCallOrderAndTheAttributeOrderAndNeverTheKey) {
  AnalyticsSdkStandIn sdk(dir);
  sdk.Start("secret-app-key", "Zelvo");
  sdk.Event("StartLevel", {{"user_level", "1"}, {"game_level", "1"}, {"level", "1"}});
  sdk.EventValue("PlayDeath", {{"Level", "L1"}}, 152);
  sdk.ProfileSignIn("abc");
  // Read while sdk is still alive, so each call must have reached the file without waiting for the
  // destructor.
  auto lines = Lines(dir / AnalyticsSdkStandIn::kFileName);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["call"], "start");
  EXPECT_EQ(lines[0]["channel"], "Zelvo");
  // The file says only that a key was given; the last check looks for the key's text anywhere in
  // it.
  EXPECT_EQ(lines[0]["appKeySet"], true);
  EXPECT_EQ(lines[1]["name"], "StartLevel");
  // nlohmann::json sorts keys, so read the order from the raw text.
  std::string raw = Text(dir / AnalyticsSdkStandIn::kFileName);
  EXPECT_LT(raw.find("\"user_level\""), raw.find("\"game_level\""));
  EXPECT_LT(raw.find("\"game_level\""), raw.find("\"level\":\"1\""));
  EXPECT_EQ(lines[2]["value"], 152);
  EXPECT_EQ(lines[3]["name"], "abc");
  EXPECT_EQ(raw.find("secret-app-key"), std::string::npos);
}

TEST_F(PlatformStandInsTest, AFilePastOneMegabyteMovesAsideBeforeTheNextLine) {
  fs::path file = dir / AnalyticsSdkStandIn::kFileName;
  std::ofstream(file.string() + ".1") << "older\n";
  // With the line end this file is two bytes over the limit, so the next call has to move it.
  std::ofstream(file) << std::string(JsonLinesFile::kRotateBytes + 1, 'x') << "\n";
  AnalyticsSdkStandIn sdk(dir);
  sdk.ProfileSignIn("after");
  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "after");
  // The full file replaced the older ".1".
  EXPECT_GT(fs::file_size(file.string() + ".1"), JsonLinesFile::kRotateBytes);
  // A file at the limit stays.
  fs::remove(file);
  // One character less plus the line end makes exactly the limit, which doesn't count as past it.
  // The new line is therefore appended, and the file grows beyond the limit.
  std::ofstream(file) << std::string(JsonLinesFile::kRotateBytes - 1, 'x') << "\n";
  sdk.ProfileSignIn("same");
  EXPECT_GT(fs::file_size(file), JsonLinesFile::kRotateBytes);
}

TEST_F(PlatformStandInsTest, AnUnwritableFolderWarnsOnceAndDropsTheCalls) {
  // A "folder" that is a plain file cannot be written, whoever runs the test.
  fs::path folder = dir / "not-a-folder";
  std::ofstream(folder) << "x";
  AnalyticsSdkStandIn sdk(folder);
  int before = log::WarningCount();
  sdk.ProfileSignIn("a");
  sdk.ProfileSignIn("b");
  sdk.SetUserLevel(3);
  // Three calls were dropped, but only the first failure is reported.
  EXPECT_EQ(log::WarningCount(), before + 1);
  EXPECT_TRUE(sdk.file().failed());

  // The crash reporter's own warning about its file does not feed itself.
  CrashReporterStandIn crash(folder);
  // At this level the reporter also takes warnings, so one about its own file could come back to
  // it and cause another.
  crash.SetReportLevel(log::Level::Warn);
  crash.Start("app-id");
  EXPECT_EQ(log::WarningCount(), before + 2);  // its file could not be made
  log::Warn("[Test]: something odd");
  log::Warn("[Test]: something odder");
  // The two added are the test's own lines; failing to store them brings no further warning.
  EXPECT_EQ(log::WarningCount(), before + 4);
}

TEST_F(PlatformStandInsTest, TheCrashReporterTakesLinesFromItsLevelUpOnceStartedAndNotTheAppId) {
  CrashReporterStandIn crash(dir);
  log::Warn("[Test]: before the start");
  crash.SetDebugMode(true);
  crash.Start("crash-app-id");
  // Set after Start here and before it in other tests; both orders have to work.
  crash.SetReportLevel(log::Level::Warn);
  log::Level old = log::GetLevel();
  // The log must let the info line through, so that only the reporter's own level can keep it out
  // of the file.
  log::SetLevel(log::Level::Info);
  log::Info("[Test]: an info line");
  log::Warn("[Test]: a warning");
  log::Error("[Test]: an error");
  log::SetLevel(old);
  auto lines = Lines(dir / CrashReporterStandIn::kFileName);
  // The warning from before the start and the info line are both missing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["level"], "warn");
  EXPECT_EQ(lines[0]["text"], "[Test]: a warning");
  EXPECT_TRUE(lines[0].contains("time"));
  EXPECT_EQ(lines[1]["level"], "error");
  EXPECT_EQ(Text(dir / CrashReporterStandIn::kFileName).find("crash-app-id"), std::string::npos);
}

TEST_F(PlatformStandInsTest, AStoppedReporterLeavesTheLog) {
  {
    CrashReporterStandIn crash(dir);
    crash.SetReportLevel(log::Level::Warn);
    // When the block ends the reporter is destroyed while the log lives on, so it must have
    // detached itself or the next warning would reach a dead object.
    crash.Start("");
  }
  log::Warn("[Test]: after the reporter went");
  EXPECT_EQ(Text(dir / CrashReporterStandIn::kFileName), "");
}

TEST_F(PlatformStandInsTest, NoFolderWritesNothingAndWarnsNothing) {
  // An empty path switches writing off. That is a valid choice, so unlike the unwritable folder it
  // brings no warning.
  AnalyticsSdkStandIn sdk({});
  int before = log::WarningCount();
  sdk.Start("", "");
  sdk.ProfileSignIn("a");
  EXPECT_EQ(log::WarningCount(), before);
}

}  // namespace
}  // namespace hw
