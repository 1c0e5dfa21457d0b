// Everyone who stands on the board: the player character, the escorted NPC and the enemies.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/characters/active_skill_power.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/characters/drop_item_data.h"
#include "battle/rules/characters/status_effects.h"
#include "core/board/field_direction.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_board_rect.h"
#include "core/board/puzzle_constant.h"
#include "core/board/size.h"
#include "core/enums/shared_enums.h"
#include "domain/equipment/equipment_information.h"
#include "domain/shared/attack_range.h"
#include "domain/shared/stat_values.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct LayoutInformationBase;

enum class EnemyActionPatternType : int {
  Come = 1,
  ComeAim = 2,
  Aim = 3,
  Away = 4,
  AwayAim = 5,
  Wait = 6,
  Follow = 101,
  Confluence = 102,
};

// Limits a skill effect to the characters of one attribute or job.
enum class EffectTargetType : int {
  All = -1,
  None = 0,
  Spade = 1,
  Heart = 2,
  Clubs = 3,
  Diamond = 4,
  Soldier = 5,
  Sniper = 6,
  Engineer = 7,
  Command = 8,
};

using PassiveSkillList = std::vector<std::shared_ptr<EquipmentPassiveSkillInformation>>;
using EnemySkillList = std::vector<std::shared_ptr<EnemyCharacterSkillInformation>>;

struct InGameCharacterData {
  enum class CharacterType : int { None = 0, PlayerCharacter = 1, NonPlayerCharacter = 2, EnemyCharacter = 3 };

  // Where a wave's layout names no cell.
  static constexpr PuzzleBoardPoint DefaultPlayerPosition{PuzzleConstant::DefaultStartPositionX,
                                                          PuzzleConstant::DefaultStartPositionY};
  static constexpr PuzzleBoardPoint DefaultNonPlayerPosition{PuzzleConstant::DefaultNPCStartPositionX,
                                                             PuzzleConstant::DefaultNPCStartPositionY};

  InGameCharacterData() = default;
  // A character of that kind that faces the viewer; the factories fill in the rest.
  explicit InGameCharacterData(CharacterType type) : Type(type), Direction(FieldDirection::Down) {}
  // A stand-in with nothing but stats and a place, for range searches.
  InGameCharacterData(CharacterType type, Vantle::Hitpoint hitpoint, Vantle::Attribute attribute,
                      Vantle::CharacteristicType characteristicType, Vantle::AttackPower attackPower,
                      Vantle::Defence defence, Vantle::RecoveryPower recoveryPower, CriticalRaito critical,
                      Vantle::Evasion evasion, Vantle::AttackRange attackRange, Vantle::Size size,
                      PuzzleBoardPoint position);

  bool IsPlayer() const { return Type == CharacterType::PlayerCharacter; }
  bool IsNonPlayer() const { return Type == CharacterType::NonPlayerCharacter; }
  bool IsEnemy() const { return Type == CharacterType::EnemyCharacter; }
  bool IsEffectTarget(EffectTargetType filter) const;

  // Areas in board cells. Without a cell they lie around the character's own position.
  PuzzleBoardRect Rect() const;
  std::vector<PuzzleBoardRect> CreateAttackAreas(std::optional<PuzzleBoardPoint> cell = std::nullopt) const;
  std::vector<PuzzleBoardRect> CreateSkillAreas(std::optional<PuzzleBoardPoint> cell = std::nullopt) const;
  std::vector<PuzzleBoardRect> CreateActiveSkillAreas() const;
  std::vector<PuzzleBoardRect> CreateMovableAreas() const;

  void SetPosition(PuzzleBoardPoint position) { Position = position; }
  // Places the player or an NPC for a new wave. The entry may be null.
  void SetPosition(const LayoutInformationBase* layout);
  void SetDirection(FieldDirection direction) { Direction = direction; }
  void SetTracking(bool isTracking);

  // The strongest charge skill that a route of so many steps fires, or null.
  std::shared_ptr<PlayerChargeSkillInformation> GetChargeSkill(int chargeCount) const;
  void SetUseSkill(const std::shared_ptr<EnemyCharacterSkillInformation>& skill);
  // Also replaces the current skill with one from the emergency list.
  void StartUncontrollable(RandomGenerator& random);

  bool HasStatusAilment(StatusAilmentEffectType type) const { return GetStatusAilmentData(type) != nullptr; }
  std::shared_ptr<InGameStatusAilmentData> GetStatusAilmentData(StatusAilmentEffectType type) const;
  bool AddChangeStatusAilment(const std::shared_ptr<InGameStatusAilmentData>& ailment);
  void RemoveStatusAilmentData(StatusAilmentEffectType type);
  void ResetStatusAilmentData() { StatusAilments.clear(); }

