#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include "engine/draw/damage.h"
#include "engine/draw/offscreen_target.h"
#include "engine/draw/renderer.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

TEST(DamageRegion, HoldsEveryPixelAddedInAFewRectangles) {
  constexpr int Side = 64;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> at(0, Side - 1);
  for (int round = 0; round < 50; ++round) {
    DamageRegion region;
    std::vector<bool> added(Side * Side);
    for (int i = 0; i < 30; ++i) {
      const int x = at(random);
      const int y = at(random);
      const PixelRect rect{x, y, std::min(at(random) % 9 + 1, Side - x), std::min(at(random) % 9 + 1, Side - y)};
      region.Add(rect);
      for (int py = rect.y; py < rect.Bottom(); ++py) {
        for (int px = rect.x; px < rect.Right(); ++px) added[py * Side + px] = true;
      }
    }
    ASSERT_LE(region.Rects().size(), DamageRegion::MostRects);
    for (int p = 0; p < Side * Side; ++p) {
      if (!added[p]) continue;
      const PixelRect pixel{p % Side, p / Side, 1, 1};
      ASSERT_TRUE(region.Intersects(pixel)) << "round " << round << " pixel " << pixel.x << "," << pixel.y;
    }
  }

  DamageRegion region;
  region.Add({0, 0, 10, 10});
  region.Add({2, 2, 3, 3});
  region.Add({10, 0, 5, 10});
  region.Add({40, 40, 2, 2});
  region.Add({});
  EXPECT_EQ(region.Rects(), (std::vector<PixelRect>{{0, 0, 15, 10}, {40, 40, 2, 2}}));
}

// A page with what moves on real ones: an opaque background under a full box, a stretched panel, a list clipped by its
// frame, turned, fading, filling and additive pictures, and text.
constexpr const char* Page = R"(<group>
  <box color="#203040"/>
  <image src="bg_title"/>
  <image name="Panel" src="panel" size="430 300" y="200"/>
  <clip name="List" size="500 260" y="-220">
    <column name="Rows" anchor="top" y="40" width="480" gap="6">
      <image src="row" height="70"/><image src="row" height="70"/><image src="row" height="70"/>
      <image src="row" height="70"/><image src="row" height="70"/>
    </column>
  </clip>
  <image name="Dial" src="panel_card" size="160" pos="-200 420"/>
  <image name="Glow" src="fx_glow" size="180" pos="180 420" blend="add"/>
  <image name="Gauge" src="gauge_trail" size="300 30" y="-480" fill="0.5"/>
  <text name="Label" text="残り 10" y="520" outline="3"/>
  <box name="Mover" size="57.5 41.25" color="#f0c" pos="-300 -40"/>
  <text text="大" size="230" pos="-150 -150"/>
  <clip size="300 60" pos="150 -20"><image src="tag_teal" size="500 90"/></clip>
  <clip size="300 120" pos="150 160"><image src="panel" size="280 200" y="-30"/></clip>
  <box name="Sweeper" size="3 200" color="#fff" pos="-10 -20"/>
  <box name="Wiper" size="200 3" color="#fff" pos="150 230"/>
  <box name="Passer" size="9 300" color="#0f0" pos="140 420"/>
  <image name="Crosser" src="fx_glow" size="90 70" pos="-330 -150"/>
  <image name="Rays" src="fx_rays" size="260" pos="160 -420" blend="add" color="#ffd87399"/>
</group>)";

// A software renderer's output, as the window has it.
struct Canvas {
  explicit Canvas(bool exactSizes) : Painter(Software.get(), Pixels.get(), exactSizes) {}

  void Draw(const DrawList& list) {
    Painter.Draw(list, Viewport::Letterbox(Pixels->w, Pixels->h));
    SDL_RenderFlush(Software.get());
  }
  // Draws the list by changes here and whole on `whole`, and tells whether the two came out the same.
  bool DrawsAsWhole(Canvas& whole, const DrawList& list) {
    Draw(list);
    whole.Painter.Invalidate();
    whole.Draw(list);
    return HasSamePixels(whole);
  }
  bool HasSamePixels(const Canvas& other) const {
    return std::memcmp(Pixels->pixels, other.Pixels->pixels, static_cast<size_t>(Pixels->pitch) * Pixels->h) == 0;
  }

