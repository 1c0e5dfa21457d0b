// Plays the keyframed clips of a clip set on a node and its descendants. A layout adds one with `clips`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Vantle {

class ClipSet;
class Pose;
struct AnimationClip;

struct ClipInfo {
  std::string Name;  // "<clip set>@<state>".
  std::string State;
  float Length = 0;
};

// Starting a state shows its first pose at once; its events come in later frames. An event calls the action of that
// name on the animator's node, or else on the nearest ancestor that has one.
//
// The animator runs while it is active and enabled. When its node is activated it restarts the default state, if it
// has one, unless a state was asked for while the node was inactive.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  float Speed = 1;
  bool UsesRealTime = false;

  void Bind(Binder& bind) override;

  // These three log an error for a state that does not exist. Play leaves the current state alone, even when it is
  // over.
  void Play(std::string_view state);
  void Restart(std::string_view state, float normalizedTime = 0);
  // Blends from the present pose, over `fraction` of the length of the state that is left.
  void CrossFade(std::string_view state, float fraction);
  // Holds the present pose until a state is played.
  void Stop();
  // Back to the layout's own pose and to the default state.
  void Rebind();
  // Writes the present pose again.
  void ApplyNow();

  bool HasState(std::string_view state) const;
  bool IsInState(std::string_view state) const { return StateName() == state; }
  bool IsPlaying() const { return playing; }
  std::string_view StateName() const;  // Empty before the first state.
  float Length() const;
  // Stops at 1, except in a loop, where it counts on. 1 with no state, so that nobody waits for ever.
  float NormalizedTime() const;
  std::vector<ClipInfo> Clips() const;

 protected:
  void OnBuilt() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;
  static void AdvanceAll();

  const AnimationClip* RequireClip(std::string_view state) const;
  void Enter(const AnimationClip& clip, double startTime, float blendSeconds);
  void EnterDefaultState();
  void Resume();
  void Advance();
  void RaiseEventsUpTo(double end);
  Pose& BoundPose();

  std::shared_ptr<const ClipSet> clips;
  std::string defaultState;
  std::unique_ptr<Pose> pose;
  const AnimationClip* current = nullptr;
  double time = 0;
  // How far the game's clock, at the animator's speed, is ahead of `time`, modulo a second: stepped tracks follow the
  // clock, so that every motion stepped at one rate changes in the same frames.
  float stepPhase = 0;
  double cycleStart = 0;
  size_t nextEvent = 0;
  float blendLength = 0;
  std::int64_t enteredFrame = 0;
  unsigned enterCount = 0;
  bool playing = false;
  bool stopped = false;
  bool ticking = false;
  bool restartOnEnable = true;
};

}  // namespace Vantle
