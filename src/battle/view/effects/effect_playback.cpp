/*
 * Starts an effect's animation with its listeners and clears them again afterwards, so that one
 * controller can be reused. StartEffect and PutEffectAway form a pair, and the rest are small
 * helpers for voices, cut-in pictures and placing.
 */
#include "battle/view/effects/effect_playback.h"

#include "base/log.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/in_game_sound.h"
#include "engine/widgets/image.h"

namespace Vantle {

void PlayEffectVoice(int voiceAssetBundleId, int voiceType) {
  if (voiceAssetBundleId > 0) InGameSound::PlayVoice(InGameSound::GetVoiceKey(voiceAssetBundleId, voiceType));
}

void StartEffect(const Ref<EffectAnimationController>& effect, std::string_view state, const Handler<>& finish) {
  if (!effect || !effect->animator || !effect->animator->HasState(state)) {
    Log::Error("Not Found EffectState:{0}", state);
    return finish();
  }
  // Shown before the check below, which would otherwise take the effect's own hidden state for a
  // hidden parent.
  effect->Show();
  if (!effect->GetNode()->IsActiveInHierarchy()) {
    Log::Warning("Effect is out of view:{0}", effect->GetNode()->Path());
    return finish();
  }
  effect->OnFinishHandler = finish;
  // A sound listener set by the caller is kept; the default fills an empty one.
  if (!effect->OnPlaySEHandler) effect->OnPlaySEHandler = &InGameSound::PlaySe;
  effect->Play(state);
}

void PutEffectAway(const Ref<EffectAnimationController>& effect) {
  if (!effect) return;
  // Listeners go first, so nothing that hiding sets off can reach them.
  DropEffectListeners(*effect);
  effect->Hide();
}

void DropEffectListeners(EffectAnimationController& effect) {
  effect.OnFinishHandler.Clear();
  effect.OnPlaySEHandler.Clear();
  effect.OnPlayVoiceHandler.Clear();
  effect.OnCharacterAnimationHandler.Clear();
}

bool ShowCutinImage(const Ref<Image>& image, int assetBundleId) {
  const auto resources = InGameResourceContainer::GetInstance();
  const SpritePtr picture = resources ? resources->GetCutinImage(ToText(assetBundleId)) : nullptr;
  if (picture) image->Sprite = picture;
  return picture != nullptr;
}

void PlaceInWorld(const Ref<Node>& node, Vec3 position) {
  node->SetWorldPosition({position.x, position.y, node->WorldPosition().z});
}

}  // namespace Vantle
