/*
 * Converts between seconds, Unix times and date texts. The functions differ in how they take bad
 * input: some throw, one hands the text back, and empty text has its own value in two of them.
 */
#include "core/util/time_utility.h"

#include "base/format.h"
#include "base/require.h"

namespace Vantle {

std::string TimeUtility::SecondToString(int value) {
  // Minutes are not carried into hours: 3725 gives "62:05".
  return Format(FORMAT_MINUTE_SECOND, Format("{0:D2}", value / 60), Format("{0:D2}", value % 60));
}

int64_t TimeUtility::UnixTimeStringToLong(std::string_view unixTime) {
  if (unixTime.empty()) return 0;
  const auto seconds = ParseInt64(unixTime);
  if (!seconds) Fail(Format("not a Unix time: {0}", unixTime));
  return *seconds;
}

std::string TimeUtility::UnixTimeToDateString(std::string_view unixTime) {
  // An empty text counts as 0 and so yields the date of Unix time 0, not an empty text.
  return ToDate(UnixTimeStringToLong(unixTime)).ToString(StringFormat);
}

int64_t TimeUtility::DateTimeStringToUnixTime(std::string_view dateTimeString) {
  const auto dateTime = DateTime::Parse(dateTimeString);
  if (!dateTime) Fail(Format("not a date: {0}", dateTimeString));
  return dateTime->UnixSeconds();
}

std::string TimeUtility::DateTimeStringFormat(std::string_view dateTimeString, std::string_view format) {
  const auto dateTime = DateTime::Parse(dateTimeString);
  return dateTime ? dateTime->ToString(format) : std::string(dateTimeString);
}

int64_t Util::FromDateTime(std::string_view dateTimeString) {
  // Empty is caught before the parser, which would throw; -1 keeps it apart from a real time of 0.
  return dateTimeString.empty() ? -1 : TimeUtility::DateTimeStringToUnixTime(dateTimeString);
}

}  // namespace Vantle