  std::shared_ptr<InGameBufferData> GetStatusBufferData(StatusBufferEffectType type, Vantle::Attribute attribute,
                                                        Vantle::CharacteristicType job) const;
  bool AddStatusBufferData(const std::shared_ptr<InGameBufferData>& buffer);
  void RemoveStatusBufferData(StatusBufferEffectType type, Vantle::Attribute attribute, Vantle::CharacteristicType job);
  void ResetStatusBufferData() { StatusBuffers.clear(); }

  // Factors around 1, not clamped. The attribute and job are always those of the one who acts.
  float GetStatusBufferValue(StatusBufferEffectType type, Vantle::Attribute attribute,
                             Vantle::CharacteristicType job) const;
  float GetAttackBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const;
  float GetDefenceBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const;
  float GetRecoveryBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const;
  float GetCriticalBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const;
  float GetEvasionBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const;

  CharacterType Type = CharacterType::None;
  Vantle::Hitpoint Hitpoint;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  Vantle::CharacteristicType CharacteristicType = Vantle::CharacteristicType::None;
  Vantle::AttackPower AttackPower;
  Vantle::Defence Defence;
  Vantle::RecoveryPower RecoveryPower;
  CriticalRaito Critical;
  Vantle::Evasion Evasion;
  Vantle::AttackRange AttackRange;
  Vantle::Size Size;
  PuzzleBoardPoint Position;  // The top-left cell.
  FieldDirection Direction = FieldDirection::None;
  std::shared_ptr<DamageInformation> LastAttackedDamage;
  std::vector<std::shared_ptr<InGameBufferData>> StatusBuffers;
  std::vector<std::shared_ptr<InGameStatusAilmentData>> StatusAilments;
  int AssetBundleId = 0;

  // The player only.
  int Sex = 0;
  std::shared_ptr<PlayerActiveSkillInformation> ActiveSkill;
  Vantle::ActiveSkillPower ActiveSkillPower;
  std::vector<std::shared_ptr<PlayerChargeSkillInformation>> ChargeSkills;
  std::shared_ptr<EquipmentInformation> Equipment;
  Vantle::ActiveSkillPower EquipmentSkillPower;
  PassiveSkillList EquipmentPassiveSkills;

  // NPCs and enemies.
  int Id = 0;           // Unique among the battle's characters of the same type.
  int CharacterId = 0;  // The master enemy row.
  int LevelNumber = 0;
  int WalkCount = 0;
  int AttackTargetTypeId = 0;
  EnemyActionPatternType ActionPattern{};
  std::shared_ptr<EnemyCharacterSkillInformation> CurrentEnemySkillInformation;
  int CurrentSkillPriority = 0;
  EnemySkillList EnemySkillInformations;
  EnemySkillList EmergencyEnemySkillInformations;

  // NPCs only.
  bool TrackingFlag = false;  // Follows the player once rescued.
  bool IsTracking = false;

  // Enemies only.
  int WaveId = 0;
  bool Boss = false;
  bool EnableEmergencyAction = false;
  EnemyActionPatternType EmergencyActionPattern{};
  std::vector<DropItemData> DropItems;
  int DropGameMoney = 0;

  VANTLE_FIELDS(Type, Hitpoint, Attribute, CharacteristicType, AttackPower, Defence, RecoveryPower, Critical, Evasion,
                AttackRange, Size, Position, LastAttackedDamage, StatusBuffers, StatusAilments, AssetBundleId, Sex,
                ActiveSkill, ActiveSkillPower, ChargeSkills, Equipment, EquipmentSkillPower, EquipmentPassiveSkills, Id,
                CharacterId, ActionPattern, EmergencyActionPattern, WalkCount, TrackingFlag, IsTracking, WaveId,
                DropItems, DropGameMoney, LevelNumber, AttackTargetTypeId, Boss, Direction, EnableEmergencyAction,
                CurrentEnemySkillInformation, CurrentSkillPriority, EnemySkillInformations,
                EmergencyEnemySkillInformations)
};

class InGameCharacterSpecification {
 public:
  bool IsDead(const CharacterPtr& character) const;
};

class EnemyUncontrollableSpecification {
 public:
  // Whether this damage, not yet subtracted, takes a boss from above 30 % of its hit points to 30 % or less.
  bool Calculate(const CharacterPtr& target, int damage) const;
};

}  // namespace Vantle
