#include <gmock/gmock.h>

#include <stdexcept>
#include <string_view>

#include "engine/layout/layouts.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {

// The root of a scene that asks for itself once more as it starts, and counts its late updates.
class Echo : public Component {
 public:
  inline static StaticStore<int> lateUpdates;

 private:
  void OnStart() override { Scenes::Load("Echo"); }
  void OnLateUpdate() override { ++*lateUpdates; }
};

VANTLE_COMPONENT(Probe)
VANTLE_COMPONENT(Echo)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NodeTest, HooksFollowInheritedActivityAndStartRunsOnce) {
  const auto parent = Node::Create("parent");
  parent->SetActive(false);
  const auto probe = Probe::Create("a", parent);
  RunFrames();
  EXPECT_THAT(Probe::TakeNotes(), ElementsAre("a create"));
  EXPECT_EQ(Stage::FindFirst<Probe>(), probe);

  parent->SetActive(true);
  EXPECT_THAT(Probe::TakeNotes(), ElementsAre("a enable"));
  RunFrames();
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(Probe::TakeNotes(), ElementsAre("a start", "a disable", "a enable"));
}

TEST(NodeTest, DestructionWaitsForTheFrameEndAndSparesAChildMovedOut) {
  const auto parent = Node::Create("parent");
  const auto stays = Probe::Create("stays", parent);
  const auto leaves = Probe::Create("leaves", parent);
  RunFrames();
  Probe::TakeNotes();

  parent->Destroy();
  leaves->GetNode()->SetParent(nullptr);
  EXPECT_TRUE(stays);
  RunFrames();
  EXPECT_THAT(Probe::TakeNotes(), ElementsAre("stays disable", "stays destroy"));
  EXPECT_TRUE(leaves);
  EXPECT_THROW(stays->Ping(), InvariantError);
  EXPECT_THROW(Node::Create("orphan", parent), InvariantError);

  leaves->GetNode()->DestroyAfter(0.5f);
  RunFrames(14);
  EXPECT_TRUE(leaves);
  RunFrames();
  EXPECT_FALSE(leaves);
}

TEST(NodeTest, AnUpdateMayThrowOrDestroyItselfWithoutEndingTheFrame) {
  int updates = 0;
  Probe::Create("throws")->WhenUpdated = [] { Fail("broken update"); };
  Probe* selfDestroying = Probe::Create("goes").Get();
  selfDestroying->WhenUpdated = [&] {
    selfDestroying->GetNode()->DestroyNow();
    updates += selfDestroying->number;
  };
  Probe::Create("counts")->WhenUpdated = [&] { ++updates; };
  ExpectLoggedError("broken update");
  RunFrames(2);
  EXPECT_EQ(updates, 7 + 2);
}

// The battle puts right what its own phases cut short; everything else, and everything once it is gone, is the
// listener's.
TEST(NodeTest, AFailureThatAClaimTakesIsNotToldToTheListenerWhileTheClaimsOwnerLives) {
  std::vector<std::string> told;
  SetFailureListener([&](const std::exception& error) { told.emplace_back(error.what()); });
  const auto owner = Probe::Create("owner");
  SetFailureClaim(owner, [](const std::exception& error) { return std::string_view(error.what()) == "claimed"; });
  ExpectLoggedError("claimed");
  ExpectLoggedError("not claimed");
  RunGuarded([] { throw std::runtime_error("claimed"); });
  RunGuarded([] { throw std::runtime_error("not claimed"); });
  owner->GetNode()->Destroy();
  RunFrames();
  RunGuarded([] { throw std::runtime_error("claimed"); });
  EXPECT_THAT(told, ElementsAre("not claimed", "claimed"));
  SetFailureClaim(nullptr, nullptr);
  SetFailureListener(nullptr);
}

