// The records of the player's buffs and ailments running their course during one action.
#pragma once

#include <utility>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/character_records.h"
#include "battle/rules/actions/status_ticks.h"
#include "battle/rules/battle_types.h"

namespace Vantle {

// Counts every buff and ailment down by one turn and keeps copies of the result. Entries that have
// ended stay on the character until PlayerCharacterStatusRelease.
class PlayerCharacterStatusCountDown final : public CharacterActionBase, public StatusSnapshot {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterStatusCountDown)
  using CharacterActionBase::CharacterActionBase;
  void Execute() { CountDown(*Character); }
};

// Takes the ended entries off the character, then copies the rest.
class PlayerCharacterStatusRelease final : public CharacterActionBase, public StatusSnapshot {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterStatusRelease)
  using CharacterActionBase::CharacterActionBase;
  void Execute() { ReleaseEnded(*Character); }
};

// By itself only shown: what sleep and paralysis prevent is up to the turn.
class PlayerAilmentRecord : public CharacterActionBase {
 public:
  PlayerAilmentRecord(CharacterPtr character, AilmentPtr statusAilmentData)
      : CharacterActionBase(std::move(character)), StatusAilmentData(std::move(statusAilmentData)) {}
  // Accepts the generator only so that RecordAilment can run every ailment record the same way.
  // The damage and regeneration records below declare an Execute of their own.
  void Execute(RandomGenerator& /*random*/) {}

  AilmentPtr StatusAilmentData;
};

// Shared by poison and burn; the ailment's type tells TickAilmentDamage which one it is. Damage
// stays null until Execute has run, and StatusAilmentData must not be null by then.
class PlayerAilmentDamage : public PlayerAilmentRecord {
 public:
  using PlayerAilmentRecord::PlayerAilmentRecord;
  void Execute(RandomGenerator& random) {
    CharacterList startedBosses;  // Stays empty: the player never turns uncontrollable.
    Damage = TickAilmentDamage(random, Character, *StatusAilmentData, startedBosses);
  }

  DamagePtr Damage;
};

// The counterpart that heals: Recovery is filled by Execute, under the same condition that the
// ailment is not null.
class PlayerCharacterRegenerate final : public PlayerAilmentRecord {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterRegenerate)
  using PlayerAilmentRecord::PlayerAilmentRecord;
  void Execute(RandomGenerator& random) { Recovery = TickRegeneration(random, Character, *StatusAilmentData); }

  DamagePtr Recovery;
};

using PlayerCharacterSleep = NamedRecord<"PlayerCharacterSleep", PlayerAilmentRecord>;
using PlayerCharacterParalysis = NamedRecord<"PlayerCharacterParalysis", PlayerAilmentRecord>;
using PlayerCharacterPoison = NamedRecord<"PlayerCharacterPoison", PlayerAilmentDamage>;
using PlayerCharacterBurn = NamedRecord<"PlayerCharacterBurn", PlayerAilmentDamage>;

}  // namespace Vantle
