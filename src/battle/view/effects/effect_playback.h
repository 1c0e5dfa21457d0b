// How the battle's effects are started, placed and put away.
#pragma once

#include <string_view>

#include "core/anim/effect_animation_controller.h"

namespace Vantle {

class Image;

// Silent for a member without a voice bank.
void PlayEffectVoice(int voiceAssetBundleId, int voiceType);

// Shows the effect and plays one state, with its sounds. The battle waits for `finish`, so an effect that could never
// end (it is missing, lacks the state, or lies under a hidden node) is logged and finishes inside this call.
void StartEffect(const Ref<EffectAnimationController>& effect, std::string_view state, const Handler<>& finish);
// Hides the effect, if there is one, and drops its listeners.
void PutEffectAway(const Ref<EffectAnimationController>& effect);
void DropEffectListeners(EffectAnimationController& effect);

// False, and the image keeps what it shows, when the battle has no such picture.
bool ShowCutinImage(const Ref<Image>& image, int assetBundleId);

// Moves a node across the screen, and leaves its depth alone.
void PlaceInWorld(const Ref<Node>& node, Vec3 position);

}  // namespace Vantle
