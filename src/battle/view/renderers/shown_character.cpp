/*
 * Turns requests about a battle character into calls on its field figure, its gauge and the block
 * board's shadows. The constructor looks up the figure and the gauge pool once, and the methods
 * check them before use, so a character without either can still be passed around. Methods that
 * take a continuation either hand it to the figure's completion handler or call it at once when
 * there is nothing to play. The player's hit points go to a separate gauge, reached through the
 * hitpoint gauges and not through the pool.
 */
#include "battle/view/renderers/shown_character.h"

#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/effects/damage_effect.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/renderers/battle_views.h"

namespace Vantle {
namespace {

// Applies one change to the status icons and then refreshes the display; a character without a
// gauge is skipped.
template <class Change>
void ChangeStatusIcons(const CharacterPtr& character, Change change) {
  const Ref<StatusIconGauge> gauge = Views().hitpointGauges->GaugeOf(character);
  if (!gauge) return;
  change(*gauge);
  gauge->ShowChangeStatus();
}

}  // namespace

std::string CharacterTypeName(const InGameCharacterData& character) {
  if (character.IsPlayer()) return "PlayerCharacter";
  if (character.IsNonPlayer()) return "NonPlayerCharacter";
  if (character.IsEnemy()) return "EnemyCharacter";
  // A kind outside the three is logged by its number, so a type of 7 gives "7", while 0 gives
  // "None".
  const int number = static_cast<int>(character.Type);
  return number == 0 ? "None" : std::to_string(number);
}

ShownCharacter::ShownCharacter(CharacterPtr shown) : Character(NotNull(std::move(shown), "a character to show")) {
  if (Character->IsPlayer() || Character->IsNonPlayer() || Character->IsEnemy()) {
    View = Views().characterBoard->GetCharacter(Character);
    pool = Views().hitpointGauges->PoolOf(Character);
  } else {
    // The figure and the pool stay empty here, so later calls find nothing to animate, but the
    // continuations still run.
    Log::Error("Not Found:{0}", CharacterTypeName(*Character));
  }
}

Vec3 ShownCharacter::Place() const { return View ? View->GetNode()->LocalPosition() : Vec3(); }

void ShownCharacter::Face(Vec3 place) const {
  if (View) View->SetDirection(place);
}

void ShownCharacter::Face(FieldDirection direction) const {
  if (View) View->SetDirection(direction);
}

void ShownCharacter::ResetAnimation() const {
  if (View) View->ResetAnimation();
}

void ShownCharacter::ShowDamage(const DamagePtr& damage) const {
  if (!damage || !View) return;
  DamageEffectContainer::ShowDamageAt(View->GetPosition(), damage);
  // The player's loss goes to the separate gauge; the pool is empty for the player, so the line
  // below serves enemies and NPCs.
  if (Character->IsPlayer()) Views().hitpointGauges->PlayerHitpoint()->SubtractValue(Character, damage, true);
  if (pool) pool->ShowSubtract(Character, damage, View->GetPosition(), true);
}

void ShownCharacter::ShowHit(const DamagePtr& damage) const {
  // The flinch needs both a damage and a figure, the same two things that ShowDamage checks for
  // itself.
  if (damage && View) View->PlayDamageAnimation();
  ShowDamage(damage);
}

void ShownCharacter::ShowRecovery(int amount, bool animation) const {
  if (View) DamageEffectContainer::ShowRecoveryAt(View->GetPosition(), amount);
  if (Character->IsPlayer()) Views().hitpointGauges->PlayerHitpoint()->AddValue(Character, amount, animation);
  if (const auto gauge = pool ? pool->GetGauge(Character) : nullptr) {
    // This gauge takes a share of the maximum, whereas the player's gauge above takes the plain
    // amount.
    gauge->AddValue(HitpointRatio(amount, Character->Hitpoint.Max), animation);
  }
}

void ShownCharacter::AddStatus(const std::shared_ptr<InGameBufferData>& buff) const {
  ChangeStatusIcons(Character, [&](StatusIconGauge& gauge) { gauge.AddStatusBuffer(buff); });
}

void ShownCharacter::AddStatus(const AilmentPtr& ailment) const {
  ChangeStatusIcons(Character, [&](StatusIconGauge& gauge) { gauge.AddAStatusAilment(ailment); });
}

void ShownCharacter::SetStatuses(const StatusSnapshot& statuses) const {
  ChangeStatusIcons(Character, [&](StatusIconGauge& gauge) {
    gauge.SetStatusBuffers(statuses.StatusBuffers);
    gauge.SetStatusAilments(statuses.StatusAilments);
  });
}

void ShownCharacter::PlayStatusEffect(StatusEffect effect, const Handler<>& then) const {
  // An inactive figure is treated like a missing one, so the chain behind this effect does not
  // wait for it.
  if (!View || !View->IsActive()) return then();
  OnNext(View->StatusEffectCompleteHandler(effect), then);
  View->PlayStatusEffect(effect);
}

void ShownCharacter::Attack(Vec3 target, const Handler<>& then) const {
  if (!View) return then();
  View->OnAttackCompleteHandler = then;
  View->SetDirection(target);
  View->PlayAttackAnimation();
  // The swing belongs to the protagonist's job and sex; enemies and NPCs strike without it.
  if (Character->IsPlayer()) InGameSound::PlaySe(SessionOf(*View).SE_PLAYER_ATTACK);
}

void ShownCharacter::Walk(const std::vector<PuzzleBoardPoint>& path, const Handler<>& then) const {
  // The emptiness test must come first, since front() and back() below are undefined on an empty
  // path.
  if (!View || path.empty()) return then();
  HideGauge();
  SetShadow(false, path.front());
  // The walker is copied because callers use temporaries that are gone before the arrival, and the
  // goal is copied for the same reason. For a path from (2,3) to (4,3), the shadow is cleared at
  // (2,3) and set again at (4,3). The gauge is moved to the figure's new place before it is shown.
  OnNext(View->OnMoveCompleteHandler, [walker = *this, goal = path.back(), then] {
    if (walker.pool) walker.pool->SetPosition(walker.Character, walker.View->GetPosition());
    walker.ShowGauge();
    walker.SetShadow(true, goal);
    then();
  });
  View->Move(path);
}

void ShownCharacter::Fall(const Handler<>& then) const {
  // Gauge and shadow go first, so they are removed even when no fall is played.
  HideGauge();
  SetShadow(false, Character->Position);
  // The protagonist's figure never plays a fall of its own; it goes down with the failure telop.
  if (!View || !View->IsActive() || Character->IsPlayer()) return then();
  View->OnDieCompleteHandler = then;
  View->PlayDieAnimation();
}

void ShownCharacter::ShowGauge() const {
  if (pool) pool->Show(Character, false);
}

void ShownCharacter::HideGauge() const {
  if (pool) pool->Hide(Character);
}

void ShownCharacter::PlaceGauge(PuzzleBoardPoint cell) const {
  if (pool) pool->SetPosition(Character, cell, Character->Size);
}

void ShownCharacter::SetShadow(bool dark, PuzzleBoardPoint cell) const {
  Views().blockBoard->SetShadow(dark, cell, Character->Size);
}

}  // namespace Vantle
