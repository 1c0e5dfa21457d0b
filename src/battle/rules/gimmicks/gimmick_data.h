// A fixed object on the field (a floor panel, a building or a wall) that counts turns and launches.
#pragma once

#include <optional>
#include <vector>

#include "base/fields.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/field/model_offset.h"
#include "battle/rules/field/object_id.h"
#include "core/board/field_direction.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_board_rect.h"
#include "core/board/size.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/attack_range.h"
#include "domain/shared/attack_range_type.h"
#include "domain/shared/stat_values.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct MasterGimmickDto;

// Numbered like the skill effects of the same meaning.
enum class GimmickEffectType : int {
  None = 0,
  Attack = 1,
  AttackByPercentage = 2,
  AttackDown = 201,
  DeffenceDown = 206,
  Poison = 401,
  Burn = 402,
  Paralysis = 403,
  Sleep = 404,
};

class GimmickData {
 public:
  enum class GimmickType : int { Floor = 1, Building = 2, Wall = 3 };
  // None is a gimmick of the wave's layout.
  enum class AuthorType : int { None = 0, Player = 1, Member = 2, Npc = 3, Enemy = 4 };

  GimmickData() = default;
  // `character` and `member` are those whose skill set the gimmick; a layout gimmick has neither.
  GimmickData(const MasterGimmickDto& dto, const CharacterPtr& character, const MemberPtr& member,
              PuzzleBoardPoint position, int skillComboCount);

  PuzzleBoardRect Rect() const { return {Position.X, Position.Y, Size.Width, Size.Height}; }
  bool IsBroken() const { return Hitpoint.Value < 1; }

  void AdvanceTurn() { ++CurrentTurn; }
  bool IsLaunchTurn() const;
  // Turns until the next launch, a whole span on a launch turn; -1 if it never launches by turns.
  int GetLaunchTurn() const;
  bool IsDisappearanceTurn() const;

  // Who sets it off by standing on it.
  bool IsLaunchableCharacter(const CharacterPtr& character) const;
  // Whom its launch hits.
  bool IsAttackTargetCharacter(const CharacterPtr& character) const;
  // Whose normal attacks hit it.
  bool IsAttackerTargetCharacter(const CharacterPtr& character) const;
  // Whose skills find it.
  bool IsSkillTargetCharacter(const CharacterPtr& character) const;

  std::vector<PuzzleBoardRect> CreateAttackAreas(const AttackRange& attackRange,
                                                 std::optional<PuzzleBoardPoint> position = std::nullopt) const;
  float getSkillComboEnhancedValue(bool isMainEffect, GimmickEffectType effectType, float effectValue,
                                   int skilComboCount) const;

  GimmickType Type = GimmickType::Floor;
  int GimmickId = 0;
  int AssetBundleId = 0;
  int SoundId = 0;
  int BootTypeId = 0;
  int EnableTypeId = 0;
  int StageEffectGroupId = 0;
  int CurrentTurn = 0;
  int BootSpan = 0;
  int DisappearanceTurn = 0;
  bool OneTimeFlag = false;
  int TargetId = 0;
  int AttackerTargetTypeId = 0;
  int AttackTargetTypeId = 0;
  Vantle::Size Size;
  PuzzleBoardPoint Position;
  FieldDirection Direction = FieldDirection::None;
  Vantle::Hitpoint Hitpoint;
  int AttackPower = 0;
  int RecoveryPower = 0;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  Vantle::CharacteristicType CharacteristicType = Vantle::CharacteristicType::None;
  float AttackBuffValue = 1.0f;
  float CriticalBuffValue = 1.0f;
  Vantle::AttackRangeType AttackRangeType = Vantle::AttackRangeType::None;
  bool ThroughBlockFlag = false;
  GimmickEffectType EffectType = GimmickEffectType::None;
  SkillEffectValues mainSkillEffectValue;
  GimmickEffectType SubEffectType = GimmickEffectType::None;
  SkillEffectValues subSkillEffectValue;
  ModelOffset offsetPosition;
  ModelOffset offsetRotation;
  AuthorType Author = AuthorType::None;
  int ComboType = 0;
  int Id = NextObjectId();

  VANTLE_FIELDS(Type, GimmickId, AssetBundleId, SoundId, BootTypeId, EnableTypeId, StageEffectGroupId, CurrentTurn,
                BootSpan, DisappearanceTurn, OneTimeFlag, TargetId, AttackerTargetTypeId, AttackTargetTypeId, Size,
                Position, Direction, Hitpoint, AttackPower, RecoveryPower, Attribute, CharacteristicType,
                AttackBuffValue, CriticalBuffValue, AttackRangeType, ThroughBlockFlag, EffectType, mainSkillEffectValue,
                SubEffectType, subSkillEffectValue, offsetPosition, offsetRotation, Author, ComboType)

 private:
  void InheritFromAuthor(const InGameCharacterData& character, const MemberPtr& member);
};

class GimmickFactory {
 public:
  // Null, with an error in the log, for a row that is neither floor, building nor wall.
  GimmickPtr Create(const MasterGimmickDto& dto, const CharacterPtr& character, const MemberPtr& member,
                    PuzzleBoardPoint position, int skillComboCount) const;
};

}  // namespace Vantle
