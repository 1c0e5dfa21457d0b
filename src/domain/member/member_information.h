#pragma once

// A character that the player owns, or one built from master data alone for a preview or as a support.

#include <optional>
#include <string>

#include "domain/player/experience_point.h"
#include "domain/shared/record_repository.h"
#include "domain/shared/stat_specification.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct CharacterBookInformation;
struct UserCharacterDto;

struct MemberInformation : BaseStats {
  int UserCharacterId = 0;  // 0 when built from master data alone.
  int CharacterId = 0;
  int OwnerUserId = 0;  // 0 unless the member is the player's own.
  int CharacterCategoryId = 0;
  int BookNumber = 0;
  int Level = 0;
  int MaxLevel = 0;
  int LevelGroupId = 0;
  Vantle::ExperiencePoint ExperiencePoint;
  std::string Name;
  Vantle::Rarity Rarity = Vantle::Rarity::Rarity1;
  int RarityIconColorId = 0;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  Vantle::Attribute SubAttribute = Vantle::Attribute::None;
  Vantle::CharacteristicType CharacteristicType = Vantle::CharacteristicType::None;
  int Luck = 0;
  int MaxLuck = 0;
  std::shared_ptr<CharacterActiveSkillInformation> ActiveSkill;             // Null for a member without one.
  std::optional<SharedList<CharacterChargeSkillInformation>> ChargeSkills;  // Absent rather than empty.
  Vantle::AttackRangeType AttackRangeType = Vantle::AttackRangeType::None;
  int SalePrice = 0;  // Before the level's correction.
  std::vector<int> AfterAwakeningCharacterIds;
  bool IsProtected = false;
  bool IsNew = false;
  std::string CharacterAssetBundleTagName;
  int LimitBreak = 0;
  std::string CharacterVoice;
  VANTLE_FIELDS(UserCharacterId, CharacterId, OwnerUserId, CharacterCategoryId, BookNumber, Level, MaxLevel,
                LevelGroupId, ExperiencePoint, Name, Rarity, RarityIconColorId, Attribute, SubAttribute,
                CharacteristicType, Hitpoint, AttackPower, Defence, RecoveryPower, EvasionRate, CriticalRate, Luck,
                MaxLuck, ActiveSkill, ChargeSkills, AttackRangeType, SalePrice, AfterAwakeningCharacterIds, IsProtected,
                IsNew, CharacterAssetBundleTagName, LimitBreak, CharacterVoice)

  // The only setter that recomputes the stats, so set the limit break before the level.
  void SetLevel(int value);
  void SetLimitBreak(int value) { LimitBreak = value; }
  void SetExperiencePoint(Vantle::ExperiencePoint value) { ExperiencePoint = value; }
  void SetProtect(bool value) { IsProtected = value; }
  void SetLuck(int value) { Luck = value; }
  // Does nothing for a member without an active skill.
  void SetActiveSkillLevel(int value);

  int ActiveSkillLevel() const { return ActiveSkill ? ActiveSkill->Level : 0; }
  bool IsMaxLevel() const { return Level >= MaxLevel; }
  bool IsMaxLimitBreak() const;
  bool IsMaxLuck() const { return Luck >= MaxLuck; }
};

// Throws when the character, its level or its limit break has no master row.
class MemberInformationFactory {
 public:
  std::shared_ptr<MemberInformation> Create(const UserCharacterDto& dto, int userId) const;
  std::shared_ptr<MemberInformation> Create(int characterId, int level, int activeSkillLevel, int limitBreak,
                                            int experiencePoint, int userCharacterId, int userId, int luck,
                                            bool favoriteFlag, bool isNew) const;
  // An independent copy, such as the "before" of a training.
  std::shared_ptr<MemberInformation> Create(const MemberInformation& member) const;
  std::shared_ptr<MemberInformation> CreateMaxLevel(int characterId, int activeSkillLevel, int limitBreak) const;
};

class MemberInformationRepository : public TableRepository<MemberInformation, &MemberInformation::UserCharacterId> {
 public:
  // Leaves the sort list alone: see SetSortList.
  void Set(const std::shared_ptr<MemberInformation>& member) const;
  void Remove(std::shared_ptr<MemberInformation> member) const;
  void Clear() const;

  // The stored list itself; null when no member of the character was ever stored.
  std::shared_ptr<SharedList<MemberInformation>> FindByCharacterId(int characterId) const;

  // What the member lists show, in their order.
  SharedList<MemberInformation>& SortList() const;
  SharedList<MemberInformation>& GetSortList() const { return SortList(); }
  void SetSortList(std::shared_ptr<MemberInformation> member) const { SortList().push_back(std::move(member)); }
  void SetAllSortList(SharedList<MemberInformation> members) const { SortList() = std::move(members); }
};

// The subject of the member detail screen.
class MemberDetailRepository {
 public:
  static std::shared_ptr<MemberInformation> Member();
  // Null unless the screen was opened from the character book.
  static std::shared_ptr<Vantle::CharacterBookInformation> CharacterBookInformation();
  void Set(std::shared_ptr<MemberInformation> value,
           std::shared_ptr<Vantle::CharacterBookInformation> characterBookInformation) const;
};

// Stores members that the server has granted, at the end of the sort list.
class AddMemberInformationService {
 public:
  void Add(const std::vector<UserCharacterDto>& userCharacterDtoList) const;
};

}  // namespace Vantle
