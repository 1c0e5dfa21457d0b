#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/files.h"
#include "engine/draw/offscreen_target.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painter.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

constexpr const char* TwoHalves = R"(<svg width="20" height="10"><g id="figure">
  <rect id="left" width="10" height="10" fill="#f00"/><rect id="right" x="10" width="10" height="10" fill="#00f"/></g></svg>)";

// The strong channels of the colour at each point, such as "r" or "rg"; "-" for a dark one.
std::string ColorsAt(std::initializer_list<Vec2> points, int width = 360, int height = 640) {
  OffscreenTarget target(width, height);
  target.Draw(BuildDrawList());
  std::string names;
  for (const Vec2 point : points) {
    const Color color = target.ColorAt(point);
    const std::string name =
        std::string(color.r > 0.7f ? "r" : "") + (color.g > 0.7f ? "g" : "") + (color.b > 0.7f ? "b" : "");
    names += (names.empty() ? "" : " ") + (name.empty() ? "-" : name);
  }
  return names;
}

Ref<Image> ShowSprite(SpritePtr sprite, Vec2 size, const Ref<Node>& parent = nullptr) {
  Ref<Image> image = Image::Create("Picture", parent, std::move(sprite));
  image->GetNode()->SetSize(size);
  return image;
}

TEST(Sprite, RefusesWhatIsNoPicture) {
  for (const char* bytes : {"", "<html/>", "<svg width='9' height='9'><rect", "<svg/>", "\x89PNG cut short"}) {
    EXPECT_FALSE(Sprite::Decode("bad", bytes)) << bytes;
  }
  EXPECT_FALSE(Sprite::Decode("halves", TwoHalves, "middle"));
}

TEST(Drawing, ShowsPartsOfPicturesAndReadsItsOwnScreenshot) {
  const Ref<Image> image = ShowSprite(Sprite::Decode("halves", TwoHalves, "right"), {400, 200});
  EXPECT_EQ(ColorsAt({{-100, 0}, {100, 0}}), "- b");
  image->Sprite = Sprite::Decode("halves", TwoHalves)->Crop(0, 0, 10, 10);
  EXPECT_EQ(ColorsAt({{-100, 0}, {100, 0}}), "r r");

  const std::string path = TestDirectory() + "/shot.png";
  SaveScreenshot(path);
  // Scaled down, the screenshot keeps the stage's shape and what is where.
  const std::string small = TestDirectory() + "/small.png";
  SaveScreenshot(small, 180);
  const SpritePtr smallShot = Sprite::Decode("small", *Files::Read(small));
  ASSERT_TRUE(smallShot);
  EXPECT_EQ(smallShot->Width(), 180.0f);
  EXPECT_EQ(smallShot->Height(), 320.0f);

  image->Sprite = Sprite::Decode("shot", *Files::Read(path));
  image->GetNode()->SetSize({360, 640});
  EXPECT_EQ(ColorsAt({{90, 0}, {110, 0}}), "r -");
  image->Sprite = smallShot;
  EXPECT_EQ(ColorsAt({{90, 0}, {110, 0}}), "r -");
}

TEST(Drawing, KeepsSlicedBordersAtAnyWindowSize) {
  ShowSprite(Sprite::Decode("frame", R"(<svg width="60" height="60" data-slice="20 20 20 20">
    <rect width="60" height="60" fill="#f00"/><rect x="16" y="16" width="28" height="28" fill="#0f0"/></svg>)"),
             {600, 400});
  EXPECT_EQ(ColorsAt({{290, 0}, {275, 0}, {0, -190}, {0, -175}, {310, 0}}), "r g r g -");
  EXPECT_EQ(ColorsAt({{290, 0}, {275, 0}, {0, -190}, {0, -175}, {310, 0}}, 1200, 900), "r g r g -");
}

TEST(Drawing, FillsFromTheLeftOrClockwise) {
  const Ref<Image> image = ShowSprite(Sprite::Decode("halves", TwoHalves), {400, 400});
  image->FillAmount = 0.6f;
  EXPECT_EQ(ColorsAt({{-100, 0}, {20, 0}, {60, 0}}), "r b -");
  image->Fill = FillMethod::Radial;
  EXPECT_EQ(ColorsAt({{100, 100}, {100, -100}, {-30, -150}, {-150, -30}, {-100, 100}}), "b b r - -");
}

TEST(Drawing, AppliesOrderClipAlphaAndBlend) {
  Layouts::Build(R"(<group>
    <box size="100" color="#f00" order="1"/><box size="200" color="#00f"/>
    <box size="40" x="-80" color="#0f0" blend="add"/>
    <clip size="100" y="300"><box size="300" color="#0f0"/></clip>
    <group alpha="0.2"><box size="100" y="-300"/></group>
  </group>)");
  EXPECT_EQ(ColorsAt({{0, 0}, {80, 0}, {-80, 0}, {0, 300}, {80, 300}, {0, -300}}), "r b gb g - -");
}