TEST(NodeTest, ReparentingKeepsTheWorldPlaceEvenWithAZeroZScale) {
  const auto frame = Layouts::Build(R"(<group pos="100 50" size="200 100" pivot="0 0" scale="2 2 0" rotation="90"/>)");
  const auto node = Layouts::Build(R"(<group pos="10 20" size="30 30"/>)");
  node->SetParent(frame, Keep::World);
  EXPECT_NEAR(node->LocalPosition().x, -15, 1e-3);
  EXPECT_NEAR(node->LocalPosition().y, 45, 1e-3);
  EXPECT_NEAR(node->WorldRect().x, -5, 1e-3);
  EXPECT_NEAR(node->WorldRect().width, 30, 1e-3);
  EXPECT_EQ(node->WorldPosition().z, 0);
  EXPECT_THROW(frame->SetParent(node), InvariantError);
}

TEST(NodeTest, SiblingIndexClampsAndFindPrefersTheNearest) {
  const auto root =
      Layouts::Build(R"(<group><group name="a"><group name="c"/></group><group name="b"/><group name="c"/></group>)");
  EXPECT_EQ(root->Find("c"), root->Child(2));
  EXPECT_EQ(root->Find("a/c")->Parent(), root->Child(0));
  root->Find("a")->SetSiblingIndex(100);
  root->Find("c")->SetSiblingIndex(-1);
  EXPECT_EQ(root->Child(0)->Name + root->Child(1)->Name + root->Child(2)->Name, "cba");
}

TEST(ScenesTest, ASceneStartsOnlyAfterItsLoaderHasSeenTheEnd) {
  Layouts::Define(R"(<scene name="Page" component="Probe"/>)");
  const auto loader = Probe::Create("loader");
  const auto watch = [](Ref<Probe> probe) -> Routine {
    const auto load = Scenes::Load("Page");
    co_await WaitUntil([&] { return load->IsDone; });
    probe->Ping();
  };
  loader->StartRoutine(watch(loader));
  Probe::TakeNotes();
  EXPECT_FALSE(Scenes::RootOf("Page"));
  RunFrames();
  EXPECT_THAT(Probe::TakeNotes(),
              ElementsAre("loader start", "Page create", "Page enable", "loader ping", "Page start"));

  Scenes::Unload("Page");
  RunFrames();
  EXPECT_THAT(Scenes::LoadedNames(), IsEmpty());
  EXPECT_THROW(Scenes::Load("Nowhere"), InvariantError);
}

// A touch between two frames may unload a scene and ask for it again: the new one comes once the old one is gone, so
// that nothing that the new one looks for at its start is found in the old one.
Routine Watch(Ref<Probe> watcher, std::shared_ptr<SceneLoad> load) {
  co_await Scenes::WaitFor(load);
  watcher->Ping();
}

// Asked for by an update, a routine or a late update, a scene is on the stage by the end of that frame, started and
// brought up to date before the frame is drawn, and those that wait for it see it before it starts; a replacing load
// leaves the caller alone until its call has returned.
TEST(ScenesTest, ASceneAskedForWithinAFrameComesInThatFrameButNotInsideTheCall) {
  Layouts::Define(R"(<layout><scene name="Page" component="Probe"/><scene name="Asker" component="Probe"/></layout>)");
  using Hook = Handler<void()> Probe::*;
  const auto routine = [](Ref<Probe> asker) -> Routine {
    co_await NextFrame();
    asker->Ping();
  };
  for (const auto& [hook, mode] :
       {std::pair{&Probe::WhenUpdated, SceneLoadMode::Additive}, std::pair{&Probe::WhenPinged, SceneLoadMode::Additive},
        std::pair{&Probe::WhenLateUpdated, SceneLoadMode::Additive},
        std::pair{&Probe::WhenUpdated, SceneLoadMode::Replace}}) {
    SCOPED_TRACE(testing::Message() << (hook == &Probe::WhenUpdated  ? "update"
                                        : hook == &Probe::WhenPinged ? "routine"
                                                                     : "late update")
                                    << (mode == SceneLoadMode::Replace ? ", replacing" : ""));
    Stage::Clear();
    const Ref<Probe> asker = Scenes::LoadNow("Asker")->GetComponent<Probe>();
    const auto watcher = Probe::Create("watcher", Stage::Host()->GetNode());
    RunFrames();
    bool asked = false;
    bool cameInsideTheCall = false;
    bool callerLived = false;
    (*asker.*static_cast<Hook>(hook)) = [&] {
      if (std::exchange(asked, true)) return;
      const auto load = Scenes::Load("Page", mode);
      cameInsideTheCall = load->IsDone || Scenes::RootOf("Page");
      callerLived = static_cast<bool>(asker);
      watcher->StartRoutine(Watch(watcher, load));
    };
    asker->StartRoutine(routine(asker));
    Probe::TakeNotes();
    RunFrames();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(cameInsideTheCall);
    EXPECT_TRUE(callerLived);
    const auto notes = Probe::TakeNotes();
    EXPECT_THAT(std::vector(notes.end() - 3, notes.end()), ElementsAre("Page enable", "watcher ping", "Page start"));
    EXPECT_EQ(Scenes::LoadedNames().back(), "Page");
    if (mode == SceneLoadMode::Replace) {
      EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Page"));
    }
  }
}

