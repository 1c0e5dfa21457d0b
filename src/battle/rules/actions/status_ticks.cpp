/*
 * Advances buffs and ailments by a turn, removes those that have ended, and works out what
 * regeneration, poison and burn do. CountDown and ReleaseEnded change the character first and then
 * let Capture copy its lists, so a snapshot shows the state after the change.
 */
#include "battle/rules/actions/status_ticks.h"

#include "battle/rules/actions/hit.h"
#include "battle/rules/characters/damage_formulas.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/passive_skill_effect_specification.h"

namespace Vantle {

void StatusSnapshot::CountDown(InGameCharacterData& character) {
  for (const auto& buff : character.StatusBuffers) buff->AdvanceTurn();
  for (const auto& ailment : character.StatusAilments) ailment->AdvanceTurn();
  Capture(character);
}

// Entries still running keep their order.
void StatusSnapshot::ReleaseEnded(InGameCharacterData& character) {
  const auto hasEnded = [](const auto& entry) { return entry->IsEnd(); };
  std::erase_if(character.StatusBuffers, hasEnded);
  std::erase_if(character.StatusAilments, hasEnded);
  Capture(character);
}

// Clones, so later turns do not alter a stored snapshot. It appends to the lists, so one snapshot
// should capture only once.
void StatusSnapshot::Capture(const InGameCharacterData& character) {
  for (const auto& buff : character.StatusBuffers) StatusBuffers.push_back(buff->Clone());
  for (const auto& ailment : character.StatusAilments) StatusAilments.push_back(ailment->Clone());
}

// With both a small and a big regeneration, only the small one is returned, and so only it ticks.
AilmentPtr FindRegeneration(const InGameCharacterData& character) {
  for (const auto size : {StatusAilmentEffectType::RegenerateSmall, StatusAilmentEffectType::RegenerateMiddle,
                          StatusAilmentEffectType::RegenerateBig}) {
    if (auto ailment = character.GetStatusAilmentData(size)) return ailment;
  }
  return nullptr;
}

DamagePtr TickRegeneration(RandomGenerator& random, const CharacterPtr& character,
                           const InGameStatusAilmentData& ailment) {
  const int amount = StatusAilmentRecoverySpecification().Calculate(random, character, ailment.EffectValue);
  DamagePtr recovery = Heal(character, amount, DamageInformation::GetTargetType(character));
  // Set after the healing, so it tells whether the character is dead with the recovery counted in.
  recovery->Dead = InGameCharacterSpecification().IsDead(character);
  return recovery;
}

// The character counts as its own attacker. For the player, the damage is first scaled by
// equipment passives: burn takes the burn value, any other type the poison value.
DamagePtr TickAilmentDamage(RandomGenerator& random, const CharacterPtr& character,
                            const InGameStatusAilmentData& ailment, CharacterList& startUncontrollableEnemies) {
  Hit hit{.Damage = StatusAilmentDamageSpecification().Calculate(random, character, ailment.EffectValue),
          .Attacker = DamageInformation::GetTargetType(character)};
  if (character->IsPlayer()) {
    const PassiveSkillEffectSpecification passives;
    const auto& skills = character->EquipmentPassiveSkills;
    const bool burns = ailment.Type == StatusAilmentEffectType::Burn;
    hit.Damage = ScaleDamage(
        hit.Damage, burns ? passives.GetBurnDamagedBuffValue(skills) : passives.GetPoisionDamagedBuffValue(skills));
  }
  return LandHit(random, character, hit, startUncontrollableEnemies);
}

}  // namespace Vantle
