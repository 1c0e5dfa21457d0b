/*
 * Feeds layout text to Layouts and checks the trees that come out: placement, expansion of
 * templates and styles, binding, copying, scenes built ahead of their load, and the wording of
 * faults. Definitions are kept by Layouts under their names, so a later build, even in another
 * test, can use them. The small components here cover kinds of binding, and Probe records the
 * calls that reach it.
 */
#include <gmock/gmock.h>

#include <memory>

#include "base/format.h"
#include "base/sliced_job.h"
#include "engine/layout/layouts.h"
#include "engine/scene/probe.h"

namespace Vantle {

// Nothing in the layouts binds its field, which makes it the case of a component whose need is not
// met.
class NeedyProbe : public Component {
  void Bind(Binder& bind) override { BIND_FIELDS(needed); }
  Ref<Node> needed;
};
VANTLE_COMPONENT(NeedyProbe)

class PeerProbe : public Component {
 public:
  void Bind(Binder& bind) override { BIND_PEERS(probe); }
  Ref<Probe> probe;
};
VANTLE_COMPONENT(PeerProbe)

// Binds a value that lives in an object of its own, not within the component.
class HoldingProbe : public Component {
 public:
  void Bind(Binder& bind) override {
    // The address bound here is on the heap and lies at no fixed distance from the component,
    // unlike that of own. What was learnt from one instance would therefore be wrong for the next.
    bind.Field("held", inner->held);
    BIND_FIELDS(own);
  }
  struct Inner {
    int held = 1;
  };
  // Made with the component, since Bind follows this pointer.
  std::unique_ptr<Inner> inner = std::make_unique<Inner>();
  int own = 2;
};
VANTLE_COMPONENT(HoldingProbe)

namespace {

// A few slices, which stop wherever the clock says.
void GiveSomeSpareTime() {
  SpareTime::Give(std::chrono::steady_clock::now() + std::chrono::microseconds(300), std::chrono::microseconds(20), {});
}

TEST(LayoutTest, PlacesNodesByAnchorStretchAndMargin) {
  // A rectangle is left, bottom, width and height, with y upwards and the 720 by 1280 page centred
  // on zero. For the top-left case the left is -360 + 5 = -355 and the bottom 640 - 5 - 50 = 585.
  // Four margins go left, top, right, bottom: 1 2 3 4 leaves a width of 720 - 1 - 3 = 716 and a
  // height of 1280 - 2 - 4 = 1274.
  const std::vector<std::pair<std::string, Rect>> cases{
      {R"(<group/>)", {-360, -640, 720, 1280}},
      {R"(<group pos="10 20"/>)", {10, 20, 0, 0}},
      {R"(<group size="100 50" anchor="top-left" pos="5 -5"/>)", {-355, 585, 100, 50}},
      {R"(<group size="100 50" anchor="bottom-right" margin="10"/>)", {250, -630, 100, 50}},
      {R"(<group height="112" anchor="top" margin="16 0"/>)", {-344, 528, 688, 112}},
      {R"(<group margin="1 2 3 4" pivot="top-left"/>)", {-359, -636, 716, 1274}}};
  for (const auto& [xml, rect] : cases) EXPECT_EQ(Layouts::Build(xml)->WorldRect(), rect) << xml;
}

TEST(LayoutTest, ExpandsTemplatesStylesRepeatsAndIncludes) {
  // Defined in the reverse of their names' order, so that the check on the first child of parts
  // shows that a folder is included by name and not by time of definition.
  Layouts::Define(R"(<fragment><group name="second"/></fragment>)", "parts/b.xml");
  Layouts::Define(R"(<fragment><group name="first"/></fragment>)", "parts/a.xml");
  Layouts::Define(R"(
    <layout>
      <constants testPitch="95"/>
      <style name="testSmall" size="10" number="1"/>
      <style name="testWide" style="testSmall" width="40" caption="styled"/>
      <template name="TestCard" component="Probe" words="$caption" size="5">
        <param name="caption"/>
        <param name="badge" default=""/>
        <group name="badge" if="$badge"/>
        <group name="body"><slot/></group>
        <group name="foot"><slot name="foot"/></group>
      </template>
    </layout>)");
  const auto root = Layouts::Build(R"(
    <group component="Probe">
      <TestCard repeat="3" name="card$n" bind="items" style="testWide" number="${i * 2}" x="${-(i % 2) * testPitch}"/>
      <TestCard bind="other" caption="a b" badge="yes"><group name="inner" bind="target"/><group slot="foot"/></TestCard>
      <group name="parts"><include folder="parts"/></group>
    </group>)");

  const auto probe = root->GetComponent<Probe>();
  // Stops the test here if the count is wrong, as the next lines index into the list.
  ASSERT_EQ(probe->items.size(), 3u);
  const auto second = probe->items[1];
  EXPECT_EQ(second->GetNode()->Name, "card2");
  // For the second card i is 1, so x is -1 * 95 = -95. The width of 40 comes from testWide and the
  // height of 10 from testSmall beneath it, both in place of the template's own 5. Centred on -95,
  // the card begins at -95 - 20 = -115.
  EXPECT_EQ(second->GetNode()->WorldRect(), (Rect{-115, -5, 40, 10}));
  EXPECT_EQ(second->number, 2);
  EXPECT_THAT(second->words, testing::ElementsAre("styled"));
  EXPECT_FALSE(second->GetNode()->Find("badge"));

  EXPECT_THAT(probe->other->words, testing::ElementsAre("a", "b"));
  EXPECT_TRUE(root->Find("other/badge"));
  EXPECT_EQ(root->Find("other/foot")->ChildCount(), 1);
  EXPECT_EQ(probe->target, root->Find("other/body/inner"));  // Not caught by the card's own component.
  EXPECT_EQ(root->Find("parts")->Child(0)->Name, "first");
}

TEST(LayoutTest, ACopyPointsIntoItselfAndKeepsWhatPointsOutside) {
  // The raw string needs a delimiter of its own, because the text after Count(4) would otherwise
  // end it.
  const auto root = Layouts::Build(R"x(
    <group name="list" component="Probe">
      <group name="item" component="Probe" other="list" fire="Count(4)">
        <group name="label" bind="slots[2] group" alpha="0.5"/>
        <group name="button" component="Probe" fire="Count" target="label"/>
      </group>
      <template name="Row" bind="row" component="Probe" number="3"><group name="icon" bind="target"/></template>
    </group>)x");
  root->Find("item")->GetComponent<Probe>()->number = 11;
  const auto copy = root->Find("item")->Clone(root)->GetComponent<Probe>();
  const auto button = copy->GetNode()->Find("button")->GetComponent<Probe>();
  EXPECT_EQ(copy->number, 11);
  // The list lies outside the copied item, so the copy keeps pointing at the original, while the
  // label and button below are found within the copy.
  EXPECT_EQ(copy->other->GetNode(), root);
  EXPECT_EQ(copy->slots[2], copy->GetNode()->Find("label"));
  EXPECT_EQ(button->target, copy->group->GetNode());
  EXPECT_EQ(copy->group->Alpha, 0.5f);

  const auto row = root->GetComponent<Probe>()->row->Instantiate<Probe>(root);
  EXPECT_EQ(row->target->Path(), "list/Row(Clone)/icon");
  EXPECT_EQ(row->number, 3);

  // Drops what building and copying have noted, leaving only the two calls below.
  Probe::TakeNotes();
  // An action goes to a component further out, not to the one that fires. The button passes its 9
  // on to the copied item; the item's own action has a fixed argument, so the list is told 4 and
  // not 9.
  button->Fire(9);
  copy->Fire(9);
  EXPECT_THAT(Probe::TakeNotes(), testing::ElementsAre("item(Clone) count 9", "list count 4"));
}

// Copies learn once where a class keeps its fields; one whose Bind names another object's member is bound afresh.
TEST(LayoutTest, EveryCopyOfAClassGetsItsOwnFields) {
  const auto root = Layouts::Build(R"(
    <group name="list" component="Probe">
      <template name="Row" bind="row" component="Probe HoldingProbe" held="5" own="6">
        <group name="icon" bind="target"/>
      </template>
    </group>)");
  const auto& row = root->GetComponent<Probe>()->row;
  std::vector<Ref<Node>> copies;
  // Three copies, since a mistake in what the first one teaches would show only in those after it.
  for (int i = 0; i < 3; ++i) copies.push_back(row->Instantiate(root));
  for (const auto& copy : copies) {
    EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->Find("icon"));
    const auto holding = copy->GetComponent<HoldingProbe>();
    EXPECT_EQ(holding->inner->held, 5);
    EXPECT_EQ(holding->own, 6);
  }
  // A change in one copy must not reach its sibling, yet must go along when that copy is itself
  // cloned.
  copies[0]->GetComponent<HoldingProbe>()->inner->held = 8;
  EXPECT_EQ(copies[1]->GetComponent<HoldingProbe>()->inner->held, 5);
  EXPECT_EQ(copies[0]->Clone(root)->GetComponent<HoldingProbe>()->inner->held, 8);
}

// A peer is the first of its class, in the order of the layout, within the smallest subtree that holds one.
TEST(LayoutTest, APeerIsTheNearestComponentOfItsClass) {
  const auto root = Layouts::Build(R"(
    <group>
      <group name="a"><group name="early" component="Probe"/></group>
      <group name="b">
        <group name="seeker" component="PeerProbe"/>
        <group name="deep"><group name="first" component="Probe"/></group>
        <group name="second" component="Probe"/>
        <group name="self" component="PeerProbe Probe"/>
      </group>
      <group name="outside" component="PeerProbe"/>
    </group>)");
  const auto peerOf = [&](std::string_view path) { return root->Find(path)->GetComponent<PeerProbe>()->probe; };
  // The seeker has no Probe below it, so the search widens to b. There the one inside deep comes
  // first in the text, though second is nearer the top. For outside the search widens to the root,
  // where early comes before everything in b.
  EXPECT_EQ(peerOf("b/seeker")->GetNode()->Name, "first");
  EXPECT_EQ(peerOf("b/self")->GetNode()->Name, "self");
  EXPECT_EQ(peerOf("outside")->GetNode()->Name, "early");
}

// Each load of a scene built once takes a copy of it: whole, bound within itself and untouched by what an earlier
// load's tree went through, whether the copy was made on the load or ahead of it, at once or in slices of spare time
// that stop anywhere. A new definition of it is built anew, and drops a copy made ahead.
TEST(LayoutTest, ASceneBuiltOnceGivesEveryLoadATreeOfItsOwn) {
  enum class Ahead { No, AtOnce, InSpareTime };
  for (const Ahead ahead : {Ahead::No, Ahead::AtOnce, Ahead::InSpareTime}) {
    SCOPED_TRACE(static_cast<int>(ahead));
    const auto prepare = [&] {
      if (ahead != Ahead::No) Layouts::PrepareScene("Once", ahead == Ahead::AtOnce);
      // Spare time is given in every mode, so with nothing prepared it must change nothing.
      GiveSomeSpareTime();
    };
    const auto define = [&](int number) {
      Layouts::Define(Format(R"(<scene name="Once" component="Probe" build="once" number="{0}">
                                  <group name="icon" bind="target"/>
                                </scene>)",
                             number));
      prepare();
    };
    const auto build = [&] {
      auto tree = Layouts::BuildScene("Once");
      // Prepared again after each load, so that the next one can also meet a copy made ahead.
      prepare();
      return tree;
    };
    define(3);
    const auto first = build();
    // The first tree is altered in a value and in a name. The second must show neither, and the
    // first must still point at its own renamed node.
    first->GetComponent<Probe>()->number = 9;
    first->Find("icon")->Name = "renamed";
    const auto second = build();
    EXPECT_EQ(second->Name, "Once");
    EXPECT_EQ(second->GetComponent<Probe>()->number, 3);
    EXPECT_EQ(second->GetComponent<Probe>()->target, second->Find("icon"));
    EXPECT_EQ(first->GetComponent<Probe>()->target, first->Find("renamed"));

    define(4);
    EXPECT_EQ(build()->GetComponent<Probe>()->number, 4);
  }

