/*
 * Exercises small widgets one at a time. Each is built from a short layout by BuildWidget, driven
 * through its setters or through simulated taps, keys and time, and judged by its callbacks and by
 * the state of its nodes. Timed effects are given longer than they last, so that the checks see
 * the end state.
 */
#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "ui/widgets/custom_text.h"
#include "ui/widgets/horizon_gauge.h"
#include "ui/widgets/input_fields.h"
#include "ui/widgets/member_label.h"
#include "ui/widgets/numeric_text.h"
#include "ui/widgets/positioner.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/toggle_button.h"
#include "ui/widgets/whiteout.h"

namespace Vantle {
namespace {

// Builds the layout, lets frames run, and takes the component from the layout's root node, so T
// must sit on the root and not on a child.
template <class T>
Ref<T> BuildWidget(std::string_view xml) {
  const Ref<Node> node = Layouts::Build(xml);
  RunFrames();
  return node->GetComponent<T>();
}

// Sends the tap through the input system at the node's centre instead of calling a handler, so the
// widget's own hit handling is tested too.
void TapNode(const Ref<Node>& node) { Input::Tap(node->WorldRect().Center()); }

TEST(RadioButtonGroup, ReportsOnlyAChangeMadeByThePlayer) {
  const auto tabs = BuildWidget<RadioButtonGroup>(R"(<Tabs labels="一 二 三"/>)");
  std::vector<int> chosen;
  tabs->OnSelect = [&](int index) { chosen.push_back(index); };
  tabs->Initialize();
  tabs->Select(1);
  for (const char* name : {"Tab1", "Tab2", "Tab2"}) TapNode(tabs->GetNode()->Find(name));
  // Select(1) came from code, the tap on Tab1 changed nothing, and the second tap on Tab2 repeated
  // the first. That leaves one report, for 2.
  EXPECT_EQ(chosen, std::vector{2});
  EXPECT_FALSE(tabs->Buttons()[1]->IsCheck());
  EXPECT_EQ(tabs->Buttons()[2]->GetImage()->Sprite->Name(), "art/button_tab_on");

  tabs->Select(3);
  EXPECT_EQ(tabs->SelectIndex(), 3);
  EXPECT_FALSE(tabs->Buttons()[2]->IsCheck());
}

TEST(DecisionGoldButton, ClicksOnceAndOnlyWithAPrice) {
  const auto button = BuildWidget<DecisionGoldButton>("<GoldButton/>");
  int clicks = 0;
  button->AddClickListener([&] { ++clicks; });
  for (const int price : {0, 1500}) {
    button->SetPrice(price);
    TapNode(button->GetNode());
  }
  // The tap at price 0 is ignored and the one at 1500 counts.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->GetNode()->Find("price")->GetComponent<Label>()->Text, "1500");
}

TEST(HorizonGauge, AnimatesEachNewValueOnce) {
  const auto gauge = BuildWidget<HorizonGauge>(R"(<Gauge width="210"/>)");
  const Ref<Node> mask = gauge->GetNode()->Find("mask");
  int completions = 0;
  gauge->OnCompleteHandler = [&] { ++completions; };
  gauge->SetValue(0.25f, true, false, 1);
  // Repeating the value must not start a second animation, which would report completion twice.
  gauge->SetValue(0.25f, true, false, 1);
  RunSeconds(1.2f);
  EXPECT_EQ(completions, 1);
  // The mask is shifted left by the unfilled share. The value fits a travel of 200: (0.25 - 1) *
  // 200 = -150.
  EXPECT_EQ(mask->AnchoredPosition.x, -150);

  // A value set at once is not overwritten by the animation before it.
  gauge->SetValue(0.5f, true, false, 1);
  // A value above 1 counts as full, and the mask stops at 0. Had the earlier animation gone on, it
  // would have ended at -100.
  gauge->SetValue(1.3f);
  RunSeconds(1.2f);
  EXPECT_TRUE(gauge->IsMax());
  EXPECT_EQ(mask->AnchoredPosition.x, 0);
}

TEST(CustomText, CountsUpToTheExactNumber) {
  const auto text = BuildWidget<CustomText>(R"(<text component="CustomText"/>)");
  std::string atCompletion;
  text->OnCompleteHandler = [&] { atCompletion = text->Target()->Text; };
  // A float can't hold this number: the nearest one is 123456792. Counting in floats to the very
  // end would therefore show a wrong last value.
  text->SetValueCountUp(5, 123456789);
  EXPECT_EQ(text->Target()->Text, "5");
  RunSeconds(1.2f);
  EXPECT_EQ(atCompletion, "123456789");
}

TEST(NumericText, CentresItsDigits) {
  const auto text = BuildWidget<NumericText>(R"(<group component="NumericText" style="digits" pitch="20">
    <image repeat="3" bind="numbers" size="24 32"/></group>)");
  // Four digits for three images, followed by a shorter number, which must leave nothing of the
  // first behind.
  text->SetNumber(1234);
  text->SetNumber(70);
  const auto digits = text->GetNode()->GetComponentsInChildren<Image>();
  EXPECT_EQ(digits[0]->Sprite->Name(), "art/digit_7");
  // Two digits at a pitch of 20 stand at -10 and 10 around the centre; the third image loses its
  // sprite.
  EXPECT_EQ(digits[0]->GetNode()->LocalPosition().x, -10);
  EXPECT_FALSE(digits[2]->Sprite);
}

TEST(SpriteListIcons, FindAPictureForEveryKey) {
  const auto suit = BuildWidget<AttributeIcon>("<Suit/>");
  const auto large = BuildWidget<AttributeIconLarge>("<SuitLarge/>");
  const auto block = BuildWidget<BlockAttributeIcon>("<SuitBlock/>");
  const auto job = BuildWidget<CharacteristicIcon>("<Job/>");
  const auto stars = BuildWidget<RarityIcon>("<Stars/>");
  for (int key = 1; key <= 4; ++key) {
    suit->SetImage(static_cast<Attribute>(key));
    large->SetImage(static_cast<Attribute>(key));
    block->SetImage(static_cast<Attribute>(key));
    job->SetImage(key);
    // The keys 1 to 4 become the rarities 4 to 7.
    stars->SetImage(static_cast<Rarity>(key + 3));
    // This searches the whole stage, so a missing picture in any of the five icons fails, under
    // its node's name.
    for (const auto& image : Stage::Root().GetComponentsInChildren<Image>())
      EXPECT_TRUE(image->Sprite) << image->GetNode()->Name;
  }
  suit->SetImage(Attribute::Undefine);
  EXPECT_FALSE(suit->IsActive());
}

TEST(MemberLabel, BadgesTakeTurnsWhileTheCardIsShown) {
  const auto label = BuildWidget<MemberLabel>("<MemberLabels/>");
  // Joins the names of all active badges, so a match with a single name also proves that no other
  // badge is showing.
  const auto shown = [&] {
    std::string names;
    for (const auto& badge : label->GetNode()->Children()) names += badge->IsActive() ? badge->Name : "";
    return names;
  };
  label->SetLabels(true, false, true);
  EXPECT_EQ(shown(), "labelTeam");
  RunSeconds(1.3f);
  EXPECT_EQ(shown(), "labelNew");
  label->SetActive(false);
  RunSeconds(1);
  // No turn is taken while the label is hidden. Once it is shown again the turn passes back to
  // labelTeam, skipping the badge whose flag is false.
  EXPECT_EQ(shown(), "labelNew");
  label->SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(shown(), "labelTeam");
}

TEST(InputFields, CheckTheLengthAndPassTheFocusOn) {
  const auto check = BuildWidget<CustomInputFIeldBase>(R"(<column component="CustomInputFIeldBase InputFieldGroup">
    <field name="first" bind="InputField inputFiels" style="field" limit="10"/>
    <field bind="inputFiels" style="field" interactable="false"/>
    <field name="last" bind="inputFiels" style="field"/><text bind="State"/></column>)");
  check->Initialize();
  check->InputField->Select();
  Input::TypeText("abcde");
  EXPECT_EQ(check->State->Text, "※半角英数6〜10文字で入力して下さい");
  Input::TypeText("f");
  EXPECT_EQ(check->State->Text, "※OK!");
  // Tab passes over the middle field, which isn't interactable, and wraps from the last field to
  // the first.
  for (const char* next : {"last", "first"}) {
    Input::KeyDown(KeyCode::Tab);
    RunFrames();
    EXPECT_EQ(Input::Focus()->GetNode()->Name, next);
  }
}

TEST(Positioner, PutsThePictureAgainstTheScreensEdges) {
  const auto positioner = BuildWidget<Positioner>(
      R"(<image component="Positioner" bind="image" src="icon_gold" size="10" vertical="top" horizontal="left" MARGIN_TOP="8"/>)");
  // The origin is the screen's centre and y points up. With the top edge at 640, the margin of 8
  // and the height of 64 give y = 568.
  EXPECT_EQ(positioner->GetNode()->WorldRect(), (Rect{-360, 568, 64, 64}));
}

TEST(WhiteoutCurtain, ReportsEachFade) {
  const auto curtain = BuildWidget<WhiteoutCurtain>("<Whiteout/>");
  int completions = 0;
  curtain->OnCompleteHandler = [&] { ++completions; };
  curtain->FadeIn();
  // The first FadeIn reports at once, without any time passing. The later FadeOut and FadeIn run
  // over time and add one report each.
  EXPECT_EQ(completions, 1);
  curtain->FadeOut();
  RunSeconds(1);
  curtain->FadeIn();
  RunSeconds(0.6f);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(curtain->GetNode()->Child(0)->IsActive());
}

}  // namespace
}  // namespace Vantle
