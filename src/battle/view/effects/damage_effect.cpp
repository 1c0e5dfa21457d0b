/*
 * Shows hits and recoveries with two pools, one of bursts and one of numbers. A container's static
 * call takes a free burst, moves it to the target and shows it; the burst then takes a number,
 * which is stacked over those still showing at that spot. The two go back to their pools
 * separately: the burst by a timer, the number when its animation ends. If no number is free, the
 * burst plays without one.
 */
#include "battle/view/effects/damage_effect.h"

#include <algorithm>
#include <vector>

#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/view/effects/effect_playback.h"
#include "battle/view/hud/in_game_navigation.h"
#include "core/util/color_utility.h"
#include "engine/layout/binder.h"
#include "ui/widgets/numeric_text.h"

namespace Vantle {
namespace {

constexpr float DamageEffectLifetime = 3;

// Asks the navigation for a remark, and only for hits between player and enemy. A critical counts
// if it landed for at least 1, so a critical of 0 passes without a remark. A miss is remarked on
// only when the enemy attacks.
void RemarkOnHit(const DamageInformation& hit) {
  using Side = DamageInformation::CharacterType;
  const bool landedCritical = hit.Critical && !hit.Miss && hit.Value >= 1;
  if (hit.AttckerType == Side::Player && hit.TargetType == Side::Enemy) {
    if (landedCritical) InGameNavigation::Request(NavigationTimingType::PlayerAttackCritical);
  } else if (hit.AttckerType == Side::Enemy && hit.TargetType == Side::Player) {
    if (landedCritical) InGameNavigation::Request(NavigationTimingType::EnemyAttackCritical);
    if (hit.Miss) InGameNavigation::Request(NavigationTimingType::EnemyAttackMiss);
  }
}

Ref<DamageValue> TakeNumberAt(Vec3 position) {
  const auto numbers = DamageValueContainer::Instance();
  const Ref<DamageValue> number = numbers ? numbers->GetUnusedDamageValue() : nullptr;
  if (number) numbers->Place(*number, position);
  return number;
}

Ref<DamageEffect> TakeEffectAt(Vec3 position) {
  const auto effects = DamageEffectContainer::Instance();
  const Ref<DamageEffect> effect = effects ? effects->GetUnusedDamageEffect() : nullptr;
  // Moved before it is shown, because the number takes its place from this node's position.
  if (effect) effect->GetNode()->SetWorldPosition(position);
  return effect;
}

}  // namespace

VANTLE_COMPONENT(DamageEffect)
VANTLE_COMPONENT(DamageEffectContainer)
VANTLE_COMPONENT(DamageValue)
VANTLE_COMPONENT(DamageValueContainer)

void DamageEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(effectAnimators);
}

void DamageEffect::ShowDamage(const DamagePtr& information) {
  if (!information) return;
  // A miss plays its overlay alone, without a sound or a number from here.
  if (information->Miss) {
    PlayOverlay(DamageEffectType::Miss);
  } else {
    PlayLandedHit(*information);
  }
  StartHideTimer();
  RemarkOnHit(*information);
}

void DamageEffect::PlayLandedHit(const DamageInformation& information) {
  const auto mark = [this](DamageEffectType type, const char* sound) {
    PlayOverlay(type);
    InGameSound::PlaySe(sound);
  };
  // The normal burst lies under every landed hit, and the marks add to it: a weak critical plays
  // three overlays and two sounds. The normal sound is heard only when there is no mark.
  PlayOverlay(DamageEffectType::Normal);
  if (information.Weak) mark(DamageEffectType::Weak, InGameSound::SE_DAMAGE_WEAK);
  if (information.Resist) mark(DamageEffectType::Resist, InGameSound::SE_DAMAGE_RESIST);
  if (information.Critical) mark(DamageEffectType::Critical, InGameSound::SE_DAMAGE_CRITICAL);
  if (!information.Weak && !information.Resist && !information.Critical) {
    InGameSound::PlaySe(InGameSound::SE_DAMAGE_NORMAL);
  }
  if (const auto number = TakeNumberAt(GetNode()->WorldPosition())) {
    number->SetDamageColor(ColorUtility::GetAttributeColor(information.AttackAttribute));
    number->ShowDamage(information.Value);
  }
}

void DamageEffect::ShowRecovery(int value) {
  PlayOverlay(DamageEffectType::Recovery);
  InGameSound::PlaySe(InGameSound::SE_SKILL_RECOVERY);
  if (const auto number = TakeNumberAt(GetNode()->WorldPosition())) {
    number->SetRecoveryColor(ColorUtility::RecoveryColor);
    number->ShowRecovery(value);
  }
  StartHideTimer();
}

