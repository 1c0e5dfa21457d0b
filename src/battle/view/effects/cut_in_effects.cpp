/*
 * Sets the pictures of a cut-in, starts its voice where it has one, and plays it. The variants
 * share one path: PlayCutIn starts the "Play" state, and OnComplete puts the effect away and calls
 * OnCompleteHandler. That handler must be set before Play, since a cut-in that cannot start
 * finishes inside the call. A cooperation attack takes two calls, SetImage and then Play.
 */
#include "battle/view/effects/cut_in_effects.h"

#include <algorithm>
#include "battle/flow/battle_session.h"

#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/view/effects/effect_playback.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

constexpr std::size_t CooperatingMemberCount = 5;

// `shownId` is the caller's memory of the picture on display. It changes only when the picture was
// found, so a missing one is looked up again next time.
void ChangeCutinImage(const Ref<Image>& image, int assetBundleId, int& shownId) {
  if (assetBundleId != shownId && ShowCutinImage(image, assetBundleId)) shownId = assetBundleId;
}

}  // namespace

VANTLE_COMPONENT(SkillCharacterCutInStageEffect)
VANTLE_COMPONENT(SkillEquipmentCutInStageEffect)
VANTLE_COMPONENT(ChargeSkillCharacterCutInStageEffect)
VANTLE_COMPONENT(CooperationAttackEffect)

void CutInEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(controller);
}

void CutInEffect::PlayCutIn() { StartEffect(controller, "Play", {this, &CutInEffect::OnComplete}); }

// The effect is put away before the handler is called: a handler that starts the cut-in again
// would otherwise have it hidden and its new listeners dropped.
void CutInEffect::OnComplete() {
  PutEffectAway(controller);
  OnCompleteHandler();
}

void SkillCharacterCutInStageEffect::Bind(Binder& bind) {
  CutInEffect::Bind(bind);
  BIND_FIELDS(character);
}

void SkillCharacterCutInStageEffect::Play(int assetBundleId, int voiceAssetBundleId) {
  ShowCutinImage(character, assetBundleId);
  PlayEffectVoice(voiceAssetBundleId, InGameSound::VOICE_ACTIVE_SKILL);
  PlayCutIn();
}

void SkillEquipmentCutInStageEffect::Bind(Binder& bind) {
  CutInEffect::Bind(bind);
  BIND_FIELDS(player, equipment);
}

void SkillEquipmentCutInStageEffect::Play(int assetBundleId) {
  // Without a player character the portrait stays as it was, and the equipment is still shown.
  if (const CharacterPtr user = SessionOf(*this).Battle.PlayerCharacter) {
    ChangeCutinImage(player, user->AssetBundleId, currentPlayerAssetBundleId);
  }
  ChangeCutinImage(equipment, assetBundleId, currentAssetBundleId);
  PlayCutIn();
}

void ChargeSkillCharacterCutInStageEffect::Bind(Binder& bind) {
  CutInEffect::Bind(bind);
  BIND_FIELDS(character);
}

void ChargeSkillCharacterCutInStageEffect::Play(int userCharacterId, float positionX) {
  const auto team = SessionOf(*this).Battle.Team;
  // A missing team or member leads to no voice and a lookup with id 0, yet the cut-in is still
  // played, so the completion is reported.
  const MemberPtr member = team ? team->GetMember(userCharacterId) : nullptr;
  PlaceInWorld(GetNode(), {positionX, GetNode()->WorldPosition().y});
  ShowCutinImage(character, member ? member->CutinAssetBundleId : 0);
  if (member) PlayEffectVoice(member->VoiceAssetBundleId, InGameSound::VOICE_CHARGE_SKILL);
  PlayCutIn();
}

void CooperationAttackEffect::Bind(Binder& bind) {
  CutInEffect::Bind(bind);
  BIND_FIELDS(memberImages);
}

void CooperationAttackEffect::SetImage(const MemberList& members) {
  if (members.size() != CooperatingMemberCount) return;
  // The smaller size guards against a layout with fewer image slots than members.
  for (std::size_t i = 0; i < std::min(memberImages.size(), members.size()); ++i) {
    ShowCutinImage(memberImages[i], members[i]->CutinAssetBundleId);
  }
  voiceAssetBundleId = members.front()->VoiceAssetBundleId;
}

void CooperationAttackEffect::Play() {
  // Set anew for each play, because PutEffectAway clears the voice listener when the cut-in ends.
  // The voice thus starts when the animation asks for it, unlike the other cut-ins, which start
  // theirs before the animation.
  controller->OnPlayVoiceHandler = {this, &CooperationAttackEffect::OnPlayVoice};
  PlayCutIn();
}

void CooperationAttackEffect::OnPlayVoice(const std::string& /*key*/) {
  PlayEffectVoice(voiceAssetBundleId, InGameSound::VOICE_COOPERATION_ATTACK);
}

}  // namespace Vantle
