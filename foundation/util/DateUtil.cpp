/*
 * Turns a Unix time into day stamps of the device's local zone. A day stamp counts local calendar
 * days and adds the zone's 1970 offset; ConvertStampUtc takes that offset away again, so the two
 * agree only while the zone setting stays the same. The forms without an argument pass in the
 * current time.
 */
#include "foundation/util/DateUtil.h"

#include <ctime>

namespace hw {

std::int64_t DateUtil::UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t DateUtil::ZoneOffset1970() {
  std::tm epoch{};
  epoch.tm_year = 70;
  epoch.tm_mon = 0;
  epoch.tm_mday = 1;
  epoch.tm_isdst = -1;
  // mktime reads the TZ setting each call, so a changed zone is seen at once.
  std::time_t localEpochUtc = std::mktime(&epoch);
  // Two hours east of UTC, local midnight of the epoch falls at Unix time -7200, so the offset is
  // +7200.
  return -static_cast<std::int64_t>(localEpochUtc);
}

std::chrono::local_days DateUtil::LocalDate(std::int64_t unixNow) {
  auto t = static_cast<std::time_t>(unixNow);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0, while chrono takes the plain year and months from
  // 1.
  std::chrono::year_month_day ymd{std::chrono::year{local.tm_year + 1900},
                                  std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                  std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return std::chrono::local_days{ymd};
}

std::int64_t DateUtil::GetCurDayZoneTimestamp() { return GetCurDayZoneTimestamp(UnixNow()); }

std::int64_t DateUtil::GetCurDayZoneTimestamp(std::int64_t unixNow) {
  std::int64_t days = LocalDate(unixNow).time_since_epoch().count();
  // The time of day plays no part: any moment of local 1970-01-03 at offset 7200 gives 2 * 86400 +
  // 7200 = 180000.
  return days * 86400 + ZoneOffset1970();
}

std::chrono::sys_seconds DateUtil::ConvertStampUtc(std::int64_t timeStamp) {
  return std::chrono::sys_seconds{std::chrono::seconds{timeStamp - ZoneOffset1970()}};
}

std::chrono::local_seconds DateUtil::GetCurDayZoneDateTime() { return GetCurDayZoneDateTime(UnixNow()); }

std::chrono::local_seconds DateUtil::GetCurDayZoneDateTime(std::int64_t unixNow) {
  return std::chrono::local_seconds{LocalDate(unixNow).time_since_epoch()};
}

std::int64_t DateUtil::GetTimeStampUtc() { return GetTimeStampUtc(UnixNow()); }

std::int64_t DateUtil::GetTimeStampUtc(std::int64_t unixNow) { return unixNow + ZoneOffset1970(); }

}  // namespace hw
