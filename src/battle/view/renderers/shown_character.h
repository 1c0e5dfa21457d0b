// A battle character as the player sees it: its figure on the field, its gauge and its shadow, whichever of the three
// kinds it is. A figure or gauge that is missing is skipped, and every continuation still comes.
//
// The rules have finished the whole phase before any of it is shown, so the character's own hit points are already
// the final ones. Gauges therefore move by the recorded amounts, and meet the rules again at the end of the phase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/actions/status_ticks.h"
#include "battle/view/field/field_in_game_character_base.h"

namespace Vantle {

class CharacterGaugePool;

using StatusEffect = FieldInGameCharacterBase::StatusEffectType;

class ShownCharacter {
 public:
  // Logs an error for a character of no known kind.
  explicit ShownCharacter(CharacterPtr shown);

  // On the field; the field's origin without a figure.
  Vec3 Place() const;
  void Face(Vec3 place) const;
  void Face(FieldDirection direction) const;
  void ResetAnimation() const;

  // The number and the gauge. A null damage, that of a target which the effect passed over, shows nothing.
  void ShowDamage(const DamagePtr& damage) const;
  // The same with a flinch.
  void ShowHit(const DamagePtr& damage) const;
  void ShowRecovery(int amount, bool animation) const;

  void AddStatus(const std::shared_ptr<InGameBufferData>& buff) const;
  void AddStatus(const AilmentPtr& ailment) const;
  void SetStatuses(const StatusSnapshot& statuses) const;

  void PlayStatusEffect(StatusEffect effect, const Handler<>& then) const;
  void Attack(Vec3 target, const Handler<>& then) const;

  // The rest is for enemies and NPCs: the player has no shadow, and a gauge that stays in the footer.
  void Walk(const std::vector<PuzzleBoardPoint>& path, const Handler<>& then) const;
  // Completes at once for one who is already gone, and for the player.
  void Fall(const Handler<>& then) const;
  void ShowGauge() const;
  // Also frees the gauge of one who does not survive the phase.
  void HideGauge() const;
  void PlaceGauge(PuzzleBoardPoint cell) const;
  void SetShadow(bool dark, PuzzleBoardPoint cell) const;

  CharacterPtr Character;
  Ref<FieldInGameCharacterBase> View;

 private:
  Ref<CharacterGaugePool> pool;  // Empty for the player.
};

// As the log spells it.
std::string CharacterTypeName(const InGameCharacterData& character);

}  // namespace Vantle
