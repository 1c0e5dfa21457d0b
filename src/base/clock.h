// The wall clock and local dates. A test can replace both the time and the time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantle {

struct Clock {
  static int64_t UnixMilliseconds();
  static int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
  // Seconds since some fixed moment; never replaced and never set back.
  static double MonotonicSeconds();

  // Stops the clock at a moment.
  static void Freeze(int64_t unixMilliseconds);
  // Moves the clock, stopped or running.
  static void Advance(int64_t milliseconds);
  // Replaces the device's time zone by a fixed one.
  static void SetUtcOffset(int seconds);
  // Returns to the device's time and zone.
  static void Restore();
};

// A moment, read and written as the local time of the device.
class DateTime {
 public:
  static constexpr std::string_view StandardFormat = "yyyy-MM-dd HH:mm:ss";

  DateTime() = default;
  static DateTime Now() { return FromUnixMilliseconds(Clock::UnixMilliseconds()); }
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Reads "yyyy-MM-dd" or "yyyy/MM/dd", then optionally " HH:mm[:ss[.fff]]" (or with "T") and "Z" or "+HH:mm".
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t UnixMilliseconds() const { return milliseconds; }
  int64_t UnixSeconds() const { return milliseconds / 1000; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // The local midnight that began this day.
  DateTime Date() const { return FromLocal(Year(), Month(), Day()); }

  DateTime AddSeconds(int64_t seconds) const { return FromUnixMilliseconds(milliseconds + seconds * 1000); }
  DateTime AddHours(int64_t hours) const { return AddSeconds(hours * 3600); }
  // The same local time of day, so many days on.
  DateTime AddDays(int days) const { return FromLocal(Year(), Month(), Day() + days, Hour(), Minute(), Second()); }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
  }

  // Knows yyyy, yy, MM, M, dd, d, HH, H, hh, h (1 to 12), mm, m, ss and s; all else is copied.
  std::string ToString(std::string_view format = StandardFormat) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t milliseconds = 0;
};

}  // namespace Vantle
