/*
 * Checks how Unix times become stamps of the local day and back. Each test sets a zone, then
 * passes fixed times, so the machine's own clock and zone don't decide the result. Whatever the
 * season, a zone keeps one offset, the one it had in 1970.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "foundation/util/DateUtil.h"
#include "tests/support/TimeZoneFixture.h"

namespace hw {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

using DateUtilTest = test::TimeZoneFixture;

TEST_F(DateUtilTest, DayStampOnTheSecondDayIncludesTheZoneOffset) {
  struct Case {
    const char* tz;  // POSIX: the sign is west positive
    std::int64_t unixNow;
    std::int64_t expected;
  };
  // The stamp is the local day's number times kDay, plus the offset. For UTC5 at kDay + 4 h it is
  // 23:00 of day 0, so the stamp is 0 - 5 h, a negative number.
  const Case cases[] = {
      {"UTC-8", kDay, kDay + 8 * kHour},              // 1970-01-02 08:00 local
      {"UTC-8", kDay - 8 * kHour, kDay + 8 * kHour},  // local midnight, 1970-01-02
      {"UTC-8", kDay - 8 * kHour - 1, 8 * kHour},     // a second earlier: still 1970-01-01
      {"UTC5", kDay + 12 * kHour, kDay - 5 * kHour},  // 1970-01-02 07:00 local
      {"UTC5", kDay + 4 * kHour, -5 * kHour},         // 1970-01-01 23:00 local
      {"UTC0", kDay + 1, kDay},
  };
  for (const auto& c : cases) {
    Zone(c.tz);
    EXPECT_EQ(DateUtil::GetCurDayZoneTimestamp(c.unixNow), c.expected) << c.tz << " at " << c.unixNow;
  }
}

TEST_F(DateUtilTest, SummerTimeDoesNotChangeTheEpochOffset) {
  Zone("EST5EDT,M3.2.0,M11.1.0");
  // 2024-07-01 12:00 UTC is 08:00 summer time; the 1970 offset is winter's -5 h.
  std::int64_t july = 19905 * kDay + 12 * kHour;
  EXPECT_EQ(DateUtil::ZoneOffset1970(), -5 * kHour);
  // The summer offset would give -4 h here, so the result tells the two apart.
  EXPECT_EQ(DateUtil::GetCurDayZoneTimestamp(july), 19905 * kDay - 5 * kHour);
  EXPECT_EQ(DateUtil::GetTimeStampUtc(july), july - 5 * kHour);
}

TEST_F(DateUtilTest, StampConvertsBackToLocalMidnight) {
  for (const char* tz : {"UTC-8", "UTC5", "EST5EDT,M3.2.0,M11.1.0"}) {
    Zone(tz);
    // 02:00 UTC is 10:00 of day 19905 in UTC-8, but still the evening of day 19904 in the two
    // western zones.
    std::int64_t now = 19905 * kDay + 2 * kHour;
    auto fromStamp = DateUtil::ConvertStampUtc(DateUtil::GetCurDayZoneTimestamp(now));
    EXPECT_EQ(fromStamp.time_since_epoch().count(), DateUtil::GetCurDayZoneDateTime(now).time_since_epoch().count())
        << tz;
    EXPECT_EQ(fromStamp.time_since_epoch().count() % kDay, 0) << tz;
  }
}

TEST_F(DateUtilTest, TimeStampIsUnixTimePlusOffset) {
  Zone("UTC-8");
  EXPECT_EQ(DateUtil::GetTimeStampUtc(1000), 1000 + 8 * kHour);
  EXPECT_EQ(DateUtil::ConvertStampUtc(8 * kHour).time_since_epoch().count(), 0);
}

}  // namespace
}  // namespace hw
