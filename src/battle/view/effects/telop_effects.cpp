/*
 * Plays the big titles of a battle from templates. The base makes a copy under its own node,
 * connects the clip's sound and character events, starts the clip and, at its end, clears up and
 * reports. Mission titles put a jingle, and some a member's voice, in front of that. Events in the
 * clip set the moment at which a figure acts, through an override of OnCharacterAnimationHandler.
 */
#include "battle/view/effects/telop_effects.h"

#include "battle/flow/battle_session.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/view/effects/effect_playback.h"
#include "battle/view/field/field_characters.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "core/random/math_util.h"
#include "engine/layout/binder.h"
#include "engine/layout/template.h"
#include "engine/resources/resources.h"

namespace Vantle {
namespace {

// If the member who is drawn has no voice, nobody speaks.
void PlayRandomMemberVoice(const Battle& battle, int voiceType) {
  const auto& team = battle.Team;
  // Without a team the list is empty, and the check below ends the call.
  const MemberList members = team ? team->GetAll() : MemberList();
  if (members.empty()) return;
  // An index equal to the size would be out of range, so this relies on Random leaving out its
  // upper bound.
  PlayEffectVoice(members[MathUtil::Random(0, static_cast<int>(members.size()))]->VoiceAssetBundleId, voiceType);
}

TemplatePtr FindProtagonistModel(const Battle& battle) {
  const CharacterPtr& player = battle.PlayerCharacter;
  const auto resources = InGameResourceContainer::GetInstance();
  // Null without a player or a resource container. The caller logs that and goes on without a
  // figure.
  return player && resources ? resources->GetCharacter(ToText(player->AssetBundleId)) : nullptr;
}

}  // namespace

VANTLE_COMPONENT(MissionStartEffect)
VANTLE_COMPONENT(MissionCompleteEffect)
VANTLE_COMPONENT(MissionFailedEffect)
VANTLE_COMPONENT(GameOverEffect)
VANTLE_COMPONENT(EmergencyWaveEffect)
VANTLE_COMPONENT(ContinueBonusEffect)

void InGameTelopEffectBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(eIsHideComplete);
}

void InGameTelopEffectBase::Play() {
  LoadEffectObject();
  PlayEffect("Play", {this, &InGameTelopEffectBase::OnComplete});
}

void InGameTelopEffectBase::LoadEffectObject() {
  // The path is virtual, so each title brings its own template and shares the rest.
  const TemplatePtr telop = Resources::Load<Template>(TemplatePath());
  mController = telop ? telop->Instantiate(GetNode())->GetComponent<EffectAnimationController>() : nullptr;
}

void InGameTelopEffectBase::PlayEffect(std::string_view animName, const Handler<>& callback) {
  if (!mController) {
    Log::Error("Not Found Telop:{0}", TemplatePath());
    // The callback still runs, inside Play, so a missing title does not hold up the battle.
    return callback();
  }
  // Connected before the clip starts, so that its first events are heard. The methods are virtual,
  // so the overrides of the derived titles are called.
  mController->OnCharacterAnimationHandler = {this, &InGameTelopEffectBase::OnCharacterAnimationHandler};
  mController->OnPlaySEHandler = {this, &InGameTelopEffectBase::OnPlaySe};
  StartEffect(mController, animName, callback);
}

void InGameTelopEffectBase::OnPlaySe(const std::string& soundKey) { InGameSound::PlaySe(soundKey); }

void InGameTelopEffectBase::OnComplete() {
  // Done even if the last picture stays, so the copy left in the scene no longer calls back.
  if (mController) DropEffectListeners(*mController);
  if (mController && eIsHideComplete) {
    mController->Hide();
    mController->GetNode()->Destroy();
    mController = nullptr;
  }
  // Comes last, so a listener can start another title without this one clearing away its copy.
  OnCompleteHandler();
}

void MissionStartEffect::Play() {
  InGameSound::PlaySe(InGameSound::JINGLE_MISSION_START);
  InGameTelopEffectBase::Play();
}

void MissionCompleteEffect::Bind(Binder& bind) {
  InGameTelopEffectBase::Bind(bind);
  BIND_PEERS(eFieldPlayerCharacter);
}

void MissionCompleteEffect::Play() {
  // Sounds come before the base call, so they are heard even if the template is missing.
  InGameSound::PlaySe(InGameSound::JINGLE_MISSION_COMPLETE);
  PlayRandomMemberVoice(SessionOf(*this).Battle, InGameSound::VOICE_MISSION_COMPLETE);
  InGameTelopEffectBase::Play();
}

void MissionCompleteEffect::OnCharacterAnimationHandler(const std::string& /*name*/) {
  // The name is ignored: any character event of the clip starts the win animation.
  eFieldPlayerCharacter->PlayWinAnimation();
}

void MissionFailedEffect::Bind(Binder& bind) {
  InGameTelopEffectBase::Bind(bind);
  BIND_PEERS(eFieldPlayerCharacter);
}

void MissionFailedEffect::Play() {
  InGameSound::PlaySe(InGameSound::JINGLE_MISSION_FAILED);
  PlayRandomMemberVoice(SessionOf(*this).Battle, InGameSound::VOICE_MISSION_FAILED);
  InGameTelopEffectBase::Play();
}

void MissionFailedEffect::OnCharacterAnimationHandler(const std::string& /*name*/) {
  // As with the win, the clip chooses only the moment, not the animation.
  eFieldPlayerCharacter->PlayDownAnimation();
}

void GameOverEffect::Bind(Binder& bind) {
  InGameTelopEffectBase::Bind(bind);
  BIND_PEERS(hitpointGauges);
}

void GameOverEffect::Play() {
  // The steps of the base's Play are spelled out, because the figure must be in the copy before
  // the clip starts. Calling the base here would load a second copy.
  LoadEffectObject();
  if (mController) LoadCharacter();
  // The gauges are hidden even if the title could not be loaded.
  hitpointGauges->AllHide();
  PlayEffect("Play", {this, &GameOverEffect::OnComplete});
}

void GameOverEffect::LoadCharacter() {
  // The path must match the node names inside the template. If the stand or the model is missing,
  // the title plays without a figure.
  const Ref<Node> stand = mController->GetNode()->Find("Content/all_root/obj_root/telop_root/character_root");
  if (!stand) return Log::Error("character_root null");
  const TemplatePtr model = FindProtagonistModel(SessionOf(*this).Battle);
  if (!model) return Log::Error("character_model null");
  const Ref<Node> figure = model->Instantiate(stand);
  // Position and rotation are set to zero relative to the stand, so the stand alone places the
  // figure.
  figure->SetLocalPosition({});
  figure->EulerAngles = {};
  characterAnimator = figure->GetComponent<Animator>();
}

void GameOverEffect::OnCharacterAnimationHandler(const std::string& name) {
  // Here the event's name is used as the name of the animation to play.
  if (characterAnimator) characterAnimator->Play(name);
}

}  // namespace Vantle
