// The channels of a clip set, tied to the nodes under one animator.
#pragma once

#include <vector>

#include "engine/animation/clip_set.h"

namespace Vantle {

class Pose {
 public:
  // Takes the present values as the rest pose. Throws for a node or a value that is missing, unless the set is partial.
  Pose(const ClipSet& clips, Node& root);

  // What earlier clips moved and this one does not goes back to rest.
  void Begin(const AnimationClip& clip);
  // `weight` blends from the pose at Begin (0) to the clip's (1).
  void Show(const AnimationClip& clip, float time, float weight, const StepClock& steps = {});

 private:
  enum class Use { Untouched, Driven, Returning };

  struct Target {
    ClipProperty property;
    Ref<Node> node;
    float* number = nullptr;
    BoundField sprite;
    float rest = 0;
    float blendFrom = 0;
    Use use = Use::Untouched;
  };

  static Target Resolve(const ClipChannel& channel, Node& root);

  std::vector<Target> targets;
};

}  // namespace Vantle
