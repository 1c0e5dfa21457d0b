#pragma once

namespace Vantle {

// A use of an active skill that the battle screen has accepted and not yet played.
struct ReserveActiveSkillData {
  enum class Type : int { None = 0, Player = 1, Equipment = 2, Member = 3 };

  Type SkillType = Type::None;
  int CharacterId = 0;
  int ComboCount = 0;

  ReserveActiveSkillData() = default;
  ReserveActiveSkillData(Type type, int characterId, int comboCount)
      : SkillType(type), CharacterId(characterId), ComboCount(comboCount) {}
};

}  // namespace Vantle
