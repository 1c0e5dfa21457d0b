/*
 * Checks the conversions between times and text and the filter for typed names. Results depend on
 * the clock and the UTC offset, so the time tests set the offset or freeze the clock before
 * converting anything.
 */
#include <gtest/gtest.h>

#include "base/require.h"
#include "core/texts/units.h"
#include "core/util/game_string_utility.h"
#include "core/util/time_utility.h"

namespace Vantle {
namespace {

TEST(TimeUtility, ReadsAndWritesLocalTime) {
  Clock::SetUtcOffset(9 * 3600);
  // Nine hours ahead of UTC, this is one second past midnight UTC on the second day: 86400 + 1.
  EXPECT_EQ(TimeUtility::DateTimeStringToUnixTime("1970-01-02 09:00:01"), 86401);
  EXPECT_EQ(TimeUtility::UnixTimeToDateString(""), "1970-01-01 09:00:00");
  // Empty text gives -1, while text that is no date throws; DateTimeStringFormat instead hands
  // such text back unchanged.
  EXPECT_EQ(Util::FromDateTime(""), -1);
  EXPECT_THROW(Util::FromDateTime("soon"), InvariantError);
  EXPECT_THROW(TimeUtility::UnixTimeStringToLong("12x"), InvariantError);
  EXPECT_EQ(TimeUtility::DateTimeStringFormat("2024-03-05 15:07:09", GameString::DateFormat), "2024-03-05 15:07");
  EXPECT_EQ(TimeUtility::DateTimeStringFormat("soon", GameString::DateFormat), "soon");
  EXPECT_EQ(TimeUtility::SecondToString(125), "02:05");
  // Minutes do not carry over into hours.
  EXPECT_EQ(TimeUtility::SecondToString(3600), "60:00");
}

TEST(TimeUtility, TodayEndsAtLocalMidnight) {
  Clock::SetUtcOffset(9 * 3600);
  const int64_t lastSecond = Util::FromDateTime("2024-03-05 23:59:59");
  Clock::Freeze(lastSecond * 1000);
  // 86399 seconds before 23:59:59 is 00:00:00 of the same local day. One more second on the clock
  // starts the next day.
  EXPECT_TRUE(TimeUtility::IsToday(lastSecond - 86399));
  Clock::Advance(1000);
  EXPECT_FALSE(TimeUtility::IsToday(lastSecond));
}

TEST(GameStringUtility, NamesTheLargestWholeUnitSinceTheLastPlay) {
  constexpr int64_t now = 1'000'000;
  Clock::Freeze(now * 1000);
  // A time in the future counts as 0 minutes. Units are cut off, not rounded: 3599 seconds are 59
  // minutes.
  const std::pair<int, const char*> cases[] = {{-500, "0分"},     {59, "0分"},    {3599, "59分"}, {3600, "1時間"},
                                               {86399, "23時間"}, {86400, "1日"}, {172800, "2日"}};
  for (const auto& [secondsAgo, label] : cases)
    EXPECT_EQ(GameStringUtility::UnixTimeToLastPlayTime(now - secondsAgo), label);
}

// A character goes together with the marks that follow it: e with its accent, and the digit 1 of a
// keycap. Without a font check, Z stays.
TEST(GameStringUtility, KeepsOnlyPlainCharactersThatTheFontHas) {
  const auto lacksZ = [](char32_t character) { return character != U'Z'; };
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},        {"あ😀い", "あい"},         {"あe\u0301が", "あが"}, {"\u0301あ", "あ"},
      {"☀★あ➿", "あ"}, {"1\uFE0F\u20E3あ", "あ"}, {"AZB", "AB"},           {"👩\u200D👧あ", "あ"}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(GameStringUtility::TrimSurrogateCharacters(typed, lacksZ), kept);
  EXPECT_EQ(GameStringUtility::TrimSurrogateCharacters("Z😀", nullptr), "Z");
}

}  // namespace
}  // namespace Vantle