// A scene asked for as another is destroyed, or one that asks for itself as it starts, waits for the next serving, so
// that the frame ends; each came ready to be drawn.
TEST(ScenesTest, ADestructionOrAScenesOwnStartAsksForTheNextServing) {
  Layouts::Define(R"(<layout><scene name="Echo" component="Echo"/><scene name="Page" component="Probe"/></layout>)");
  const auto asker = Probe::Create("asker");
  asker->WhenDestroyed = [] { Scenes::Load("Page"); };
  asker->GetNode()->Destroy();
  RunFrames();
  EXPECT_FALSE(Scenes::RootOf("Page"));
  RunFrames();
  EXPECT_TRUE(Scenes::RootOf("Page"));

  bool asked = false;
  Scenes::RootOf("Page")->GetComponent<Probe>()->WhenUpdated = [&] {
    if (!std::exchange(asked, true)) Scenes::Load("Echo");
  };
  RunFrames();
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Page", "Echo"));
  EXPECT_EQ(*Echo::lateUpdates, 1);
  RunFrames();  // One at the frame's start, and the one that that one asks for as it starts.
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Page", "Echo", "Echo", "Echo"));
  EXPECT_EQ(*Echo::lateUpdates, 1 + 3);
}

TEST(ScenesTest, ASceneAskedForAgainBetweenFramesComesOnceTheOldOneIsGone) {
  Layouts::Define(R"(<scene name="Page" component="Probe"/>)");
  const Ref<Node> old = Scenes::LoadNow("Page");
  RunFrames();
  Probe::TakeNotes();
  Scenes::Unload("Page");
  const auto load = Scenes::Load("Page");
  RunFrames(3);
  EXPECT_TRUE(load->IsDone && !old);
  EXPECT_THAT(Probe::TakeNotes(),
              ElementsAre("Page disable", "Page destroy", "Page create", "Page enable", "Page start"));
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Page"));
}

TEST(ScenesTest, AReplacingLoadCanBeHeldBackAndAFaultyOneReplacesNothing) {
  Layouts::Define(R"(<layout><scene name="Old"/><scene name="New"/><scene name="Bad" pos="here"/></layout>)");
  Scenes::LoadNow("Old");
  const auto host = Stage::Host();
  Scenes::Prepare("Bad", true);  // Leaves the fault for the load to tell.
  const auto held = Scenes::Load("New", SceneLoadMode::Replace);
  held->AllowActivation = false;
  const auto faulty = Scenes::Load("Bad", SceneLoadMode::Replace);
  ExpectLoggedError("'here' is not a number");
  RunFrames(3);
  EXPECT_TRUE(faulty->IsDone && faulty->Failed);
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Old"));

  held->AllowActivation = true;
  RunFrames();
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("New"));
  EXPECT_TRUE(host);
}

}  // namespace
}  // namespace Vantle
