#pragma once
// Day stamps in the device's local time zone (the TZ setting on the desktop). The local
// epoch is 1970-01-01 00:00 local time converted to UTC. The user identity and analytics
// count days with these, so the formulas are kept exactly. Each call has a form taking
// the current Unix time, for tests.
#include <chrono>
#include <cstdint>

namespace hw {

class DateUtil {
 public:
  // Days from 1970-01-01 to today's local date times 86400, plus the zone's offset from
  // UTC (east positive) as it was on 1970-01-01.
  static std::int64_t GetCurDayZoneTimestamp();
  static std::int64_t GetCurDayZoneTimestamp(std::int64_t unixNow);

  // The local epoch plus timeStamp seconds, as a UTC date-time.
  // ConvertStampUtc(GetCurDayZoneTimestamp()) reads as today's local date at midnight.
  static std::chrono::sys_seconds ConvertStampUtc(std::int64_t timeStamp);

  // Today's local date at midnight.
  static std::chrono::local_seconds GetCurDayZoneDateTime();
  static std::chrono::local_seconds GetCurDayZoneDateTime(std::int64_t unixNow);

  // Seconds from the local epoch to now: the Unix time plus the 1970 zone offset.
  static std::int64_t GetTimeStampUtc();
  static std::int64_t GetTimeStampUtc(std::int64_t unixNow);

  // The zone's offset from UTC in seconds, east positive, at 1970-01-01 00:00 local time.
  static std::int64_t ZoneOffset1970();

 private:
  static std::int64_t UnixNow();
  static std::chrono::local_days LocalDate(std::int64_t unixNow);
};

}  // namespace hw
