/*
 * Converts between milliseconds since 1970 in UTC and local calendar fields. The time, its shift
 * and the zone can each be replaced through three shared atomics. LocalFields and FromLocal both
 * look at fixedUtcOffset, so reading and building a date agree on the zone. Parse ends in
 * FromLocal or, when the text names an offset, in FromUnixSeconds.
 */
#include "base/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

#include "base/format.h"
#include "base/text.h"

namespace Vantle {
namespace {

// The least integer marks a value as unset, because 0 is a valid time and a valid offset.
constexpr int64_t NotReplaced = std::numeric_limits<int64_t>::min();
constexpr int64_t FirstSecondOfYear1 = -62'135'596'800;
constexpr int64_t LastSecondOfYear9999 = 253'402'300'799;

std::atomic<int64_t> frozenMilliseconds = NotReplaced;
std::atomic<int64_t> advancedMilliseconds = 0;
std::atomic<int64_t> fixedUtcOffset = NotReplaced;

std::tm LocalFields(int64_t milliseconds) {
  // Division rounds towards zero, so negative times with a remainder need one second less: -1500
  // gives -1 - 1 = -2.
  const std::time_t seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
  std::tm fields{};
  if (fixedUtcOffset == NotReplaced) {
    localtime_r(&seconds, &fields);
  } else {
    // Shifts the moment and reads it as UTC: with an offset of 32400, second 0 shows as 09:00.
    const std::time_t shifted = seconds + fixedUtcOffset;
    gmtime_r(&shifted, &fields);
  }
  return fields;
}

// tm counts months from 0 and years from 1900, so March 2024 is 2 and 124. A tm_isdst of -1 lets
// mktime work out whether summer time applies.
std::tm MakeFields(int year, int month, int day, int hour, int minute, int second) {
  return {.tm_sec = second,
          .tm_min = minute,
          .tm_hour = hour,
          .tm_mday = day,
          .tm_mon = month - 1,
          .tm_year = year - 1900,
          .tm_isdst = -1};
}

// Reads the fields of a date from left to right.
struct DateReader {
  bool Skip(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest[0]) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  // A number that cannot be read counts as -1. A failure only clears valid and reading goes on, so
  // Parse has to check valid before it uses the fields.
  int Number(int least, int most) {
    const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const int value = ParseInt(rest.substr(0, digits)).value_or(-1);
    rest.remove_prefix(digits);
    valid = valid && value >= least && value <= most;
    return value;
  }

  int NumberAfter(std::string_view separators, int least, int most) {
    valid = Skip(separators) && valid;
    return Number(least, most);
  }

  std::string_view rest;
  bool valid = true;
};

}  // namespace

int64_t Clock::UnixMilliseconds() {
  using namespace std::chrono;
  if (frozenMilliseconds != NotReplaced) return frozenMilliseconds + advancedMilliseconds;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + advancedMilliseconds;
}

double Clock::MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Clock::Freeze(int64_t unixMilliseconds) {
  frozenMilliseconds = unixMilliseconds;
  // Drops any earlier Advance, so the clock stands exactly at the given moment.
  advancedMilliseconds = 0;
}

void Clock::Advance(int64_t milliseconds) { advancedMilliseconds += milliseconds; }

void Clock::SetUtcOffset(int seconds) { fixedUtcOffset = seconds; }

void Clock::Restore() {
  frozenMilliseconds = NotReplaced;
  advancedMilliseconds = 0;
  fixedUtcOffset = NotReplaced;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  DateTime result;
  result.milliseconds = milliseconds;
  return result;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // The clamp to the years 1 to 9999 also keeps the product with 1000 well within 64 bits.
  return FromUnixMilliseconds(std::clamp(seconds, FirstSecondOfYear1, LastSecondOfYear9999) * 1000);
}

// Fields past their range carry over, which AddDays relies on: 32 January becomes 1 February.
DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields = MakeFields(year, month, day, hour, minute, second);
  return FromUnixSeconds(fixedUtcOffset == NotReplaced ? std::mktime(&fields) : timegm(&fields) - fixedUtcOffset);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateReader reader{Trim(text)};
  const int year = reader.Number(1, 9999);
  const int month = reader.NumberAfter("-/", 1, 12);
  const int day = reader.NumberAfter("-/", 1, 31);
  int hour = 0, minute = 0, second = 0;
  // Without a time part the fields stay 0, so a bare date is midnight.
  if (reader.Skip(" T")) {
    hour = reader.Number(0, 23);
    minute = reader.NumberAfter(":", 0, 59);
    if (reader.Skip(":")) second = reader.Number(0, 59);
    // The fraction is read past and dropped: "10:20:30.750" gives second 30.
    if (reader.Skip(".")) reader.Number(0, std::numeric_limits<int>::max());
  }
  std::optional<int> offset;
  // Looked at before Skip consumes the sign.
  const int sign = reader.rest.starts_with('-') ? -1 : 1;
  if (reader.Skip("Z")) {
    offset = 0;
  } else if (reader.Skip("+-")) {
    // The caps keep the arithmetic from overflowing on numbers out of range, since valid is
    // checked only afterwards. "-05:30" gives -(18000 + 1800) = -19800.
    const int hours = std::min(reader.Number(0, 14), 14);
    offset = sign * (hours * 3600 + std::min(reader.NumberAfter(":", 0, 59), 59) * 60);
  }
  // Text left over after the date refuses the whole of it.
  if (!reader.valid || !reader.rest.empty()) return std::nullopt;

  std::tm fields = MakeFields(year, month, day, hour, minute, second);
  // timegm normalises the fields in place: 30 February 2023 becomes 2 March, so tm_mday turns from
  // 30 to 2.
  const std::time_t asUtc = timegm(&fields);
  if (fields.tm_mday != day) return std::nullopt;  // The month has no such day.
  // Local time is ahead of UTC by the offset, so 12:00+09:00 is 03:00 UTC.
  return offset ? FromUnixSeconds(asUtc - *offset) : FromLocal(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return LocalFields(milliseconds).tm_year + 1900; }
int DateTime::Month() const { return LocalFields(milliseconds).tm_mon + 1; }
int DateTime::Day() const { return LocalFields(milliseconds).tm_mday; }
int DateTime::Hour() const { return LocalFields(milliseconds).tm_hour; }
int DateTime::Minute() const { return LocalFields(milliseconds).tm_min; }
int DateTime::Second() const { return LocalFields(milliseconds).tm_sec; }

std::string DateTime::ToString(std::string_view format) const {
  std::string result;
  while (!format.empty()) {
    // The length of the run of equal characters picks the padding: for March, "M" gives 3 and "MM"
    // gives 03.
    const size_t run = std::min(format.find_first_not_of(format[0]), format.size());
    const auto number = [&](int value) { result += Format(run >= 4 ? "{0:D4}" : run >= 2 ? "{0:D2}" : "{0}", value); };
    switch (format[0]) {
      case 'y': number(run > 2 ? Year() : Year() % 100); break;
      case 'M': number(Month()); break;
      case 'd': number(Day()); break;
      case 'H': number(Hour()); break;
      // Maps 0 to 12, 12 to 12 and 13 to 1.
      case 'h': number((Hour() + 11) % 12 + 1); break;
      case 'm': number(Minute()); break;
      case 's': number(Second()); break;
      default: result += format.substr(0, run);
    }
    // The run is at least one character long, so the loop ends.
    format.remove_prefix(run);
  }
  return result;
}

}  // namespace Vantle
