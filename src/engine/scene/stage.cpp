#include "engine/scene/stage.h"

#include "base/log.h"
#include "base/static_store.h"
#include "base/store_changes.h"
#include "engine/animation/animator.h"
#include "engine/http/http.h"
#include "engine/routine/routine_run.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_state.h"

namespace Vantle {
namespace {

struct StageState {
  std::unique_ptr<Node> root = Lifecycle::NewStageRoot("Stage");
  std::unique_ptr<Node> backstage = Lifecycle::NewStageRoot("Backstage");
  Ref<Component> host;
  bool quitting = false;
};

StaticStore<StageState> stageState;
StaticStore<std::function<void(const std::exception&)>> failureListener;

struct Claim {
  Ref<Component> owner;
  FailureClaim claim;
};
StaticStore<Claim> failureClaim;

bool IsClaimed(const std::exception& error) {
  const Claim current = *failureClaim;  // The claim may replace itself.
  return current.owner && current.claim && current.claim(error);
}

// A failure inside the claim or the listener is not told again.
void TellFailure(const std::exception& error) {
  static thread_local bool isTelling = false;
  if (isTelling) return;
  isTelling = true;
  try {
    if (!IsClaimed(error) && *failureListener) (*failureListener)(error);
  } catch (const std::exception& inner) {
    Log::Error("Exception while telling a failure: {0}", inner.what());
  }
  isTelling = false;
}

}  // namespace

// Everything that a frame runs is a page, a popup, a show or a routine of one, which read the stores: only what opens a
// writer's scope inside it (a take-in, a battle phase, a set-up) changes them.
void Stage::Step(float realSeconds) {
  const StoreChanges::Closed closed;
  Time::Advance(realSeconds);
  Http::Poll();
  Lifecycle::RunStarts();
  Scenes::FinishLoads(false);
  Lifecycle::RunUpdates();
  RoutineRun::ResumeAll();
  TweenState::AdvanceAll();
  Animator::AdvanceAll();
  Lifecycle::RunStarts();
  Lifecycle::RunLateUpdates();
  // What was asked for in this frame comes in it, and is ready before it is drawn.
  if (Scenes::FinishLoads(true)) {
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();
  }
  Lifecycle::FinishFrame();
}

void Stage::Clear() {
  Root().DestroyChildren();
  stageState->backstage->DestroyChildren();
  Lifecycle::FinishFrame();
}

Node& Stage::Root() { return *stageState->root; }

Ref<Component> Stage::Host() {
  if (!stageState->host) {
    stageState->host = Node::Create("Host", stageState->backstage.get())->AddComponent<Component>();
  }
  return stageState->host;
}

void Stage::SetApplicationPaused(bool paused) { Lifecycle::NotifyPause(paused); }
void Stage::Quit() { stageState->quitting = true; }
bool Stage::IsQuitting() { return stageState->quitting; }

namespace {

bool RunCatching(const std::function<void()>& callback, bool tells) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Error("Exception: {0}", error.what());
    if (tells) TellFailure(error);
    return false;
  }
}

}  // namespace

bool RunGuarded(const std::function<void()>& callback) { return RunCatching(callback, true); }
bool RunLogged(const std::function<void()>& callback) { return RunCatching(callback, false); }

void SetFailureListener(std::function<void(const std::exception&)> listener) { *failureListener = std::move(listener); }

void SetFailureClaim(Ref<Component> owner, FailureClaim claim) {
  *failureClaim = {.owner = std::move(owner), .claim = std::move(claim)};
}

}  // namespace Vantle