  Layouts::Define(R"(<scene name="Twice" build="twice"/>)", "twice.xml");
  // The wrong value passes Define and is told only when the scene is built.
  EXPECT_THAT([] { Layouts::BuildScene("Twice"); },
              testing::ThrowsMessage<LayoutError>(testing::HasSubstr("build is \"once\" or left out")));
}

// A build in spare time that a new definition overtakes is dropped half done; one that fails leaves the load to
// build the scene again and tell the fault as it would have.
TEST(LayoutTest, ABuildInSpareTimeGivesWayToANewDefinitionAndLeavesFaultsToTheLoad) {
  const auto define = [](int number) {
    Layouts::Define(Format(R"(<scene name="Spare" component="Probe" number="{0}">
                                <group repeat="2000" name="row$i"/>
                              </scene>)",
                           number));
  };
  define(1);
  Layouts::PrepareScene("Spare", false);
  // A hundred microseconds are meant to be too few for 2000 rows, so the job is still wanted
  // afterwards. The check below depends on that: without unfinished work the new definition would
  // have nothing to drop.
  SpareTime::Give(std::chrono::steady_clock::now() + std::chrono::microseconds(100), std::chrono::microseconds(0), {});
  EXPECT_TRUE(SpareTime::IsWanted());
  define(2);
  EXPECT_FALSE(SpareTime::IsWanted());
  const auto tree = Layouts::BuildScene("Spare");
  EXPECT_EQ(tree->GetComponent<Probe>()->number, 2);
  EXPECT_EQ(tree->Children().size(), 2000U);

  Layouts::Define(R"(<scene name="Bad"><group pos="here"/></scene>)", "bad.xml");
  Layouts::PrepareScene("Bad", false);
  // The fault is met here first, but must not escape; only BuildScene below throws it.
  GiveSomeSpareTime();
  EXPECT_THAT([] { Layouts::BuildScene("Bad"); },
              testing::ThrowsMessage<LayoutError>(testing::HasSubstr("bad.xml:1: pos: 'here' is not a number")));
}

