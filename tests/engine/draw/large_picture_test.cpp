/*
 * Draws a mirrored and a turned picture through SDL's software renderer, with and without handing
 * the renderer the target surface, and compares one pixel's red.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/draw/renderer.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

// SDL's software renderer crashes on these when it is given them whole.
TEST(LargePictureTest, IsDrawnMirroredAndTurnedInStillsAndInMotion) {
  for (const char* xml : {R"(<image src="bg_title" scale="-1 1"/>)", R"(<image src="bg_title" rotation="170"/>)"}) {
    const auto picture = Layouts::Build(xml);
    const auto redOfTheSky = [](bool still) {
      const Surface pixels = CreateSurface(720, 1280);
      const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(
          SDL_CreateSoftwareRenderer(pixels.get()), SDL_DestroyRenderer);
      Renderer renderer(software.get(), still ? pixels.get() : nullptr);
      renderer.Draw(BuildDrawList(), Viewport::Letterbox(720, 1280));
      // SDL may still hold queued draw calls, and the next line reads the surface's memory
      // directly.
      SDL_RenderFlush(software.get());
      // Row 500, column 130: index 360130, which holds only while rows are 720 pixels without
      // padding.
      return static_cast<int>(static_cast<const Uint32*>(pixels->pixels)[500 * 720 + 130] >> 16 & 0xff);
    };
    // Without this floor, two blank drawings would agree and pass the comparison below.
    EXPECT_GT(redOfTheSky(true), 0x40) << xml;
    EXPECT_NEAR(redOfTheSky(false), redOfTheSky(true), 12) << xml;
    picture->DestroyNow();
  }
}

}  // namespace
}  // namespace Vantle
