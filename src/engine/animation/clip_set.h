// The states of an animator, as keyframed clips. One set may serve any number of animators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/binder.h"
#include "engine/tween/ease.h"

namespace Vantle {

// clang-format off
enum class ClipProperty {
  X, Y, OffsetX, OffsetY, ScaleX, ScaleY, Rotation, OffsetRotation, Width, Height,
  Alpha, Red, Green, Blue, ColorAlpha, Fill, Active, Sprite,
};
// clang-format on

// One property of one node.
struct ClipChannel {
  std::string NodePath;  // Empty for the animator's own node.
  ClipProperty Property = ClipProperty::X;

  bool operator==(const ClipChannel&) const = default;
};

struct ClipKey {
  float Time = 0;
  float Value = 0;
  Ease Curve = Ease::Linear;  // Of the way from the key before.
  AssetPtr Sprite;
};

// The clock that stepped tracks follow: how far it is ahead of the clip's time, and, once a loop has gone round, its
// length, since the step in force just after the loop starts again may have begun in the round before.
struct StepClock {
  float Phase = 0;
  float LoopLength = 0;
};

struct ClipTrack {
  size_t Channel = 0;
  std::vector<ClipKey> Keys;  // At least one, in order of time.
  // When set, the value moves only in whole multiples of Step, and only Rate times a second: a slow drift then redraws
  // a few times a second instead of at every frame. The steps follow the clock, so that tracks stepped at the same
  // rate on clips that started apart still change in the same frames.
  float Step = 0;
  float Rate = 0;

  // The last key that has been reached, or the first.
  const ClipKey& KeyAt(float time) const;
  float ValueAt(float time, const StepClock& clock = {}) const;
};

struct ClipEvent {
  float Time = 0;
  std::string Action;
  ActionArgument Argument;
};

struct AnimationClip {
  std::string State;
  float Length = 0;
  bool Loop = false;
  std::string Next;  // The state that follows, if any.
  std::vector<ClipTrack> Tracks;
  std::vector<ClipEvent> Events;  // In order of time.
};

class ClipSet : public Asset {
 public:
  using Asset::Asset;

  const AnimationClip* Find(std::string_view state) const;

  std::vector<AnimationClip> Clips;
  std::vector<ClipChannel> Channels;
  std::string DefaultState;
  bool Partial = false;  // Its animators need not have every node that it moves.
};

}  // namespace Vantle