  Surface Pixels = CreateSurface(540, 960);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Software{SDL_CreateSoftwareRenderer(Pixels.get()),
                                                                         SDL_DestroyRenderer};
  Renderer Painter;
};

class DamageReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    page = Layouts::Build(Page);
    RunFrames(1);
  }
  void TearDown() override { page->DestroyNow(); }
  // Slides the page's mover a step to and fro, runs a frame and draws it by changes and whole: the same pixels, with
  // no more shading kept than the budget.
  void SlideAndDraw(Canvas& drawn, Canvas& whole, int frame, size_t budget) {
    page->Find("Mover")->AnchoredPosition.x += frame % 2 == 0 ? 17.3f : -17.3f;
    RunFrames(1);
    const std::string step = "frame " + std::to_string(frame) + ", budget " + std::to_string(budget);
    EXPECT_TRUE(drawn.DrawsAsWhole(whole, BuildDrawList())) << step;
    EXPECT_LE(drawn.Painter.KeptShadingBytes(), budget) << step;
  }

  Ref<Node> page;
  OffscreenTarget partial{540, 960};
};

// With exact sizes, as for screenshots, and with pictures borrowed from nearby sizes while they grow, as in the window.
// The two canvases get the same lists, and so pick the same textures.
TEST_F(DamageReplay, ComposesTheSamePictureAsAWholeFrame) {
  for (const bool exactSizes : {true, false}) {
    Canvas changes(exactSizes);
    Canvas whole(exactSizes);
    const auto expectSame = [&](const std::string& step) {
      EXPECT_TRUE(changes.DrawsAsWhole(whole, BuildDrawList()))
          << step << (exactSizes ? ", exact sizes" : ", nearby sizes");
    };
    expectSame("first");
    const Ref<Node> mover = page->Find("Mover");
    const Ref<Node> rows = page->Find("List/Rows");
    const Ref<Node> dial = page->Find("Dial");
    const Ref<Node> panel = page->Find("Panel");
    const Ref<Image> gauge = page->Find("Gauge")->GetComponent<Image>();
    const Ref<Label> label = page->Find("Label")->GetComponent<Label>();
    for (int frame = 1; frame <= 40; ++frame) {
      const auto step = static_cast<float>(frame);
      mover->AnchoredPosition += {13.3f, 7.1f};
      if (frame < 15) rows->AnchoredPosition.y += 9.7f;
      page->Find("Crosser")->AnchoredPosition.x += 17.9f;
      page->Find("Sweeper")->AnchoredPosition.x += 4.3f;
      page->Find("Wiper")->AnchoredPosition.y -= 3.9f;
      dial->EulerAngles.z = step * 7.3f;
      page->Find("Rays")->EulerAngles.z = step * -2.5f;
      panel->SetSize({430 + step * 3.6f, 300 - step * 1.3f});
      gauge->FillAmount = 0.5f + step / 100;
      // The glow stops growing, keeps a borrowed size for a few frames, and is passed by.
      page->Find("Glow")->Scale = Vec3{1, 1, 1} * (1 + std::min(step, 20.0f) / 50);
      if (frame > 20) page->Find("Passer")->AnchoredPosition.x += 6.1f;
      if (frame % 7 == 0) label->Text = "残り " + std::to_string(10 - frame / 7);
      dial->SetActive(frame < 25);
      RunFrames(1);
      expectSame("frame " + std::to_string(frame));
    }
    page->DestroyNow();
    SetUp();
  }
}

