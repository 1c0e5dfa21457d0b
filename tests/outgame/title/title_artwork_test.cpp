// The title moves all the time while the player looks at it, so its motion is kept to a small area: layers drift and
// turn in whole pixels a few times a second, stars glint as small sprites, and layers are cut to what they paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/draw/offscreen_target.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

constexpr float WindowFrameSeconds = 1.0f / 60;

TEST(TitleArtworkTest, ItsMotionFillsUnderHalfTheScreenAFrame) {
  const auto artwork = Layouts::Build("<TitleArtwork/>");
  OffscreenTarget target;
  const double screen = double{ScreenSize.x} * ScreenSize.y;
  target.Draw(BuildDrawList());
  EXPECT_GT(static_cast<double>(target.FilledPixels()), screen) << "the first frame is drawn whole";

  // Half a turn of its loop, at the window's pace: every layer has moved both ways in it.
  std::vector<double> shares;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Stage::Step(WindowFrameSeconds);
    target.Draw(BuildDrawList());
    shares.push_back(static_cast<double>(target.FilledPixels()) / screen);
  }
  double total = 0;
  for (const double share : shares) total += share;
  EXPECT_LT(total / static_cast<double>(shares.size()), 0.5);
  // Everything moves at a few steps a second, sparkles and glows too, so that most frames redraw next to nothing.
  std::ranges::nth_element(shares, shares.begin() + static_cast<long>(shares.size() / 2));
  EXPECT_LT(shares[shares.size() / 2], 0.05);
  artwork->DestroyNow();
}

}  // namespace
}  // namespace Vantle
