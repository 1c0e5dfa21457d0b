/*
 * Checks which node a touch, a drag, the wheel-free scroll gesture or the back key reaches.
 * Layouts are built from markup with PointerProbe components that append each event they hear to
 * one shared text, and the tests send input and compare that text, or ask HitTest directly.
 * Reading the text through Heard also empties it, so each comparison covers the events since the
 * last one.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "base/static_store.h"
#include "engine/input/hit_test.h"
#include "engine/layout/binder.h"
#include "engine/layout/layouts.h"
#include "engine/scene/canvas_group.h"
#include "engine/support/frames.h"
#include "engine/widgets/image.h"

namespace Vantle {

// One text for all probes, so that it also keeps the order of events between different nodes.
StaticStore<std::string> heardEvents;

// Writes down what it hears, and takes touches only within its radius.
class PointerProbe : public Component, public PointerHandler, public HitFilter {
 public:
  void Bind(Binder& bind) override { BIND_OPTIONAL(reach, back); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  // Measured from the node's position in the world, and a point exactly at the reach is refused.
  // The default of 1000 is larger than the images here, so it matters only where a layout sets its
  // own reach.
  bool AcceptsPoint(Vec2 point) const override { return (point - GetNode()->WorldPosition().XY()).Length() < reach; }
  bool AnswersBackKey() const override { return back; }

 private:
  void Note(const char* event) const { *heardEvents += GetNode()->Name + "." + event + " "; }

  float reach = 1000;
  bool back = false;
};

VANTLE_COMPONENT(PointerProbe)

namespace {

std::string Heard() { return std::exchange(*heardEvents, {}); }

TEST(Input, BubblesFromTheTopmostTargetToTheNearestHandler) {
  // The card is a plain group with two boxes. The upper box takes no touches, so a tap in the
  // middle falls through to the invisible touch box, which has no handler and passes the events up
  // to the card.
  Layouts::Build(R"(<group>
    <image name="back" component="PointerProbe" size="400"/>
    <group name="card" component="PointerProbe" size="200"><box size="100" touch="true" alpha="0"/><box size="200"/></group>
    <image name="disc" component="PointerProbe" size="100" x="150" reach="30"/>
  </group>)");
  Input::Tap({0, 0});
  EXPECT_EQ(Heard(), "card.enter card.down card.up card.click card.exit ");
  // The touch box ends at 50, and neither the card nor its larger box is a target itself, so the
  // image behind is pressed.
  EXPECT_EQ(HitTest({80, 0}).Pressed->Name, "back");
  EXPECT_EQ(HitTest({170, 0}).Pressed->Name, "disc");
  // Inside the disc's square, which spans 100 to 200, but 40 from its centre and so beyond its
  // reach of 30.
  EXPECT_EQ(HitTest({190, 0}).Pressed->Name, "back");
  // The back image, the touch box and the disc.
  EXPECT_EQ(TouchTargets().size(), 3u);
}

TEST(Input, AFastDragSkipsNoCellAndEndsAtThePressedOne) {
  const Ref<Node> row = Layouts::Build(R"(<group>
    <image repeat="4" name="c$i" component="PointerProbe" size="90" x="${i * 95 - 200}" reach="48"/></group>)");
  Input::PointerDown({-200, 0});
  // The pressed cell stops being a target in mid-press, yet it must still hear the release.
  row->Find("c0")->GetComponent<Image>()->RaycastTarget = false;
  // A single jump of 285 must enter and leave each cell on the way. There is no click, as the
  // finger comes up over c3 and not over c0.
  Input::PointerUp({85, 0});
  EXPECT_EQ(Heard(), "c0.enter c0.down c0.exit c1.enter c1.exit c2.enter c2.exit c3.enter c0.up c3.exit ");
}

TEST(Input, GroupsSwitchesAndClipsKeepTouchesOut) {
  const Ref<Node> page = Layouts::Build(R"(<group><image name="back" component="PointerProbe" size="400"/>
    <clip name="layer" component="CanvasGroup InputSwitch" size="100"><image name="front" component="PointerProbe" size="300"/></clip>
  </group>)")
                             ->Find("layer");
  EXPECT_EQ(HitTest({0, 0}).Pressed->Name, "front");
  // The front image reaches to 150, but the clip around it ends at 50.
  EXPECT_EQ(HitTest({100, 0}).Pressed->Name, "back");

  page->GetComponent<CanvasGroup>()->Interactable = false;
  // A group that is not interactable still blocks: nothing is pressed, not even the image behind
  // it.
  EXPECT_FALSE(HitTest({0, 0}).Pressed);
  page->GetComponent<InputSwitch>()->SetEnabled(false);
  // A disabled switch takes the whole layer out of the hit test, so touches pass through to what
  // lies behind.
  EXPECT_EQ(HitTest({0, 0}).Pressed->Name, "back");
  page->GetComponent<InputSwitch>()->SetEnabled(true);
  // Interactable is still false here; without blocking, the group lets the touch through all the
  // same.
  page->GetComponent<CanvasGroup>()->BlocksRaycasts = false;
  EXPECT_EQ(HitTest({0, 0}).Pressed->Name, "back");
}

TEST(Input, ARowsDragGoesToItsScrollAndIsNoClick) {
  const Ref<Node> list = Layouts::Build(R"(<scroll size="400"><column>
    <image name="row" component="PointerProbe" size="400 900"/></column></scroll>)");
  RunFrames(1);
  Input::PointerDown({0, 0});
  // The release point lies 100 away from the press, still within the row. The scroll takes the
  // drag over, so the row is left before it hears the release, and gets no click.
  Input::PointerUp({0, 100});
  EXPECT_EQ(Heard(), "row.enter row.down row.exit row.up ");
  EXPECT_NEAR(list->Child(0)->AnchoredPosition.y, 100, 0.01);
}

// The back key taps the frontmost back button that a touch could reach: never one under a scrim, and none while a
// finger is down, when it waits for the finger to come up. Only a key that no button took reaches the page.
TEST(Input, TheBackKeyTapsTheFrontmostReachableBackButton) {
  const Ref<Node> page = Layouts::Build(R"(<group>
    <image name="pageBack" component="PointerProbe" back="true" size="100" x="-300"/>
    <image name="pageOther" component="PointerProbe" size="100" x="300"/>
    <group name="popup">
      <box size="2000" touch="true"/>
      <image name="popupYes" component="PointerProbe" size="100" x="100"/>
      <image name="popupNo" component="PointerProbe" back="true" size="100" x="-100"/>
    </group>
  </group>)");
  // Returns true when the key got through to the page. False means that a button took it or that
  // it is still waiting for a finger.
  const auto press = [] {
    Input::KeyDown(KeyCode::Back);
    RunFrames(1);
    return Input::WasKeyPressed(KeyCode::Back);
  };
  // The scrim box covers the page's own back button, so the popup's button answers.
  EXPECT_FALSE(press());
  EXPECT_EQ(Heard(), "popupNo.enter popupNo.down popupNo.up popupNo.click popupNo.exit ");

  // A popup without a back button keeps the key from the page under it, which may then answer it itself.
  page->Find("popupNo")->SetActive(false);
  EXPECT_TRUE(press());
  EXPECT_EQ(Heard(), "");

  // While a finger is down the key waits, and is answered once the finger has come up where it was.
  page->Find("popup")->SetActive(false);
  Input::PointerDown({300, 0});
  EXPECT_FALSE(press());
  EXPECT_EQ(Heard(), "pageOther.enter pageOther.down ");
  // The waiting key is answered within this call, after the finger's own click is over and without
  // another frame.
  Input::PointerUp({300, 0});
  EXPECT_EQ(Heard(),
            "pageOther.up pageOther.click pageOther.exit pageBack.enter pageBack.down pageBack.up "
            "pageBack.click pageBack.exit ");
  EXPECT_FALSE(press());
  EXPECT_EQ(Heard(), "pageBack.enter pageBack.down pageBack.up pageBack.click pageBack.exit ");
}

TEST(Input, AKeyCountsForOneFrame) {
  Input::KeyDown(KeyCode::Back);
  RunFrames(1);
  EXPECT_TRUE(Input::WasKeyPressed(KeyCode::Back));
  RunFrames(1);
  EXPECT_FALSE(Input::WasKeyPressed(KeyCode::Back));
}

}  // namespace
}  // namespace Vantle