// Tinted and added pictures look on the software target as SDL draws them: copied one to one, and stretched, as one
// borrowed from a nearby size is while it grows, which SDL filters as its textures ask.
TEST_F(DamageReplay, TintedPicturesLookAsSdlDrawsThem) {
  page->DestroyNow();
  page = Layouts::Build(R"(<group>
    <box color="#203040"/>
    <image name="Tinted" src="fx_glow" size="180" pos="-120 100" color="#c0e0ffd0"/>
    <image name="Added" src="fx_glow" size="200" pos="120 -100" blend="add" color="#ffd87399"/>
    <image name="Plain" src="chip_on" size="120" pos="0 300" color="#80ff80"/>
  </group>)");
  // Exact sizes are copied one to one; nearby ones are stretched.
  for (const bool exactSizes : {true, false}) {
    Canvas byHand(exactSizes);
    Surface pixels = CreateSurface(540, 960);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(
        SDL_CreateSoftwareRenderer(pixels.get()), SDL_DestroyRenderer);
    Renderer bySdl(software.get(), nullptr, exactSizes);
    for (int frame = 0; frame < 12; ++frame) {
      for (const char* name : {"Tinted", "Added", "Plain"}) {
        page->Find(name)->Scale = Vec3{1, 1, 1} * (1 + static_cast<float>(frame) / 25);
      }
      RunFrames(1);
      const DrawList list = BuildDrawList();
      byHand.Painter.Invalidate();
      byHand.Draw(list);
      bySdl.Invalidate();
      bySdl.Draw(list, Viewport::Letterbox(540, 960));
      SDL_RenderFlush(software.get());
      int differ = 0;
      const auto* hand = static_cast<const Uint32*>(byHand.Pixels->pixels);
      const auto* sdl = static_cast<const Uint32*>(pixels->pixels);
      for (int i = 0; i < 540 * 960; ++i) differ += (hand[i] & 0xffffff) != (sdl[i] & 0xffffff) ? 1 : 0;
      EXPECT_EQ(differ, 0) << "frame " << frame << (exactSizes ? ", exact sizes" : ", nearby sizes");
    }
  }
}

// A dim layer over the whole screen holds the page beneath it, drawn again five times a second, and only from frame to
// frame: a new layer, or a frame that was not drawn, draws the page afresh. What is drawn by changes stays the whole.
TEST_F(DamageReplay, ADimLayerHoldsThePageBeneathItAFewTimesASecond) {
  const auto dim = [] { return Layouts::Build(R"(<box stretch="both" color="#000000c0" holdBeneath="5"/>)"); };
  Ref<Node> scrim = dim();
  const Ref<Node> mover = page->Find("Mover");
  const auto nextFrame = [&] {
    mover->AnchoredPosition.x += 10;
    RunFrames(1);
  };
  Canvas changes(true);
  Canvas whole(true);
  nextFrame();
  DrawList last = BuildDrawList();
  changes.Draw(last);
  // Whether the page beneath was drawn afresh in this frame.
  const auto isRedrawn = [&] {
    const DrawList list = BuildDrawList();
    const bool redrawn = list != last;
    EXPECT_TRUE(changes.DrawsAsWhole(whole, list));
    last = list;
    return redrawn;
  };
  int redrawn = 0;
  for (int frame = 0; frame < 30; ++frame) {
    nextFrame();
    redrawn += isRedrawn() ? 1 : 0;
  }
  EXPECT_NEAR(redrawn, 5, 1);

  // Each case starts just after the page was drawn, so that it lies within one tick of the rate.
  const auto afterARedraw = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      nextFrame();
      if (isRedrawn()) return;
    }
    FAIL() << "the page beneath was never drawn again";
  };
  afterARedraw();
  scrim->DestroyNow();
  scrim = dim();
  nextFrame();
  EXPECT_TRUE(isRedrawn()) << "under a new layer";

  afterARedraw();
  nextFrame();
  nextFrame();
  EXPECT_TRUE(isRedrawn()) << "after a frame that was not drawn";
  scrim->DestroyNow();
}

