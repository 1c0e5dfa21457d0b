/*
 * Checks text formatting, UTF-16 counting, and dates read and written at a set offset from UTC.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/format.h"

namespace Vantle {
namespace {

TEST(Format, AppliesStyles) {
  EXPECT_EQ(Format("{1}/{0:D6}/{2:D3}", 42, "a", -5), "a/000042/-005");
  EXPECT_EQ(Format("{0:f2} {1:f2} {2:N0}", 0.125f, 3, 1234567), "0.13 3.00 1,234,567");
  EXPECT_EQ(Format("{0} {1} {2}", 1.1f, 5.0f, 1.0f / 3), "1.1 5 0.3333333");
  EXPECT_EQ(Format("{{{0}}} {1} {x} {", "{0}"), "{{0}} {1} {x} {");
}

TEST(Text, CountsUtf16Units) {
  EXPECT_EQ(Utf16Length("aあ😀"), 4);
  // Three units would cut the emoji's pair of two in half, so the prefix drops it whole.
  EXPECT_EQ(Utf16Prefix("aあ😀", 3), "aあ");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a\xE3")), "a\uFFFD");
}

TEST(DateTime, ReadsAndWritesLocalTime) {
  Clock::SetUtcOffset(9 * 3600);
  EXPECT_EQ(DateTime::Parse("1970-01-02 09:00:01")->UnixSeconds(), 86401);
  // 15:05 UTC is 00:05 on 1 March nine hours ahead, which hh writes as 12:05.
  EXPECT_EQ(DateTime::Parse("2024-02-29T15:05:00Z")->ToString("yyyy/M/d hh:mm"), "2024/3/1 12:05");
  for (const char* text : {"", "soon", "2023-02-29", "2024-01-01 24:00", "2024-01-01 10:00x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace Vantle