TEST(LayoutTest, AFaultNamesItsFileAndLine) {
  Layouts::Define(R"(<layout><template name="TestLoop"><TestLoop/></template>
                     <template name="TestArgument"><param name="title"/></template></layout>)",
                  "kit.xml");
  // The scene around each case carries a Probe, whose fields and actions the cases aim at. With
  // repeat and bind together, the first group takes target and the second finds it taken. The last
  // case asks for 9999 * 9999, nearly a hundred million elements, and must be refused instead of
  // built.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"(<group component="NeedyProbe"/>)", "page.xml:3: NeedyProbe: the field 'needed' is not bound"},
      {R"(<group component="Nobody"/>)", "page.xml:3: unknown component 'Nobody'"},
      {R"(<group style="nothing"/>)", "page.xml:3: unknown style 'nothing'"},
      {R"(<group bind="nothing"/>)", "page.xml:3: bind: no component around has a field 'nothing'"},
      {R"(<group bind="other"/>)", "page.xml:3: bind: 'other' of Probe needs a class"},
      {R"(<group repeat="2" bind="target"/>)", "page.xml:3: bind: 'target' of Probe is already bound"},
      {R"(<group bind="slots[3]"/>)", "page.xml:3: bind:"},
      {R"(<group component="Probe" fire="Nothing"/>)", "page.xml:3: fire: no component around has an action"},
      {R"(<group component="Probe" row="Nothing"/>)", "page.xml:3: row: there is no picture, template or other"},
      {R"(<group colour="red"/>)", "page.xml:3: colour: <group> and its components have no such attribute"},
      {R"(<group x="$nothing"/>)", "page.xml:3: x: unknown name '$nothing'"},
      {R"(<group><clips><clip name="A"><track node="leg" x="1"/></clip></clips></group>)", "page.xml:3: Animator:"},
      {R"(<grup/>)", "page.xml:3: unknown element or template 'grup'"},
      {R"(<group size=1/>)", "page.xml:3: "},
      {R"(<TestArgument/>)", "page.xml:3: the parameter 'title' is missing"},
      {R"(<TestLoop/>)", "kit.xml:1: nested too deeply"},
      {R"(<group repeat="9999"><group repeat="9999"/></group>)", "page.xml:3: the layout has too many elements"}};
  for (const auto& [xml, message] : cases) {
    const auto load = [text = "<scene name='Page' component='Probe'>\n\n" + xml + "\n</scene>"] {
      Layouts::Define(text, "page.xml");
      Layouts::BuildScene("Page");
    };
    EXPECT_THAT(load, testing::ThrowsMessage<LayoutError>(testing::StartsWith(message))) << xml;
  }
}

}  // namespace
}  // namespace Vantle