// Turned pictures that something moves beneath, so that the damage cuts them in every frame, while they change one
// way after another. Each must show as it is now, never as shading kept from before, within any budget for it.
TEST_F(DamageReplay, TurnedPicturesCutByTheDamageShowTheirChanges) {
  constexpr const char* Turned = R"(<group>
    <box color="#203040"/>
    <box name="Mover" size="40 900" color="#f0c" pos="-150 0"/>
    <clip name="Frame" size="420 420" pos="0 150">
      <image name="Card" src="chip_on" size="190 266" rotation="20"/>
    </clip>
    <image name="Other" src="chip_off" active="false"/>
    <image name="Rays" src="fx_rays" size="300" pos="0 -300" rotation="10" blend="add" color="#ffd87399"/>
  </group>)";
  // At the frame given, the card changes, or nothing but the mover does.
  struct Change {
    int Frame;
    const char* What;
  };
  const std::vector<Change> changes{{3, "tint"},
                                    {5, "turn"},
                                    {7, "texture"},
                                    {9, "clip"},
                                    {11, "hidden"},
                                    {14, "shown"},
                                    {16, "texture back and turn"}};
  // The smaller budget holds the rays or the card, not both.
  constexpr size_t Small = 450'000;
  std::vector<size_t> mostKept;
  for (const size_t budget : {size_t{64} << 20, Small, size_t{0}}) {
    page->DestroyNow();
    page = Layouts::Build(Turned);
    RunFrames(1);
    const Ref<Node> card = page->Find("Frame/Card");
    const Ref<Image> image = card->GetComponent<Image>();
    const SpritePtr picture = image->Sprite;
    Canvas drawn(true);
    Canvas whole(true);
    drawn.Painter.SetShadingBudget(budget);
    size_t& most = mostKept.emplace_back(0);
    for (int frame = 0; frame <= 18; ++frame) {
      page->Find("Mover")->AnchoredPosition.x += 17.3f;
      const auto change = std::ranges::find(changes, frame, &Change::Frame);
      const std::string what = change == changes.end() ? "" : change->What;
      if (what == "tint") image->Color = {1, 0.8f, 0.6f, 0.7f};
      if (what == "turn" || what == "texture back and turn") card->EulerAngles.z += 4;
      if (what == "texture") image->Sprite = page->Find("Other")->GetComponent<Image>()->Sprite;
      if (what == "texture back and turn") image->Sprite = picture;
      if (what == "clip") page->Find("Frame")->SetSize({200, 420});
      if (what == "hidden" || what == "shown") card->SetActive(what == "shown");
      RunFrames(1);
      const DrawList list = BuildDrawList();
      const std::string step = "frame " + std::to_string(frame) + " " + what + ", budget " + std::to_string(budget);
      ASSERT_TRUE(drawn.DrawsAsWhole(whole, list)) << step;
      EXPECT_LE(drawn.Painter.KeptShadingBytes(), budget) << step;
      most = std::max(most, drawn.Painter.KeptShadingBytes());
      ASSERT_FALSE(drawn.Painter.Damage().IsEmpty()) << step;
      // With room for both, a frame in which only what lies beneath moved filters nothing again.
      if (budget > size_t{1} << 20 && frame > 0 && what.empty()) {
        EXPECT_EQ(drawn.Painter.FilteredPixels(), 0) << step;
      }
      if (budget == 0) {
        EXPECT_GT(drawn.Painter.FilteredPixels(), 0) << step;
      }
      // A picture that is gone leaves no shading behind: the rays alone are kept while the card is hidden.
      if (budget > size_t{1} << 20 && what == "hidden") {
        Canvas rays(true);
        rays.Draw(list);
        EXPECT_EQ(drawn.Painter.KeptShadingBytes(), rays.Painter.KeptShadingBytes()) << step;
      }
    }
  }
  EXPECT_GT(mostKept[0], Small);
  EXPECT_GT(mostKept[1], 0u);
}

