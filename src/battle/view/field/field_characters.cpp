/*
 * Builds the views of the player, the non-player characters and the enemies on a shared base, each
 * loading its model by asset bundle id and size. The player's view adds an outline: PlayUseCBall
 * and PlayEndCBall set a flag and a timer, and OnUpdate turns these into a width on every frame.
 * An enemy's view adds a well under it that fades with its movement and death.
 */
#include "battle/view/field/field_characters.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/field/cell_table.h"
#include "battle/view/renderers/character_action_renderer_manager.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/time.h"
#include "engine/widgets/model.h"

namespace Vantle {
namespace {

// How far the pulse swings the outline to either side of CBALL_OUTLINE_WIDTH.
constexpr float OutlinePulseWidth = 1.3f;
constexpr float WellFadeSeconds = 0.1f;

}  // namespace

VANTLE_COMPONENT(FieldPlayerCharacter)
VANTLE_COMPONENT(FieldNonPlayerCharacter)
VANTLE_COMPONENT(FieldEnemyCharacter)

Ref<CharacterActionRendererManager> FieldAllyCharacter::ActionRendererManager() const {
  // Searched for at each call and not stored, so no reference to an earlier model's manager is
  // held here.
  return GetNode()->GetComponentInChildren<CharacterActionRendererManager>();
}

bool FieldPlayerCharacter::LoadModel(const CharacterPtr& character) {
  if (!LoadModel(std::to_string(character->AssetBundleId), character->Size)) return false;
  bodyMesh = content->GetComponentInChildren<Model>();
  // Needs bodyMesh to be set, so that the new mesh starts with the normal colour and no outline.
  PlayEndCBall(false);
  return true;
}

void FieldPlayerCharacter::ResetModel() {
  // With no mesh, ApplyOutline leaves the drawing alone until the next model is loaded.
  bodyMesh = nullptr;
  FieldAllyCharacter::ResetModel();
}

void FieldPlayerCharacter::PlayWinAnimation() {
  Turn(FieldDirectionUtil::GetRotation(FieldDirection::Down));
  PlayAnimation(WIN_ANIMATION_NAME);
}

void FieldPlayerCharacter::PlayUseCBall(bool anim) {
  isUseCballEffect = true;
  // The pulse starts at sin(0) = 0, which is exactly the full width that the growing ends with, so
  // there is no jump between them.
  usingEffectTime = 0;
  effectTime = anim ? OUTLINE_EFFECT_TIME : 0;
  SetOutlineColor(CBALL_OUTLINE_COLOR);
  SetOutlineWidth(anim ? 0 : CBALL_OUTLINE_WIDTH);
  ShowOutline();
}

void FieldPlayerCharacter::PlayEndCBall(bool anim) {
  isUseCballEffect = false;
  effectTime = anim ? OUTLINE_EFFECT_TIME : 0;
  SetOutlineColor(anim ? CBALL_OUTLINE_COLOR : NORMAL_OUTLINE_COLOR);
  // With animation, the colour and the outline stay until OnUpdate has shrunk the width, and
  // OnUpdate then calls this again without animation to finish.
  if (anim) return;
  SetOutlineWidth(0);
  HideOutline();
}

void FieldPlayerCharacter::ShowOutline() {
  outlineShown = true;
  ApplyOutline();
}

void FieldPlayerCharacter::HideOutline() {
  outlineShown = false;
  ApplyOutline();
}

void FieldPlayerCharacter::SetOutlineColor(Color color) {
  outlineColor = color;
  ApplyOutline();
}

void FieldPlayerCharacter::SetOutlineWidth(float width) {
  outlineWidth = width;
  ApplyOutline();
}

void FieldPlayerCharacter::ApplyOutline() {
  // The fields keep what was set even when there is no mesh to show it on.
  if (!bodyMesh) return;
  bodyMesh->OutlineColor = outlineColor;
  bodyMesh->OutlineWidth = outlineShown ? outlineWidth : 0;
}

void FieldPlayerCharacter::OnUpdate() {
  if (effectTime > 0) {
    const float left = effectTime / OUTLINE_EFFECT_TIME;
    // With a quarter of the time left, a growing outline has three quarters of the full width and
    // a shrinking one a quarter.
    SetOutlineWidth((isUseCballEffect ? 1 - left : left) * CBALL_OUTLINE_WIDTH);
    // Stops at exactly 0, which the comparison below relies on to end the effect.
    effectTime = std::max(effectTime - Time::Delta(), 0.0f);
    if (effectTime == 0 && !isUseCballEffect) PlayEndCBall(false);
  } else if (isUseCballEffect) {
    usingEffectTime += USING_EFFECT_SPEED * Time::Delta();
    SetOutlineWidth(std::sin(usingEffectTime) * OutlinePulseWidth + CBALL_OUTLINE_WIDTH);
  }
}

bool FieldNonPlayerCharacter::LoadModel(const CharacterPtr& character) {
  Log::Info("FieldNonPlayerCharacter.LoadModel:{0}", character->CharacterId);
  return LoadModel(std::to_string(character->AssetBundleId), character->Size);
}

void FieldNonPlayerCharacter::OnPlayDieAnimationComplete() {
  Hide();
  FieldAllyCharacter::OnPlayDieAnimationComplete();
}

void FieldEnemyCharacter::Bind(Binder& bind) {
  FieldInGameCharacterBase::Bind(bind);
  BIND_FIELDS(well);
}

bool FieldEnemyCharacter::LoadModel(const CharacterPtr& enemy) {
  Log::Info("FieldEnemyCharacter.LoadModel:{0}", enemy->CharacterId);
  // The well covers all the enemy's cells with the gaps between them: two cells across give two
  // block widths and one gap.
  well->GetNode()->SetSize(FootprintSize(enemy->Size));
  return LoadModel(std::to_string(enemy->AssetBundleId), enemy->Size);
}

void FieldEnemyCharacter::PlayDamageAnimation() {
  // A dying enemy goes on with its death animation, but the damage still counts as completed, so
  // that whatever follows it can run.
  if (IsInAnimation(DIE_ANIMATION_NAME)) return OnPlayDamageAnimationComplete();
  FieldInGameCharacterBase::PlayDamageAnimation();
}

void FieldEnemyCharacter::OnPlayDieAnimationComplete() {
  Hide();
  FieldInGameCharacterBase::OnPlayDieAnimationComplete();
}

void FieldEnemyCharacter::OnUpdate() {
  const bool standsFast = !IsMoving() && !IsInAnimation(DIE_ANIMATION_NAME);
  const float change = Time::Delta() / WellFadeSeconds;
  // A full fade takes 0.1 seconds: a frame of 0.02 seconds changes the alpha by 0.2, so five such
  // frames are enough. The clamp keeps it from running past either end.
  well->Alpha = std::clamp(well->Alpha + (standsFast ? change : -change), 0.0f, 1.0f);
}

}  // namespace Vantle
