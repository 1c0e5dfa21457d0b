/*
 * Checks that a preference is read back after the in-memory stores are reset, and that a file cut
 * short gives the caller's default.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/static_store.h"
#include "engine/platform/directories.h"
#include "engine/platform/preferences.h"

namespace Vantle {
namespace {

TEST(Preferences, OutliveTheProcessAndSurviveADamagedFile) {
  Preferences::SetInt("volume", 3);
  ResetStaticStores();
  EXPECT_EQ(Preferences::GetInt("volume"), 3);

  Files::Write(Directories::Configuration() + "/preferences.json", "{\"volume");
  ResetStaticStores();
  EXPECT_EQ(Preferences::GetInt("volume", 5), 5);
}

}  // namespace
}  // namespace Vantle
