#pragma once
// Sets the process time zone for one test and puts the old one back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace hw::test {

class TimeZoneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved = tz;
  }
  void TearDown() override {
    if (saved) {
      setenv("TZ", saved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void Zone(const char* posixTz) {
    setenv("TZ", posixTz, 1);
    tzset();
  }
  std::optional<std::string> saved;
};

}  // namespace hw::test
