// Conversions between Unix times, date texts and the device's local time. Fractions of a second are cut off.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace Vantle {

struct TimeUtility {
  static constexpr std::string_view StringFormat = DateTime::StandardFormat;
  static constexpr const char* FORMAT_MINUTE_SECOND = "{0}:{1}";

  // 125 gives "02:05".
  static std::string SecondToString(int value);

  static DateTime ToDate(int64_t unixTime) { return DateTime::FromUnixSeconds(unixTime); }
  static int64_t ToUnitxTime(DateTime dateTime) { return dateTime.UnixSeconds(); }
  static int64_t NowUnitxTime() { return Clock::UnixSeconds(); }

  static bool IsToday(DateTime dateTime) { return dateTime.Date() == DateTime::Now().Date(); }
  static bool IsToday(int64_t unixTime) { return IsToday(ToDate(unixTime)); }

  // An empty text is 0; any other text that is no number throws.
  static int64_t UnixTimeStringToLong(std::string_view unixTime);
  static std::string UnixTimeToDateString(std::string_view unixTime);

  // Throws for a text that is no date.
  static int64_t DateTimeStringToUnixTime(std::string_view dateTimeString);
  // A text that is no date comes back as it is.
  static std::string DateTimeStringFormat(std::string_view dateTimeString, std::string_view format);
};

struct Util {
  // Now, in Unix milliseconds.
  static int64_t Timestamp() { return Clock::UnixMilliseconds(); }

  // Unix seconds, or -1 for an empty text.
  static int64_t FromDateTime(std::string_view dateTimeString);
  static DateTime FromUnixTime(int64_t unixTimeLong) { return TimeUtility::ToDate(unixTimeLong); }
};

}  // namespace Vantle
