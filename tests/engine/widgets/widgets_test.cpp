/*
 * Checks the widgets' layout, their reaction to input and what they draw. Most tests build a
 * widget from markup through BuildCopy, send pointer or key input, run frames so that layouts and
 * motions catch up, and then read sizes, values or drawn texts. The particle tests instead step
 * the stage at 60 frames a second and compare the draw lists of successive frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/input/hit_test.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/support/frames.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"

namespace Vantle {
namespace {

// Works on a copy, as a list's rows do, so that everything has to survive the copying.
template <class T>
Ref<T> BuildCopy(std::string_view xml) {
  const Ref<Node> original = Layouts::Build(xml);
  const Ref<Node> copy = original->Clone(nullptr);
  // With the original gone, a copy that still pointed into it would fail in the tests. The frame
  // after it lets the copy be laid out.
  original->DestroyNow();
  RunFrames(1);
  // The component is looked up on the root, so the outermost element of the markup must be the
  // widget asked for.
  return copy->GetComponent<T>();
}

TEST(LayoutGroup, SizesItselfAndSharesTheSpareRoom) {
  const Ref<Node> window = BuildCopy<ColumnLayout>(R"(<column width="400" padding="20" gap="10">
    <text name="words" text="あいうえおかきくけこさしすせそ" font="40" lineHeight="1" wrap="true" stretch="x"/>
    <box name="hidden" size="50" active="false"/>
    <row stretch="x" gap="10"><box size="50"/><box name="rest" stretch="x" height="30"/></row>
    <box name="badge" component="Floating" size="10" x="500"/>
  </column>)")
                               ->GetNode();
  // Inside the padding 360 is left, room for nine characters of 40, so the fifteen take two lines,
  // 80 high. The whole is 20 + 80 + 10 + 50 + 20 = 180 high, and the text spans 70 down to -10.
  EXPECT_EQ(window->Find("words")->WorldRect(), (Rect{-180, -10, 360, 80}));
  // The row's spare width is 360 - 50 - 10 = 300. The box is centred in the row's height of 50.
  EXPECT_EQ(window->Find("rest")->WorldRect(), (Rect{-120, -60, 300, 30}));
  // A floating child keeps its own place and adds nothing to the size.
  EXPECT_EQ(window->Find("badge")->WorldPosition().x, 500);

  window->Find("hidden")->SetActive(true);
  RunFrames(1);
  // The box adds its 50 and one more gap of 10 to the 180.
  EXPECT_EQ(window->Height(), 240);
}

// Left alone it places nothing again; each kind of change is followed in the next frame.
TEST(LayoutGroup, PlacesItsChildrenAgainOnlyWhenSomethingChanges) {
  const Ref<ColumnLayout> column = BuildCopy<ColumnLayout>(R"(<column width="400" gap="10">
    <text name="words" text="あいう" font="40" lineHeight="1" wrap="true" stretch="x"/>
    <box name="box" size="50"/>
    <box name="far" size="50"/>
  </column>)");
  const Ref<Node> window = column->GetNode();
  RunFrames(1);
  const uint64_t settled = column->Arrangements();
  const float height = window->Height();
  RunFrames(3);
  EXPECT_EQ(column->Arrangements(), settled);

  window->Find("far")->SetResting(true);  // It keeps its place and size.
  RunFrames(1);
  EXPECT_EQ(column->Arrangements(), settled);
  EXPECT_EQ(window->Height(), height);

  // The changes build on each other, so each height is compared with the one before: from 160 to
  // 200, 240, 280 and back to 160. A change put elsewhere in the list could leave the height as it
  // was.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a longer text", [&] { window->Find("words")->GetComponent<Label>()->Text = "あいうえおかきくけこさしすせそ"; }},
      {"a taller box", [&] { window->Find("box")->SetHeight(90); }},
      {"a wider gap", [&] { column->Spacing.y = 30; }},
      {"a box hidden", [&] { window->Find("box")->SetActive(false); }},
  };
  float before = window->Height();
  for (const auto& [change, make] : changes) {
    make();
    RunFrames(1);
    EXPECT_NE(window->Height(), before) << change;
    before = window->Height();
  }
}

TEST(LayoutGroup, LeavesASlidingCellAloneUntilItsPlaceChanges) {
  const Ref<Node> grid = BuildCopy<GridLayout>(R"(<grid width="330" cell="100 50" gap="10" pivot="top">
    <box repeat="4" name="c$i" stretch="both"/></grid>)")
                             ->GetNode();
  // Three cells and two gaps need 320 of the 330, so the fourth starts a second row: 50 + 10 + 50
  // = 110. Its centre lies 85 below the top, in the first column.
  EXPECT_EQ(grid->Height(), 110);
  const Ref<Node> last = grid->Find("c3");
  EXPECT_EQ(last->LocalPosition(), Vec3(-110, -85));
  // Moving a cell by hand does not count as a change of layout, so a cell can be animated without
  // the grid pulling it back.
  last->SetLocalX(700);
  RunFrames(2);
  EXPECT_EQ(last->LocalPosition().x, 700);
  grid->Find("c0")->Destroy();
  RunFrames(1);
  // With c0 gone, c3 becomes the third cell, at the end of the first row. Its new place overrides
  // the 700.
  EXPECT_EQ(last->LocalPosition(), Vec3(110, -25));
}

TEST(ScrollView, CoastsSpringsBackAndFollowsTheWheel) {
  const auto scroll = BuildCopy<ScrollView>(R"(<scroll size="400"><group height="3000"/></scroll>)");
  Input::PointerDown({0, -150});
  for (const float y : {-110.f, -70.f, -30.f}) {
    Input::PointerMove({0, y});
    // A frame between the moves gives the drag a speed, which carries the content on after the
    // release: the finger itself moves just 120, yet the offset passes 300.
    RunFrames(1);
  }
  Input::PointerUp({0, -30});
  RunSeconds(4);
  EXPECT_GT(scroll->Offset(), 300);

  scroll->ScrollToTop();
  Input::PointerDown({0, 150});
  // Pulls 300 beyond the top. The content follows, but by less than half of that, and then springs
  // back to 0.
  Input::PointerUp({0, -150});
  EXPECT_LT(scroll->Offset(), -20);
  EXPECT_GT(scroll->Offset(), -150);
  RunSeconds(1);
  EXPECT_EQ(scroll->Offset(), 0);

  Input::Wheel({0, 0}, -100);
  RunSeconds(1);
  // The wheel stops at the end of the content: 3000 - 400 = 2600.
  EXPECT_NEAR(scroll->Offset(), 2600, 0.01);
}

TEST(Button, ClicksOnlyWhenPressedAndReleasedOnIt) {
  const auto toggle = BuildCopy<Toggle>(R"(<toggle size="200" on="star" off="star_empty" label="音"/>)");
  Input::Tap({0, 0});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(VisibleTexts().at(0).Text, "音");

  Input::PointerDown({0, 0});
  // The pointer leaves the button, which ends at 100, and comes back before the release. A click
  // here would have switched the toggle off.
  Input::PointerMove({300, 0});
  Input::PointerUp({0, 0});
  toggle->SetDisabled(true);
  Input::Tap({0, 0});
  EXPECT_TRUE(toggle->IsOn());
  RunSeconds(0.2f);
  EXPECT_EQ(toggle->GetNode()->Scale.x, 1);
}

TEST(Slider, FollowsThePointerInWholeSteps) {
  const auto slider =
      BuildCopy<Slider>(R"(<slider size="400 80" max="10" whole="true" track="gauge_frame" bar="gauge_fill_hp"/>)");
  std::vector<float> values;
  slider->OnValueChanged = [&](float value) { values.push_back(value); };
  // The pointer is 315 of 400 along the slider, 7.875 of 10, which rounds to 8.
  Input::PointerDown({115, 0});
  // Beyond the end at 200, so the value stops at 10. The 9 is reported too, as the jump is
  // followed along its way.
  Input::PointerUp({340, 0});
  EXPECT_EQ(values, (std::vector<float>{8, 9, 10}));
}

// Moved a few times a second, an emitter keeps its timing: as many particles in the air on average as every frame.
TEST(ParticleSystem, MovesOnlyAtItsRateWithTheSameParticlesInTheAir) {
  const auto inTheAir = [](const std::string& updates, int& changes) {
    const Ref<Node> emitter =
        Layouts::Build(R"(<particles src="fx_glow" rate="10" life="0.3 0.3" speed="40 40" )" + updates + "/>");
    double total = 0;
    DrawList last;
    changes = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
      Stage::Step(1.0f / 60);
      DrawList list = BuildDrawList();
      total += static_cast<double>(list.size());
      changes += list == last ? 0 : 1;
      last = std::move(list);
    }
    // Must go before the next emitter is built, or its particles would be counted in the next draw
    // lists.
    emitter->DestroyNow();
    return total / (20 * 60);
  };
  int everyFrame = 0;
  int stepped = 0;
  // Ten particles a second, each living 0.3 s, make three in the air on average.
  EXPECT_NEAR(inTheAir("", everyFrame), 3, 0.2);
  EXPECT_NEAR(inTheAir(R"(updates="4")", stepped), 3, 0.2);
  EXPECT_GT(everyFrame, 1000);
  // Four moves a second for 20 s, and one more for the first list, which is compared with an empty
  // one.
  EXPECT_LE(stepped, 20 * 4 + 1);
}

// Two emitters that started apart move in the same frames, those in which the clock passes a twelfth of a second, as
// tracks stepped at that rate do: together they draw no frames of their own.
TEST(ParticleSystem, StepsWithTheClock) {
  const auto emitter = [] {
    return Layouts::Build(R"(<particles src="fx_glow" rate="30" life="0.5 0.5" speed="40 40" updates="12"/>)");
  };
  const Ref<Node> first = emitter();
  // A twelfth of a second is five frames, so a start seven frames later falls between two steps of
  // the clock. Emitters that counted from their own start would move in different frames.
  for (int frame = 0; frame < 7; ++frame) Stage::Step(1.0f / 60);
  const Ref<Node> second = emitter();
  DrawList last = BuildDrawList();
  int changes = 0;
  for (int frame = 0; frame < 2 * 60; ++frame) {
    // The number of twelfths passed so far. The tolerance keeps a time that falls just short of a
    // whole step through rounding from being counted a frame late.
    const double step = std::floor(Time::Now() * 12 + Time::Tolerance);
    Stage::Step(1.0f / 60);
    DrawList list = BuildDrawList();
    const bool stepped = std::floor(Time::Now() * 12 + Time::Tolerance) != step;
    EXPECT_EQ(list != last, stepped) << "frame " << frame;
    changes += list != last ? 1 : 0;
    last = std::move(list);
  }
  EXPECT_NEAR(changes, 24, 1);
  first->DestroyNow();
  second->DestroyNow();
}

TEST(TextField, EditsWithinItsLimit) {
  const auto field = BuildCopy<TextField>(R"(<field size="500 88" limit="5"/>)");
  int changes = 0;
  field->OnValueChanged = [&](const std::string&) { ++changes; };
  Input::TypeText("unfocused");
  Input::Tap({0, 0});
  Input::Compose("にほ");
  RunFrames(1);
  // Composed text is shown but does not belong to the value yet, so no change is reported.
  EXPECT_EQ(VisibleTexts().at(0).Text, "にほ");
  EXPECT_EQ(changes, 0);

  // The line break is dropped. Left and Backspace then remove the second character, and the next
  // text goes in at the caret, before the last one. The emoji is refused, though it would be only
  // the fifth code point.
  Input::TypeText("日本\n語");
  Input::KeyDown(KeyCode::Left);
  Input::KeyDown(KeyCode::Backspace);
  Input::TypeText("曜大\U0001F600");
  EXPECT_EQ(field->Text(), "日曜大語");
  // Setting the text that is already there is no change; the three counted are the two inputs and
  // the deletion.
  field->SetText("日曜大語");
  EXPECT_EQ(changes, 3);
  field->SetText("");
  // There is nothing left to delete, so just the clearing adds to the count.
  Input::KeyDown(KeyCode::Backspace);
  EXPECT_EQ(changes, 4);

  Input::KeyDown(KeyCode::Back);
  RunFrames(1);
  EXPECT_FALSE(field->IsFocused());
  // The focused field uses the key up to give away its focus, so the page does not see it.
  EXPECT_FALSE(Input::WasKeyPressed(KeyCode::Back));
}

TEST(TextField, MasksFiltersAndLocks) {
  const auto field = BuildCopy<TextField>(R"(<field size="500 88" masked="true" accept="alphanumeric"/>)");
  Input::Tap({0, 0});
  Input::TypeText("aあ-9");
  field->ReadOnly = true;
  Input::TypeText("x");
  RunFrames(1);
  EXPECT_EQ(field->Text(), "a9");
  // One mark for each character kept; the text itself stays readable through Text.
  EXPECT_EQ(VisibleTexts().at(0).Text, "●●");
}

}  // namespace
}  // namespace Vantle