// A card that swells and settles again and again, as those of the scout's fan do, while a picture beside it turns
// through new angles and something moves beneath both. Once the settled card has come back, its shading is held while
// it is away, swollen or hidden, and laid when it settles again; shading that does not come back is never held, and
// what is held goes after a while away. Each frame must be the frame drawn whole, within any budget.
TEST_F(DamageReplay, TurnedPicturesThatComeBackAreLaidFromHeldShading) {
  constexpr const char* Fan = R"(<group>
    <box color="#203040"/>
    <box name="Mover" size="40 900" color="#f0c" pos="-150 0"/>
    <image name="Card" src="chip_on" size="190 266" pos="0 200" rotation="20"/>
    <image name="Turning" src="fx_rays" size="300" pos="0 -300" rotation="10" blend="add" color="#ffd87399"/>
  </group>)";
  // Four frames a round: the card settles in the first and is away in the others, each time at a new size, or hidden
  // in the third round. From the fifth round it settles at a new turn.
  constexpr int Rounds = 8;
  constexpr int Away = 140;
  // Whether the card's shading is made again when it settles in each round.
  const std::vector<bool> isShadedAgain{true, true, false, false, true, true, false, false, true};
  constexpr size_t Small = 450'000;
  for (const size_t budget : {size_t{64} << 20, Small, size_t{0}}) {
    page->DestroyNow();
    page = Layouts::Build(Fan);
    RunFrames(1);
    const Ref<Node> card = page->Find("Card");
    const Ref<Node> turning = page->Find("Turning");
    Canvas drawn(true);
    Canvas whole(true);
    drawn.Painter.SetShadingBudget(budget);
    const bool fits = budget > size_t{1} << 20;
    size_t firstRound = 0;
    size_t mostAfter = 0;
    const auto draw = [&](int frame) {
      SlideAndDraw(drawn, whole, frame, budget);
      const std::string step = "frame " + std::to_string(frame) + ", budget " + std::to_string(budget);
      if (budget == 0) {
        EXPECT_GT(drawn.Painter.FilteredPixels(), 0) << step;
      }
    };
    const auto settle = [&](int round) {
      card->SetActive(true);
      card->Scale = {1, 1, 1};
      card->EulerAngles.z = round >= 4 ? 21 : 20;
    };
    int frame = 0;
    for (int round = 0; round < Rounds; ++round) {
      settle(round);
      draw(frame++);
      if (fits && round > 0) {
        EXPECT_EQ(drawn.Painter.FilteredPixels() > 0, isShadedAgain[round]) << "settled in round " << round;
      }
      for (int away = 1; away < 4; ++away, ++frame) {
        if (round == 2) {
          card->SetActive(false);
        } else {
          card->Scale = Vec3{1, 1, 1} * (1.03f + static_cast<float>(frame) / 1000);
        }
        turning->EulerAngles.z += 7;
        draw(frame);
        if (round == 0) firstRound = std::max(firstRound, drawn.Painter.KeptShadingBytes());
      }
    }
    // Away for long, while the other picture keeps turning: the settled card's shading goes.
    card->Scale = Vec3{1, 1, 1} * 1.03f;
    for (int away = 0; away < Away; ++away, ++frame) {
      turning->EulerAngles.z += 7;
      draw(frame);
      if (away >= Away - 20) mostAfter = std::max(mostAfter, drawn.Painter.KeptShadingBytes());
    }
    settle(Rounds);
    draw(frame);
    if (fits) {
      EXPECT_EQ(drawn.Painter.FilteredPixels() > 0, isShadedAgain[Rounds]) << "settled after long away";
      // No more is held than before anything came back: the turned angles, the card's sizes and its old turn are
      // all let go of. Shading keeps only the pixels that it changes, and so takes a little more or less room at each
      // angle of the turning picture; a piece held too many would take a whole piece's more.
      EXPECT_LE(mostAfter, firstRound + firstRound / 20);
      EXPECT_GT(mostAfter, 0u);
    }
  }
}

// Rays that look alike every 22.5 degrees, turned 2.5 degrees a step as they spin, come back to each of nine angles.
// Once they have come back, the shading of all nine is held and laid, and nothing is filtered again; within a budget
// too small for all nine, held shading is let go of to make room. Each frame must be the frame drawn whole.
TEST_F(DamageReplay, RaysThatComeBackToTheirAnglesAreLaidFromHeldShading) {
  page->DestroyNow();
  page = Layouts::Build(R"(<group>
    <box color="#203040"/>
    <box name="Mover" size="40 900" color="#f0c" pos="-150 0"/>
    <image name="Rays" src="fx_rays" turnsAlike="16" size="500" blend="add" color="#ffd87399"/>
  </group>)");
  RunFrames(1);
  constexpr int Angles = 9;
  const Ref<Node> rays = page->Find("Rays");
  for (const size_t budget : {size_t{64} << 20, size_t{4} << 20}) {
    Canvas drawn(true);
    Canvas whole(true);
    drawn.Painter.SetShadingBudget(budget);
    rays->EulerAngles.z = 0;
    for (int frame = 0; frame < Angles * 5; ++frame) {
      rays->EulerAngles.z -= 2.5f;
      SlideAndDraw(drawn, whole, frame, budget);
      const std::string step = "frame " + std::to_string(frame) + ", budget " + std::to_string(budget);
      // Seen once, and once more on coming back; from the third round on, held.
      if (frame >= Angles * 2 && budget > size_t{16} << 20) {
        EXPECT_EQ(drawn.Painter.FilteredPixels(), 0) << step;
      }
    }
  }
}