TEST(Drawing, TurnsAndOutlinesAModel) {
  const Ref<Node> model = Layouts::Build(R"(<model outline="20" outlineColor="#0f0"/>)");
  ShowSprite(Sprite::Decode("halves", TwoHalves), {200, 100}, model);
  EXPECT_EQ(ColorsAt({{-50, 0}, {110, 0}, {130, 0}}), "r g -");
  model->EulerAngles.y = 245;
  EXPECT_EQ(ColorsAt({{-50, 0}}), "b");
  model->EulerAngles = {0, 0, 90};
  EXPECT_EQ(ColorsAt({{0, -50}, {0, 50}, {60, 50}}), "r b g");
}

// The window draws only when the list differs.
TEST(Drawing, GivesAnEqualListUntilSomethingChanges) {
  const Ref<Node> page = Layouts::Build(R"(<column width="301" gap="7"><text text="静止" stretch="x"/>
    <particles name="Puff" src="fx_glow" burst="3" life="0.2" autoplay="true"/></column>)");
  RunFrames(1);
  EXPECT_EQ(BuildDrawList().size(), 4u);
  RunSeconds(0.5f);
  const DrawList still = BuildDrawList();
  RunFrames(3);
  EXPECT_EQ(still.size(), 1u);
  EXPECT_TRUE(BuildDrawList() == still);
  page->AnchoredPosition.x += 1;
  EXPECT_FALSE(BuildDrawList() == still);
}

// The list of a node's active children is kept between frames, and must follow every change to them.
TEST(Drawing, FollowsChildrenThatAreToggledMovedAddedOrDestroyed) {
  const auto square = [](const char* fill) {
    return Sprite::Decode(
        fill, std::string("<svg width='10' height='10'><rect width='10' height='10' fill='") + fill + "'/></svg>");
  };
  const Ref<Node> parent = Node::Create("Parent");
  const Ref<Node> hidden = Node::Create("Hidden");
  hidden->SetActive(false);
  const Ref<Node> red = ShowSprite(square("#f00"), {100, 100}, parent)->GetNode();
  const Ref<Node> blue = ShowSprite(square("#00f"), {100, 100}, parent)->GetNode();
  EXPECT_EQ(ColorsAt({{0, 0}}), "b");
  blue->SetActive(false);
  EXPECT_EQ(ColorsAt({{0, 0}}), "r");
  blue->SetActive(true);
  EXPECT_EQ(ColorsAt({{0, 0}}), "b");
  blue->SetSiblingIndex(0);
  EXPECT_EQ(ColorsAt({{0, 0}}), "r");
  red->SetParent(hidden);
  EXPECT_EQ(ColorsAt({{0, 0}}), "b");
  blue->DestroyNow();
  EXPECT_EQ(ColorsAt({{0, 0}}), "-");
  red->SetParent(parent);
  EXPECT_EQ(ColorsAt({{0, 0}}), "r");
  ShowSprite(square("#00f"), {100, 100}, parent);
  EXPECT_EQ(ColorsAt({{0, 0}}), "b");
}

// Sixteen equal rays look the same every 22.5 degrees, and are drawn at their own turn reduced to that, so that their
// placement comes back once a period; their parent's turn is not theirs to reduce.
TEST(Drawing, DrawsAPictureThatLooksAlikeAtItsTurnWithinOnePeriod) {
  const auto build = [](const std::string& attributes, const std::string& alike = "16") {
    return Layouts::Build(R"(<group rotation="30" scale="1.5" pos="40 -20"><image name="Rays" src="fx_rays" )" +
                          attributes + R"( pos="60 10" turnsAlike=")" + alike + R"("/></group>)");
  };
  const auto placedAt = [](const Ref<Node>& node, float degrees) {
    node->EulerAngles.z = degrees;
    const DrawList list = BuildDrawList();
    EXPECT_EQ(list.size(), 1u);
    return list.empty() ? Affine{} : list[0].Transform;
  };
  const auto degreesOf = [](const Affine& placement) {
    return std::atan2(placement.xAxis.y, placement.xAxis.x) * 180 / std::numbers::pi_v<float>;
  };
  const Ref<Node> page = build(R"(size="200")");
  const Ref<Node> rays = page->Find("Rays");
  // An angle, and the one in [0, 22.5) that it comes back to; a stepped clock may give either a little off.
  const std::vector<std::pair<float, float>> cases{{25, 2.5f},
                                                   {-2.5f, 20},
                                                   {382.5f, 0},
                                                   {-22.5f, 0},
                                                   {-1057.5f, 0},
                                                   {std::nextafter(-20.0f, 0.0f), 2.5f},
                                                   {std::nextafter(47.5f, 48.0f), std::nextafter(2.5f, 0.0f)}};
  for (const auto& [angle, reduced] : cases) {
    EXPECT_EQ(placedAt(rays, angle), placedAt(rays, reduced)) << angle;
  }
  EXPECT_NEAR(degreesOf(placedAt(rays, 25)), 32.5f, 0.01f);
  EXPECT_EQ(placedAt(rays, 25).origin, placedAt(rays, 0).origin);
  page->DestroyNow();

  // Where turning by a period would show another picture, the angle is left alone.
  for (const char* attributes : {R"(size="200" scale="1 2")", R"(size="200" pivot="0.5 0")", R"(size="200 100")",
                                 R"(size="200" fill="0.5")", R"(size="200" crop="0 0 256 128")"}) {
    const Ref<Node> other = build(attributes);
    EXPECT_NEAR(degreesOf(placedAt(other->Find("Rays"), 25)), 55, 0.01f) << attributes;
    other->DestroyNow();
  }
  // A period that a float cannot hold, as a seventh of a turn, is not stepped off many times over: forty thousand turns
  // on, or back, the picture is placed as at the same angle within one turn.
  const Ref<Node> sevenfold = build(R"(size="200")", "7");
  const Ref<Node> seven = sevenfold->Find("Rays");
  for (const auto& [angle, within] : std::vector<std::pair<float, float>>{{14'400'010, 10}, {-14'399'990, 10}}) {
    EXPECT_EQ(placedAt(seven, angle), placedAt(seven, within)) << angle;
  }
  sevenfold->DestroyNow();
  for (const char* alike : {"0", "-16", "2.5", "rays"}) {
    EXPECT_THROW(build(R"(size="200")", alike), LayoutError) << alike;
  }
}

}  // namespace
}  // namespace Vantle
