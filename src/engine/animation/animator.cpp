/*
 * Moves clips forward in time and writes their poses to the nodes. Every start of a state goes
 * through Enter, which resets the timing, shows the first pose and puts the animator on the shared
 * ticking list if it is active. AdvanceAll then steps the listed animators: each adds the elapsed
 * time, shows the pose, raises the events it has passed and wraps or ends the clip. Enter and Stop
 * raise enterCount, by which a step under way notices that a handler has changed the state.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/static_store.h"
#include "engine/animation/pose.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

// Only the animators that are moving: one that has come to rest costs nothing.
StaticStore<std::vector<Ref<Animator>>> tickingAnimators;

// An event that nobody listens to is no fault: a model plays the same clips in a battle and on a detail page.
void Raise(const ClipEvent& event, Ref<Node> node) {
  for (; node; node = node->Parent()) {
    // Gathered before the first call, because a handler may change the node's components or
    // destroy the node.
    std::vector<BoundCall> calls;
    for (const auto& component : node->Components()) {
      const Binder binder(*component, Binder::Collects::Actions, event.Action);
      if (const BoundAction* action = binder.FindAction(event.Action)) calls.push_back(action->Call);
    }
    for (const BoundCall& call : calls) {
      if (node) RunGuarded([&] { call(event.Argument); });
    }
    // The nearest node with a handler ends the climb. This also keeps the loop from asking a node
    // that its handler destroyed for its parent.
    if (!calls.empty()) return;
  }
}

}  // namespace

VANTLE_COMPONENT(Animator)

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
  BIND_FIELDS(clips);
  bind.Field("state", defaultState);
  bind.Field("speed", Speed);
  bind.Field("realTime", UsesRealTime);
}

void Animator::OnBuilt() {
  if (!clips) return;
  Require(defaultState.empty() || HasState(defaultState), "unknown state '" + defaultState + "'");
  const Pose check(*clips, *GetNode());
}

void Animator::OnCreate() {
  if (clips) BoundPose();
}

// Needs a clip set: callers check `clips` first or hold a clip that came from it.
Pose& Animator::BoundPose() {
  if (!pose) pose = std::make_unique<Pose>(*clips, *GetNode());
  return *pose;
}

void Animator::OnEnable() {
  // The flag starts out true, so the first enabling enters the default state. Enter clears it, so
  // a state played while the node was inactive survives.
  if (std::exchange(restartOnEnable, false)) EnterDefaultState();
  Resume();
}

void Animator::OnDisable() {
  // Disabling just the component does not set the flag, so the state goes on later from where it
  // was.
  if (!GetNode()->IsActiveInHierarchy()) restartOnEnable = true;
}

void Animator::EnterDefaultState() {
  if (!clips) return;
  if (const auto* clip = clips->Find(defaultState.empty() ? clips->DefaultState : defaultState)) Enter(*clip, 0, 0);
}

const AnimationClip* Animator::RequireClip(std::string_view state) const {
  const AnimationClip* clip = clips ? clips->Find(state) : nullptr;
  if (!clip) Log::Error("The animator of {0} has no state \"{1}\"", GetNode()->Path(), state);
  return clip;
}

void Animator::Play(std::string_view state) {
  // A finished state has `playing` false but not `stopped`, so it is left alone; after Stop the
  // same state starts again.
  if (!IsInState(state) || stopped || restartOnEnable) Restart(state);
}

void Animator::Restart(std::string_view state, float normalizedTime) {
  if (const auto* clip = RequireClip(state)) Enter(*clip, clip->Length * normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float fraction) {
  // Length() is still that of the state being left, as Enter has not run yet: 1.5 seconds and a
  // fraction of 0.2 blend for 0.3 seconds.
  if (const auto* clip = RequireClip(state)) Enter(*clip, 0, Length() * fraction);
}

void Animator::Stop() {
  ++enterCount;
  playing = false;
  stopped = true;
}

void Animator::Rebind() {
  Stop();
  current = nullptr;
  if (pose) {
    const AnimationClip rest;
    pose->Begin(rest);
    pose->Show(rest, 0, 1);
  }
  EnterDefaultState();
}

void Animator::Enter(const AnimationClip& clip, double startTime, float blendSeconds) {
  BoundPose().Begin(clip);
  current = &clip;
  time = startTime;
  const double clock = (UsesRealTime ? Time::RealNow() : Time::Now()) * Speed - startTime;
  stepPhase = static_cast<float>(clock - std::floor(clock));
  cycleStart = 0;
  // Skips the events before the start, while one exactly at the start still fires. Using the count
  // as an index relies on the events being in time order.
  nextEvent = static_cast<size_t>(std::count_if(clip.Events.begin(), clip.Events.end(),
                                                [&](const ClipEvent& event) { return event.Time < startTime; }));
  blendLength = blendSeconds;
  enteredFrame = Time::Frame();
  ++enterCount;
  playing = true;
  stopped = restartOnEnable = false;
  Resume();
  ApplyNow();
}

void Animator::Resume() {
  // The exchange comes last, so `ticking` is set only when the animator really joins the list, and
  // it joins only once.
  if (playing && IsActiveAndEnabled() && !std::exchange(ticking, true)) tickingAnimators->emplace_back(this);
}

void Animator::ApplyNow() {
  if (!current) return;
  const double length = current->Length;
  const double clipTime = current->Loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
  // A loop's earlier rounds count, so that its steps keep to the clock whatever its length; a clip that is over shows
  // its end as it always did.
  const bool isOver = !current->Loop && time >= length;
  // With a loop of 1.5 seconds, a stepPhase of 0.3 and a time of 1.9, clipTime is 0.4 and the
  // phase is 0.3 + 1.5 = 1.8, passed on as 0.8.
  const double phase = isOver ? 0 : stepPhase + (time - clipTime);
  const StepClock steps{static_cast<float>(phase - std::floor(phase)),
                        current->Loop && time >= length ? static_cast<float>(length) : 0};
  pose->Show(*current, static_cast<float>(clipTime), time < blendLength ? static_cast<float>(time / blendLength) : 1,
             steps);
}

void Animator::AdvanceAll() {
  // Walks a copy, because a handler may start another animator and so append to the list; that one
  // first advances in the next call.
  for (const auto& animator : std::vector(*tickingAnimators)) {
    if (animator && animator->playing && animator->IsActiveAndEnabled()) RunGuarded([&] { animator->Advance(); });
  }
  std::erase_if(*tickingAnimators, [](const Ref<Animator>& animator) {
    // Clearing the flag together with the removal lets Resume add the animator again later.
    if (animator) animator->ticking = animator->playing && animator->IsActiveAndEnabled();
    return !animator || !animator->ticking;
  });
}

// Hooks and event handlers may restart, stop or destroy the animator; the rest of the step is then dropped.
void Animator::Advance() {
  // The frame that entered the state has already shown its first pose, so time starts to run in
  // the next one.
  if (enteredFrame == Time::Frame()) return;
  // Keeps the clip set alive to the end of the step, since `clip` points into it and a handler may
  // destroy the animator.
  const auto keptClips = clips;
  const AnimationClip& clip = *current;
  // A frame after the end, so that a routine that waits for the end sees it.
  if (!clip.Next.empty() && time > 0 && NormalizedTime() >= 1) return Restart(clip.Next);

  const unsigned run = enterCount;
  time += (UsesRealTime ? Time::RealDelta() : Time::Delta()) * Speed;
  ApplyNow();
  if (enterCount == run) RaiseEventsUpTo(time - cycleStart);
  if (enterCount != run || time - cycleStart + Time::Tolerance < clip.Length) return;

  if (clip.Loop && clip.Length > 0) {
    // With a length of 2 and a time of 2.5, the round now starts at 2 and the events up to 0.5 are
    // raised at once. `time` itself runs on, which NormalizedTime needs to count rounds.
    cycleStart += std::floor((time - cycleStart + Time::Tolerance) / clip.Length) * clip.Length;
    nextEvent = 0;
    RaiseEventsUpTo(time - cycleStart);
  } else if (clip.Next.empty() && time >= blendLength) {
    playing = false;
  }
}

void Animator::RaiseEventsUpTo(double end) {
  const unsigned run = enterCount;
  const auto& events = current->Events;
  while (Life().IsAlive() && enterCount == run && nextEvent < events.size() &&
         events[nextEvent].Time <= end + Time::Tolerance) {
    // nextEvent moves on before the handler runs, so a state entered by the handler keeps the
    // index that Enter gave it.
    Raise(events[nextEvent++], GetNode());
  }
}

bool Animator::HasState(std::string_view state) const { return clips && clips->Find(state); }
std::string_view Animator::StateName() const { return current ? current->State : std::string_view(); }
float Animator::Length() const { return current ? current->Length : 0; }

float Animator::NormalizedTime() const {
  if (Length() <= 0) return 1;
  const auto fraction = static_cast<float>(time / Length());
  // The same tolerance as in Advance, so both agree on when the end is reached. A loop of 2
  // seconds gives 2.5 at a time of 5.
  if (time + Time::Tolerance < Length()) return fraction;
  return current->Loop ? std::max(1.0f, fraction) : 1;
}

std::vector<ClipInfo> Animator::Clips() const {
  std::vector<ClipInfo> result;
  if (!clips) return result;
  for (const AnimationClip& clip : clips->Clips)
    result.push_back({clips->Name() + "@" + clip.State, clip.State, clip.Length});
  return result;
}

}  // namespace Vantle
