/*
 * Checks that a template takes its values in order, one for each %s.
 */
#include <gtest/gtest.h>

#include "outgame/title/title_services.h"

namespace Vantle {

namespace {

TEST(InquireService, FillsOnePiecePerValueAndEscapesOnlySpaces) {
  const std::vector<std::string> values{"k/1", "Android OS 7.0", "Handheld", "X 1"};
  EXPECT_EQ(InquireService::FillTemplate("a=%s&b=%s&c=%s&d=%s", values),
            "a=k/1&b=Android%20OS%207.0&c=Handheld&d=X%201");
  // Four values meet three markers, then five: either mismatch yields nullopt, not a partly filled
  // text.
  EXPECT_EQ(InquireService::FillTemplate("a=%s&b=%s&c=%s", values), std::nullopt);
  EXPECT_EQ(InquireService::FillTemplate("a=%s&b=%s&c=%s&d=%s&e=%s", values), std::nullopt);
}

}  // namespace

}  // namespace Vantle
