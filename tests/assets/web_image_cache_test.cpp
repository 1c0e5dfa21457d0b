/*
 * Checks that the cache finds a picture by the last part of its address, whatever comes before it,
 * and drops a file that it cannot decode.
 */
#include <gtest/gtest.h>

#include "assets/support/asset_fixtures.h"
#include "assets/web/web_image_cache.h"
#include "base/files.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

TEST(WebImageCache, ForgetsAPictureThatDoesNotDecodeAndRefusesNamesThatAreNoFileNames) {
  const std::string folder = TestDirectory() + "/banners/";
  const WebImageCache cache(folder);
  Files::Write(folder + "broken.svg", "<svg");
  Files::Write(folder + "fine.svg", SquareSvg(12));

  EXPECT_EQ(cache.Find("http://example.invalid/a/broken.svg"), nullptr);
  EXPECT_FALSE(Files::Exists(folder + "broken.svg"));
  EXPECT_NE(cache.Find("http://example.invalid/b/fine.svg"), nullptr);
  // The last part is ".." or empty here, which would lead to a folder instead of a picture.
  for (const char* url : {"http://example.invalid/..", "http://example.invalid/", "http://example.invalid/a/.."}) {
    EXPECT_FALSE(WebImageCache::Accepts(url)) << url;
    EXPECT_EQ(cache.Find(url), nullptr) << url;
  }
  // The refused addresses left the good picture in place.
  EXPECT_TRUE(Files::Exists(folder + "fine.svg"));
}

}  // namespace
}  // namespace Vantle
