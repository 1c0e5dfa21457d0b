// The record of one hit or one recovery, as the view shows it.
#pragma once

#include "base/fields.h"
#include "battle/rules/battle_types.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

struct DamageInformation {
  // Not the numbering of InGameCharacterData::CharacterType.
  enum class CharacterType : int { None = 0, Player = 1, Member = 2, Npc = 3, Enemy = 4, Gimmick = 5 };

  static CharacterType GetTargetType(const CharacterPtr& character);

  int Value = 0;
  bool Dead = false;
  Attribute AttackAttribute = Attribute::None;
  bool Miss = false;
  bool Critical = false;
  bool Weak = false;
  bool Resist = false;
  int HitCount = 0;
  bool Uncontrollable = false;  // This hit started the boss's uncontrollable mode.
  CharacterType AttckerType = CharacterType::None;
  CharacterType TargetType = CharacterType::None;
  VANTLE_FIELDS(Value, Dead, AttackAttribute, Miss, Critical, Weak, Resist, HitCount, Uncontrollable, AttckerType,
                TargetType)
};

}  // namespace Vantle
