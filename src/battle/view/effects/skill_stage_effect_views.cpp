/*
 * Plays named effects at places on the field and reports when they end. The screen and motion
 * views find an effect by name, move it into place, start it and put it away before they call
 * their handler. A missing effect still leads to a report, so whoever waits for it goes on. The
 * motion view joins two endings, animation and effect, through a pair of flags. Target effects are
 * lent out by a container and go back to it by themselves.
 */
#include "battle/view/effects/skill_stage_effect_views.h"

#include "battle/view/effects/effect_playback.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_object_boards.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(SkillScreenStageEffect)
VANTLE_COMPONENT(SkillMotionStageEffect)
VANTLE_COMPONENT(TargetSkillStageEffect)
VANTLE_COMPONENT(TargetSkillStageEffectContainer)

Vec3 CenterOfCharacter(const CharacterBoardView& board, const CharacterPtr& character) {
  const auto view = board.GetCharacter(character);
  return view ? view->GetPosition() : Vec3();
}

void FaceTowards(const CharacterBoardView& board, const CharacterList& characters, Vec3 place) {
  for (const CharacterPtr& character : characters) {
    if (const auto view = board.GetCharacter(character)) view->SetDirection(place);
  }
}

void SkillScreenStageEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(content);
  BIND_PEERS(characterBoard, gimmickBoard);
}

void SkillScreenStageEffect::Play(const std::string& name, const CharacterPtr& character, const GimmickPtr& gimmick) {
  const auto controller = FindEffect(name);
  if (!controller) {
    Log::Error("Not Found ScreenEffect:{0}", name);
    // This reports inside Play, so a caller has to set its handler before the call.
    return OnCompleteHandler();
  }
  PlaceInWorld(controller->GetNode(), CenterOf(character, gimmick));
  // The effect is put away before the report, so a listener that starts the next effect finds this
  // one already finished with.
  const auto finish = [this, controller] {
    PutEffectAway(controller);
    OnCompleteHandler();
  };
  StartEffect(controller, "Play", {this, finish});
}

Vec3 SkillScreenStageEffect::CenterOf(const CharacterPtr& character, const GimmickPtr& gimmick) const {
  // The character decides even if it has no view: the place is then Vec3(), not that of the
  // gimmick.
  if (character) return CenterOfCharacter(*characterBoard, character);
  const Ref<FieldGimmickSquare> square = gimmick ? gimmickBoard->GetGimmick(gimmick) : nullptr;
  return square ? square->GetPosition() : content->WorldPosition();
}

void SkillMotionStageEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(content);
  BIND_PEERS(characterBoard);
}

void SkillMotionStageEffect::Play(const std::string& name, Type type, const CharacterPtr& character,
                                  const CharacterList& targets) {
  // Cleared before anything starts, as either half may end inside this call. A flag left true from
  // the last run would let the first half to end report for both.
  isEffectCompleted = isMotionCompleted = false;
  const auto controller = FindEffect(name);
  if (!controller) Log::Warning("Not Found ScreenEffect:{0}", name);
  StartMotion(type, character, targets);
  // Without an effect the motion still counts: the report comes when the animation ends, or right
  // here if there was none to play.
  if (!controller) return OnEffectComplete();

  PlaceInWorld(controller->GetNode(),
               character ? CenterOfCharacter(*characterBoard, character) : content->WorldPosition());
  const auto finish = [this, controller] {
    PutEffectAway(controller);
    OnEffectComplete();
  };
  StartEffect(controller, "Play", {this, finish});
}

void SkillMotionStageEffect::StartMotion(Type type, const CharacterPtr& character, const CharacterList& targets) {
  const Ref<FieldInGameCharacterBase> actor = character ? characterBoard->GetCharacter(character) : nullptr;
  if (actor && type == Type::Skill1) {
    // Set before the animation starts, and it replaces the listener of an earlier skill.
    actor->OnSkill1CompleteHandler = {this, &SkillMotionStageEffect::OnMotionComplete};
    actor->PlaySkill1Animation();
  } else if (actor && type == Type::Skill2) {
    actor->OnSkill2CompleteHandler = {this, &SkillMotionStageEffect::OnMotionComplete};
    actor->PlaySkill2Animation();
  } else {
    // No view or no matching type means no animation to wait for, so the effect alone decides the
    // end.
    OnMotionComplete();
  }
  // The targets turn to the user, not the user to them. Nothing has been reported yet, as
  // isEffectCompleted is still false during StartMotion.
  FaceTowards(*characterBoard, targets, actor ? actor->GetNode()->LocalPosition() : Vec3());
}

void SkillMotionStageEffect::OnMotionComplete() {
  isMotionCompleted = true;
  // Whichever half ends second reports. If the effect ends first, OnEffectComplete only sets its
  // flag, and the report comes from here.
  if (isEffectCompleted) OnCompleteHandler();
}

void SkillMotionStageEffect::OnEffectComplete() {
  isEffectCompleted = true;
  if (isMotionCompleted) OnCompleteHandler();
}

void TargetSkillStageEffect::OnLaunchComplete() {
  // The other order would let a listener that asks for the next effect find the pool one short.
  container->SetUnusedSkillEffect(this);
  SpotEffect::OnLaunchComplete();
}

void TargetSkillStageEffectContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(skillEffects);
}

void TargetSkillStageEffectContainer::Initialize() {
  Fill(skillEffects);
  for (const auto& effect : skillEffects) effect->Initialize();
}

void TargetSkillStageEffectContainer::AddEffect(const std::string& name, const TemplatePtr& effectTemplate) {
  // Each pooled effect learns the name, because GetUnusedSkillEffect lends one out without regard
  // to what it will play.
  for (const auto& effect : skillEffects) effect->AddEffect(name, effectTemplate);
}

void TargetSkillStageEffectContainer::RemoveEffect(const std::string& name) {
  for (const auto& effect : skillEffects) effect->RemoveEffect(name);
}

Ref<TargetSkillStageEffect> TargetSkillStageEffectContainer::GetUnusedSkillEffect() {
  // The text is for the case that none is left. The result may then be null, which the caller has
  // to check.
  return Take("未使用のスキルエフェクトがありません　totalCount=");
}

void TargetSkillStageEffectContainer::SetUnusedSkillEffect(const Ref<TargetSkillStageEffect>& effect) {
  // An effect that the pool refuses because it is already registered there only leads to a
  // warning.
  if (!TakeBack(effect)) Log::Warning("登録済みのスキルエフェクト: {0}", effect->GetNode()->Name);
}

}  // namespace Vantle
