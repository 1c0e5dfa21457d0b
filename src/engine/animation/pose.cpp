/*
 * Writes the sampled values of clips into the nodes under an animator. Construction ties each
 * channel to its node once and records the value at rest. Begin then marks which targets the new
 * clip drives and where the blend starts, and Show, called after it with the current time, does
 * the writing. A target's number points into its node, so the node is tested before the number is
 * used.
 */
#include "engine/animation/pose.h"

#include "engine/scene/canvas_group.h"

namespace Vantle {
namespace {

float* ColorChannel(Node& node, float Color::*channel) {
  auto* color = FindBoundValue<Color>(node, "color");
  return color ? &(color->*channel) : nullptr;
}

// An offset shares its pointer with the plain property; the two differ only in Show, which adds
// the rest value to an offset. Null means that the node has no such number.
float* NumberBehind(ClipProperty property, Node& node) {
  switch (property) {
    case ClipProperty::X:
    case ClipProperty::OffsetX: return &node.AnchoredPosition.x;
    case ClipProperty::Y:
    case ClipProperty::OffsetY: return &node.AnchoredPosition.y;
    case ClipProperty::ScaleX: return &node.Scale.x;
    case ClipProperty::ScaleY: return &node.Scale.y;
    case ClipProperty::Rotation:
    case ClipProperty::OffsetRotation: return &node.EulerAngles.z;
    case ClipProperty::Width: return &node.SizeDelta.x;
    case ClipProperty::Height: return &node.SizeDelta.y;
    case ClipProperty::Alpha: return &AlphaOf(node);
    case ClipProperty::Red: return ColorChannel(node, &Color::r);
    case ClipProperty::Green: return ColorChannel(node, &Color::g);
    case ClipProperty::Blue: return ColorChannel(node, &Color::b);
    case ClipProperty::ColorAlpha: return ColorChannel(node, &Color::a);
    case ClipProperty::Fill: return FindBoundValue<float>(node, "fill");
    default: return nullptr;
  }
}

bool IsOffset(ClipProperty property) {
  return property == ClipProperty::OffsetX || property == ClipProperty::OffsetY ||
         property == ClipProperty::OffsetRotation;
}

}  // namespace

Pose::Pose(const ClipSet& clips, Node& root) {
  targets.reserve(clips.Channels.size());
  for (const ClipChannel& channel : clips.Channels) {
    // Channels that resolve to nothing are added too, since tracks index targets by channel
    // number.
    targets.push_back(Resolve(channel, root));
    if (!targets.back().node && !clips.Partial) {
      Fail("the clips '" + clips.Name() + "' move '" + channel.NodePath + "', which is missing or has no such value");
    }
  }
}

// A target without a node is skipped from then on.
Pose::Target Pose::Resolve(const ClipChannel& channel, Node& root) {
  Target target{channel.Property, channel.NodePath.empty() ? &root : root.Find(channel.NodePath)};
  if (!target.node) return target;
  if (channel.Property == ClipProperty::Active) {
    target.rest = target.node->IsActive() ? 1 : 0;
  } else if (channel.Property == ClipProperty::Sprite) {
    target.sprite = FindBoundField(*target.node, "src");
    // Clearing the node makes a missing value look like a missing node, so the constructor's one
    // test catches both.
    if (!target.sprite.Address) target.node = nullptr;
  } else {
    target.number = NumberBehind(channel.Property, *target.node);
    if (target.number) {
      target.rest = *target.number;
    } else {
      target.node = nullptr;
    }
  }
  return target;
}

void Pose::Begin(const AnimationClip& clip) {
  for (Target& target : targets) {
    // This comes before the new clip claims its targets below: a channel that both clips move ends
    // as Driven, and one that was still on its way back stays Returning.
    if (target.use == Use::Driven) target.use = Use::Returning;
    // The blend starts from the present value, not from rest, so a clip that interrupts another's
    // blend does not jump.
    if (target.node && target.number) target.blendFrom = *target.number;
  }
  for (const ClipTrack& track : clip.Tracks) targets[track.Channel].use = Use::Driven;
}

void Pose::Show(const AnimationClip& clip, float time, float weight, const StepClock& steps) {
  // Switching a node runs hooks, which may do anything to the animator, so that comes last.
  std::vector<std::pair<Ref<Node>, bool>> switches;
  const auto write = [&](const Target& target, float value) {
    if (target.number) {
      *target.number = Lerp(target.blendFrom, value, weight);
    } else if (target.property == ClipProperty::Active && target.node->IsActive() != (value != 0)) {
      switches.emplace_back(target.node, value != 0);
    }
  };

  for (Target& target : targets) {
    if (target.use != Use::Returning || !target.node) continue;
    write(target, target.rest);
    // At full weight the rest value itself has been written, so later calls leave the target
    // alone.
    if (weight >= 1) target.use = Use::Untouched;
  }
  for (const ClipTrack& track : clip.Tracks) {
    const Target& target = targets[track.Channel];
    if (!target.node) continue;
    if (target.number) {
      // An offset is relative to rest: with a rest of 40 and a track value of -5, the blend heads
      // for 35.
      write(target, track.ValueAt(time, steps) + (IsOffset(target.property) ? target.rest : 0));
    } else if (target.property == ClipProperty::Active) {
      // On and off have nothing between them, so the key's value is taken as it is and the weight
      // plays no part.
      write(target, track.KeyAt(time).Value);
    } else {
      target.sprite.Type->set(target.sprite.Address, 0, {.Asset = track.KeyAt(time).Sprite});
    }
  }
  for (const auto& [node, active] : switches) {
    if (node) node->SetActive(active);
  }
}

}  // namespace Vantle
