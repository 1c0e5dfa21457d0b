// The party in battle. Its members do not stand on the board: they fight from the player character's cell.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "domain/friend/friend_information.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct InGameTeamMemberData {
  enum class MemberType : int { None = 0, TeamMemeber = 1, SupportMember = 2 };

  std::vector<PuzzleBoardRect> CreateAttackAreas(PuzzleBoardPoint cell) const;
  std::vector<PuzzleBoardRect> CreateActiveSkillAreas(PuzzleBoardPoint cell) const;
  // The strongest charge skill that a route of so many steps fires, or null.
  std::shared_ptr<CharacterChargeSkillInformation> GetChargeSkill(int chargeCount) const;
  // Raises attack and defence for good, so it is applied once a battle.
  void SetPassiveBuff(const PassiveSkillList& passiveSkills);

  MemberType Type = MemberType::None;
  int UserCharacterId = 0;  // 0 for the support member.
  int CharacterId = 0;
  int IconAssetBundleId = 0;
  int CutinAssetBundleId = 0;
  int VoiceAssetBundleId = 0;
  int Level = 0;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  Vantle::Attribute SubAttribute = Vantle::Attribute::None;
  Vantle::CharacteristicType CharacteristicType = Vantle::CharacteristicType::None;
  int Hitpoint = 0;
  int AttackPower = 0;
  int Defence = 0;
  int RecoveryPower = 0;
  float Critical = 0.0f;
  float Evasion = 0.0f;
  Vantle::AttackRange AttackRange;
  std::shared_ptr<CharacterActiveSkillInformation> ActiveSkill;
  Vantle::ActiveSkillPower ActiveSkillPower;
  std::vector<std::shared_ptr<CharacterChargeSkillInformation>> ChargeSkills;
  VANTLE_FIELDS(Type, UserCharacterId, CharacterId, IconAssetBundleId, CutinAssetBundleId, VoiceAssetBundleId, Level,
                Attribute, SubAttribute, CharacteristicType, Hitpoint, AttackPower, Defence, RecoveryPower, Critical,
                Evasion, AttackRange, ActiveSkill, ActiveSkillPower, ChargeSkills)
};

struct InGameEntryTeam {
  // The members, then the support member if there is one. No entry is null.
  MemberList GetAll() const;
  // Id 0 finds the support member.
  MemberPtr GetMember(int userCharacterId) const;
  void SetPassiveBuff(const PassiveSkillList& passiveSkills);
  bool IsEnableCooperationAttack() const;

  MemberList Members;
  std::shared_ptr<SupportPlayerInformation> SupportPlayer;
  MemberPtr SupportMember;
  VANTLE_FIELDS(Members, SupportPlayer, SupportMember)
};

class InGameEntryTeamRepository {
 public:
  explicit InGameEntryTeamRepository(Battle& battle) : battle(&battle) {}

  // Throws while another team is stored.
  void Set(std::shared_ptr<InGameEntryTeam> team);
  std::shared_ptr<InGameEntryTeam> Team() const;
  void Clear();

 private:
  Battle* battle;
};

}  // namespace Vantle