// Twelve opaque cards fanned, each turned, the later over the earlier, over pictures painted by hand: a turned one, an
// added one that grows in every frame and so damages the whole fan, and a tinted one. Cards swell in turn, one fades
// part clear, one is tinted, the fan's clip shrinks and the fan slides past the output's edge. Leaving out what the
// cards hide gives the same pixels as drawing all of it, by changes or whole, and leaves out most of every card but
// the last.
TEST_F(DamageReplay, TurnedOpaqueCardsHideWhatLiesBeneathThemToTheBit) {
  page->DestroyNow();
  page = Layouts::Build(R"(<group>
    <box color="#203040"/>
    <image name="Dial" src="fx_rays" size="800" pos="0 60" color="#f0c05a55"/>
    <image name="Spot" src="fx_glow" size="600 900" pos="40 0" color="#ffe9b8c0"/>
    <image name="Glow" src="fx_glow" size="600 500" pos="0 -170" blend="add" color="#ffd873aa"/>
    <clip name="Frame" size="700 760" pos="0 -120">
      <group repeat="12" name="Hand$i" size="190 266" pivot="0.5 -0.25" y="-100">
        <image name="Card" src="gacha/card_premium" stretch="both"/>
      </group>
    </clip>
    <image name="Corner" src="gacha/card_premium" size="190 266" pos="330 600" rotation="25"/>
    <image name="OverCorner" src="gacha/card_premium" size="190 266" pos="300 560" rotation="-15"/>
  </group>)");
  RunFrames(1);
  const auto hand = [&](int i) { return page->Find("Frame/Hand" + std::to_string(i)); };
  for (int i = 0; i < 12; ++i) hand(i)->EulerAngles.z = (5.5f - static_cast<float>(i)) * 9;
  Canvas hiding(true);
  Canvas plain(true);
  Canvas whole(true);
  plain.Painter.SetHiding(false);
  int64_t hidden = 0;
  int64_t filteredHiding = 0;
  int64_t filteredPlain = 0;
  for (int frame = 0; frame < 24; ++frame) {
    const auto time = static_cast<float>(frame);
    page->Find("Glow")->Scale = Vec3{1, 1, 1} * (1 + static_cast<float>(frame % 6) / 20);
    if (frame % 2 == 0) page->Find("Dial")->EulerAngles.z = time * 1.25f;
    // Three cards swell, each for a few frames in a row, while the others stay as they were.
    for (int i = 0; i < 12; ++i) {
      const int phase = frame - i * 2;
      hand(i)->Scale =
          Vec3{1, 1, 1} * (phase >= 0 && phase < 6 ? 1 + 0.07f * static_cast<float>(3 - std::abs(phase - 3)) / 3 : 1);
    }
    if (frame == 5) hand(3)->Find("Card")->GetComponent<Image>()->Color = {1, 1, 1, 0.6f};
    if (frame == 8) hand(8)->Find("Card")->GetComponent<Image>()->Color = {0.8f, 0.9f, 0.6f, 1};
    if (frame == 11) page->Find("Frame")->SetSize({520, 640});
    if (frame >= 14) page->Find("Frame")->AnchoredPosition.x -= 45;
    if (frame == 18) page->Find("OverCorner")->EulerAngles.z = 10;
    RunFrames(1);
    const DrawList list = BuildDrawList();
    plain.Draw(list);
    const std::string step = "frame " + std::to_string(frame);
    ASSERT_TRUE(hiding.DrawsAsWhole(whole, list)) << step;
    ASSERT_TRUE(hiding.HasSamePixels(plain)) << step;
    EXPECT_EQ(plain.Painter.HiddenPixels(), 0) << step;
    hidden += hiding.Painter.HiddenPixels();
    filteredHiding += hiding.Painter.FilteredPixels();
    filteredPlain += plain.Painter.FilteredPixels();
    // A frame in which nothing changed, as come between the steps of things that move a few times a second, draws
    // nothing and leaves what moves still moving.
    if (frame % 3 == 0) {
      hiding.Draw(list);
      ASSERT_TRUE(hiding.Painter.Damage().IsEmpty()) << step;
    }
  }
  // A card of 190 by 266 units is some 28,000 pixels here; most of eleven of them, and what lies under the fan, is
  // hidden in each frame.
  EXPECT_GT(hidden / 24, 11 * 14'000);
  // The swelling cards are drawn straight, leaving out what is hidden, rather than shaded whole.
  EXPECT_LT(filteredHiding, filteredPlain * 9 / 10);
}

// A round picture that turns changes only the pixels in its circle, not all that its turned square spans.
TEST_F(DamageReplay, ATurnedRoundPictureDamagesOnlyItsCircle) {
  const Ref<Node> rays = page->Find("Rays");
  rays->EulerAngles.z = 45;
  partial.Draw(BuildDrawList());
  rays->EulerAngles.z = 47.5f;
  partial.Draw(BuildDrawList());
  const std::vector<PixelRect>& rects = partial.Damage().Rects();
  ASSERT_EQ(rects.size(), 1u);
  // 260 units at three quarters of a pixel each, and the filter's reach; turned by 45 degrees its square spans 276.
  EXPECT_NEAR(rects[0].width, 199, 3);
  EXPECT_NEAR(rects[0].height, 199, 3);
}

// Pictures filtered by hand are read from pixels kept in main memory, as SDL's textures cannot be read. SDL's texture
// of such a picture is made when SDL draws it and let go of once a page has rested for a while, glyphs going into the
// atlas meanwhile: drawn again, the page comes out as a whole frame of it that never rested.
TEST_F(DamageReplay, APageThatRestedDrawsAsAWholeFrameThatDidNot) {
  Canvas changes(true);
  Canvas whole(true);
  EXPECT_TRUE(changes.DrawsAsWhole(whole, BuildDrawList()));
  const Ref<Label> label = page->Find("Label")->GetComponent<Label>();
  for (int frame = 1; frame <= 3; ++frame) {
    for (int rest = 0; rest < 100; ++rest) changes.Painter.Rest();
    label->Text = "残り " + std::to_string(frame * 7) + " 秒";
    page->Find("Dial")->EulerAngles.z = static_cast<float>(frame) * 11.3f;
    page->Find("Mover")->AnchoredPosition.x += 31.7f;
    RunFrames(1);
    const DrawList list = BuildDrawList();
    EXPECT_TRUE(changes.DrawsAsWhole(whole, list)) << "by changes, rest " << frame;
    for (int rest = 0; rest < 100; ++rest) changes.Painter.Rest();
    changes.Painter.Invalidate();
    EXPECT_TRUE(changes.DrawsAsWhole(whole, list)) << "whole, rest " << frame;
  }
}

TEST_F(DamageReplay, DrawsNothingForAnUnchangedFrameAndTwoRectanglesForAMovedPicture) {
  partial.Draw(BuildDrawList());
  const int64_t screen = int64_t{partial.Width()} * partial.Height();
  // Neither the box under the background nor the clearing under both is drawn.
  EXPECT_LT(partial.FilledPixels(), screen * 2);

  partial.Draw(BuildDrawList());
  EXPECT_TRUE(partial.Damage().IsEmpty());
  EXPECT_EQ(partial.FilledPixels(), 0);

  // A move of less than half a pixel changes no pixel.
  const Ref<Node> mover = page->Find("Mover");
  mover->AnchoredPosition.x -= 0.2f;
  partial.Draw(BuildDrawList());
  EXPECT_TRUE(partial.Damage().IsEmpty());

  mover->AnchoredPosition.x += 200;
  partial.Draw(BuildDrawList());
  const std::vector<PixelRect>& rects = partial.Damage().Rects();
  ASSERT_EQ(rects.size(), 2u);
  // 57.5 by 41.25 units at three quarters of a pixel each.
  for (const PixelRect& rect : rects) {
    EXPECT_NEAR(rect.width, 43, 1);
    EXPECT_NEAR(rect.height, 31, 1);
  }
  EXPECT_NEAR(std::abs(rects[1].x - rects[0].x), 150, 1);
  EXPECT_EQ(rects[1].y, rects[0].y);
}

}  // namespace
}  // namespace Vantle