void DamageEffect::PlayOverlay(DamageEffectType type) {
  const Ref<Animator>& overlay = effectAnimators.at(static_cast<std::size_t>(type));
  overlay->SetActive(true);
  overlay->Restart("Play");
}

void DamageEffect::StartHideTimer() {
  SetActive(true);
  // Stops the timer of an earlier showing, which would otherwise hide this one too soon and hand
  // the effect back while in use.
  tween.Kill();
  tween = Delay(DamageEffectLifetime, [this] { OnShowComplete(); });
}

// Does not return the effect to its pool; OnShowComplete does that after hiding it.
void DamageEffect::Hide() {
  tween.Kill();
  for (const auto& overlay : effectAnimators) overlay->SetActive(false);
  SetActive(false);
}

void DamageEffect::OnShowComplete() {
  Hide();
  container->SetUnusedDamegeEffect(this);
}

void DamageEffectContainer::ShowDamageAt(Vec3 position, const DamagePtr& information) {
  // An effect that shows nothing would never come back.
  if (!information) return;
  if (const auto effect = TakeEffectAt(position)) effect->ShowDamage(information);
}

void DamageEffectContainer::ShowRecoveryAt(Vec3 position, int value) {
  if (const auto effect = TakeEffectAt(position)) effect->ShowRecovery(value);
}

void DamageEffectContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(damageEffects);
}

Ref<DamageEffect> DamageEffectContainer::GetUnusedDamageEffect() {
  return Take("未使用のDamageEffectがありません　totalCount=");
}

void DamageEffectContainer::SetUnusedDamegeEffect(const Ref<DamageEffect>& effect) {
  if (!TakeBack(effect)) Log::Warning("登録済みのDamageEffect: {0}", effect->GetNode()->Name);
}

void DamageValue::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(damageNumricText, damageController, recoveryNumricText, recoveryController);
}

void DamageValue::SetDamageColor(Color color) { damageNumricText->SetColor(color); }

void DamageValue::SetRecoveryColor(Color color) { recoveryNumricText->SetColor(color); }

// One object serves both kinds of number, so the other kind is hidden first.
void DamageValue::ShowDamage(int value) {
  recoveryController->Hide();
  damageNumricText->SetNumber(value);
  Show(damageController);
}

void DamageValue::ShowRecovery(int value) {
  damageController->Hide();
  recoveryNumricText->SetNumber(value);
  Show(recoveryController);
}

void DamageValue::Show(const Ref<EffectAnimationController>& controller) {
  // Must come before StartEffect, which finishes at once under an inactive node; the number would
  // then go back to the pool unseen.
  SetActive(true);
  // The newest number lies on top.
  GetNode()->SetAsLastSibling();
  StartEffect(controller, "Play", {this, &DamageValue::OnShowComplete});
}

// Puts both controllers away, as it is not told which one finished. StackSlot keeps its old value,
// but Place skips inactive numbers, so the slot is free again.
void DamageValue::OnShowComplete() {
  PutEffectAway(damageController);
  PutEffectAway(recoveryController);
  SetActive(false);
  container->SetUnusedDamageValue(this);
}

void DamageValueContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(damageValues, stackStep, stackHeight);
}

// The lowest free place: numbers fade in the order they came, so counting those still shown would put a new one on
// the place of the last of them once the first has gone.
void DamageValueContainer::Place(DamageValue& number, Vec3 landing) const {
  // At least one place, so that the remainder below never divides by zero.
  const int places = std::max(stackHeight, 1);
  std::vector<bool> taken(static_cast<std::size_t>(places));
  int shown = 0;
  for (const auto& other : damageValues) {
    // Two hits less than 1 apart count as the same place. The landing points are compared, not the
    // nodes, since a stacked number's node stands higher than its hit.
    if (other.Get() == &number || !other->GetNode()->IsActive() || (other->Landing - landing).Length() >= 1) continue;
    ++shown;
    if (other->StackSlot >= 0 && other->StackSlot < places) taken[static_cast<std::size_t>(other->StackSlot)] = true;
  }
  const auto free = std::ranges::find(taken, false);
  // With three places and slots 1 and 2 still showing, the new number takes 0. With all three
  // taken by three numbers, 3 % 3 gives 0 again, and a fifth number, with four showing, gets 4 % 3
  // = 1.
  number.StackSlot = free != taken.end() ? static_cast<int>(free - taken.begin()) : shown % places;
  number.Landing = landing;
  // Slot 2 with a step of 0.5 puts the number 1 above the landing point.
  number.GetNode()->SetWorldPosition(landing + Vec3(0, static_cast<float>(number.StackSlot) * stackStep, 0));
}

Ref<DamageValue> DamageValueContainer::GetUnusedDamageValue() {
  return Take("未使用のDamageValueがありません　totalCount=");
}

}  // namespace Vantle
