/*
 * Builds members from the player's records and the master tables, and keeps them in three shared
 * places: a table by the player's character id, groups by character id, and a list for sorting. A
 * build first fetches the character and level rows, then fills in what the character always has,
 * and last the stats and values of this one member. Adding a member takes both Set and
 * SetSortList, while removing or clearing goes through all three places at once. The member on the
 * detail screen is held separately.
 */
#include "domain/member/member_information.h"

#include "base/log.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"
#include "domain/player/player.h"
#include "domain/shared/record_groups.h"
#include "domain/skill/skill_factories.h"

namespace Vantle {

namespace {

// The member and the book entry are replaced together by one call, so the detail screen does not
// pair a new member with an old entry.
struct MemberDetailSubject {
  std::shared_ptr<MemberInformation> member;
  std::shared_ptr<CharacterBookInformation> bookEntry;
};

StaticStore<RecordGroups<MemberInformation>> membersByCharacter;
// File-level stores like this one are shared by all repository objects, which is why those can be
// created on the spot and hold nothing themselves.
StaticStore<SharedList<MemberInformation>> memberSortList;
StaticStore<MemberDetailSubject> detailSubject;

// Logs the missing id before NotNull deals with the null, so that the log tells which row is
// absent.
std::shared_ptr<MasterCharacterDto> RequiredCharacterRow(int characterId) {
  auto row = MasterCharacterRepository().Find(characterId);
  if (!row) Log::Error("Not Found master_characters id:{0}", characterId);
  return NotNull(std::move(row), "the master character");
}

// Levels are kept per level group, not per character, so the row is found by the character's group
// and the level number.
std::shared_ptr<MasterCharacterLevelDto> RequiredLevelRow(const MasterCharacterDto& character, int level) {
  auto row = MasterCharacterLevelRepository().Find(character.characterLevelGroupId, level);
  if (!row) {
    Log::Error("Not Found master_character_levels character_level_group_id:{0} level_number :{1}",
               character.characterLevelGroupId, level);
  }
  return NotNull(std::move(row), "the master character level");
}

// A limit break scales the stats that the level has already scaled and rounded. Hit points do not gain from it.
BaseStats MemberStats(const MasterCharacterDto& character, const MasterCharacterLevelDto& level, int limitBreak) {
  BaseStats stats;
  stats.ScaleStats(character, level);
  // Without a limit break there is no correction to apply, and the table is not asked for a row 0.
  if (limitBreak < 1) return stats;

  // From 1 upward a row is required for the character's limit break group.
  const auto row = NotNull(MasterCharacterLimitBreakRepository().Find(character.characterLimitBreakGroupId, limitBreak),
                           "the master character limit break");
  stats.AttackPower = StatSpecification::Calculate(stats.AttackPower, row->attackCorrection);
  stats.Defence = StatSpecification::Calculate(stats.Defence, row->defenseCorrection);
  stats.RecoveryPower = StatSpecification::Calculate(stats.RecoveryPower, row->recoverCorrection);
  return stats;
}

// What every member of the character has, whatever its training.
MemberInformation UntrainedMember(const MasterCharacterDto& character) {
  MemberInformation member{
      .CharacterId = character.id,
      .CharacterCategoryId = character.characterCategoryId,
      .BookNumber = character.bookNumber,
      .MaxLevel = character.maxLevelNumber,
      .LevelGroupId = character.characterLevelGroupId,
      .Name = character.name,
      .Rarity = static_cast<Rarity>(character.characterRarityId),
      .RarityIconColorId = character.characterRarityIconId,
      .Attribute = static_cast<Attribute>(character.attributeId),
      .SubAttribute = static_cast<Attribute>(character.subAttributeId),
      .CharacteristicType = static_cast<CharacteristicType>(character.occupationId),
      .MaxLuck = character.maxFortuneValue,
      .AttackRangeType = static_cast<AttackRangeType>(character.attackRangeId),
      .SalePrice = character.givingSaleGameMoney,
      .CharacterVoice = character.characterVoice,
  };
  // A character without charge skills keeps the member's default value, and the skill factory is
  // not called.
  const auto chargeSkills =
      MasterCharacterChargeSkillRepository().FindByGroupNumber(character.characterChargeSkillGroupNumber);
  if (!chargeSkills.empty()) member.ChargeSkills = CharacterChargeSkillInformationFactory().CreateList(chargeSkills);
  // A character may awaken into several others, so each possible result is listed.
  for (const auto& awakening : MasterCharacterEvolveGroupRepository().FindByCharacterId(character.id)) {
    member.AfterAwakeningCharacterIds.push_back(awakening->evolveCharacterId);
  }
  // The asset bundle is optional, unlike the character and level rows: without it the tag name
  // stays empty.
  if (const auto bundle = MasterAssetbundleRepository().Find(character.assetbundleId)) {
    member.CharacterAssetBundleTagName = bundle->tagName;
  }
  return member;
}

}  // namespace

// Works the stats out afresh from the master rows instead of scaling the present ones, so repeated
// changes do not pile up rounding. The current limit break is applied again. Level is written
// last, after the lookups and the calculation.
void MemberInformation::SetLevel(int value) {
  const auto character = RequiredCharacterRow(CharacterId);
  CopyStats(MemberStats(*character, *RequiredLevelRow(*character, value), LimitBreak));
  Level = value;
}

// Does nothing for a member without an active skill.
void MemberInformation::SetActiveSkillLevel(int value) {
  if (ActiveSkill) ActiveSkill->LevelUp(value);
}

bool MemberInformation::IsMaxLimitBreak() const { return LimitBreak >= GameConstant::LIMIT_BREAK_LIMIT; }

// Most of these arguments are plain ints, so their order must follow the long overload exactly; a
// swapped pair would compile unnoticed.
std::shared_ptr<MemberInformation> MemberInformationFactory::Create(const UserCharacterDto& dto, int userId) const {
  return Create(dto.characterId, dto.characterLevelNumber, dto.skillLevelNumber, dto.limitBreakValue,
                dto.characterLevelExperience, dto.id, userId, dto.fortuneValue, dto.favoriteFlag, dto.isNewCharacter);
}

std::shared_ptr<MemberInformation> MemberInformationFactory::Create(int characterId, int level, int activeSkillLevel,
                                                                    int limitBreak, int experiencePoint,
                                                                    int userCharacterId, int userId, int luck,
                                                                    bool favoriteFlag, bool isNew) const {
  // Both rows are fetched before anything is built, because the stats and the experience depend on
  // them.
  const auto character = RequiredCharacterRow(characterId);
  const auto levelRow = RequiredLevelRow(*character, level);

  auto member = Share(UntrainedMember(*character));
  member->CopyStats(MemberStats(*character, *levelRow, limitBreak));
  member->UserCharacterId = userCharacterId;
  member->OwnerUserId = userId;
  member->Level = level;
  // Pairs the experience figure of the level row with the points that the member has gathered.
  member->ExperiencePoint = {levelRow->levelExperience, experiencePoint};
  member->Luck = luck;
  member->ActiveSkill = CharacterActiveSkillInformationFactory().Create(character->skillId, activeSkillLevel);
  member->IsProtected = favoriteFlag;
  member->IsNew = isNew;
  member->LimitBreak = limitBreak;
  return member;
}

// Rebuilds the member rather than copying it. Only the values passed here carry over; stats,
// skills and names are derived again from the master rows.
std::shared_ptr<MemberInformation> MemberInformationFactory::Create(const MemberInformation& member) const {
  return Create(member.CharacterId, member.Level, member.ActiveSkillLevel(), member.LimitBreak,
                member.ExperiencePoint.Value, member.UserCharacterId, member.OwnerUserId, member.Luck,
                member.IsProtected, member.IsNew);
}

// Makes a member that belongs to no player: the zeros are the experience, the player's character
// id, the owner and the luck. It is neither protected nor new, and it is not stored.
std::shared_ptr<MemberInformation> MemberInformationFactory::CreateMaxLevel(int characterId, int activeSkillLevel,
                                                                            int limitBreak) const {
  const int maxLevel = RequiredCharacterRow(characterId)->maxLevelNumber;
  return Create(characterId, maxLevel, activeSkillLevel, limitBreak, 0, 0, 0, 0, false, false);
}

// Leaves the sort list alone; a caller that wants the member there adds it with SetSortList, as
// the add service below does.
void MemberInformationRepository::Set(const std::shared_ptr<MemberInformation>& member) const {
  TableRepository::Set(member);
  membersByCharacter->Add(member->CharacterId, member);
}

// Takes its own shared pointer on purpose of lifetime: a reference into the sort list could lose
// its record halfway, while this copy keeps the member alive until all three places have dropped
// it.
void MemberInformationRepository::Remove(std::shared_ptr<MemberInformation> member) const {
  if (!member) return;
  Table().Remove(member->UserCharacterId);
  membersByCharacter->Remove(member->CharacterId, member);
  RemoveRecord(SortList(), member);
}

// All three must be emptied together, or lookups by character and the sort list would still return
// members that the table no longer knows.
void MemberInformationRepository::Clear() const {
  TableRepository::Clear();
  membersByCharacter->EmptyAll();
  SortList().clear();
}

std::shared_ptr<SharedList<MemberInformation>> MemberInformationRepository::FindByCharacterId(int characterId) const {
  return membersByCharacter->Find(characterId);
}

// Hands out the stored list itself, so sorting or erasing through the reference changes it for
// every user of the repository.
SharedList<MemberInformation>& MemberInformationRepository::SortList() const { return *memberSortList; }

std::shared_ptr<MemberInformation> MemberDetailRepository::Member() { return detailSubject->member; }

std::shared_ptr<CharacterBookInformation> MemberDetailRepository::CharacterBookInformation() {
  return detailSubject->bookEntry;
}

void MemberDetailRepository::Set(std::shared_ptr<MemberInformation> value,
                                 std::shared_ptr<Vantle::CharacterBookInformation> characterBookInformation) const {
  *detailSubject = {std::move(value), std::move(characterBookInformation)};
}

// Needs the logged-in player to be known, since its id becomes the owner of each new member. Each
// record is stored before the next is built.
void AddMemberInformationService::Add(const std::vector<UserCharacterDto>& userCharacterDtoList) const {
  const MemberInformationRepository members;
  for (const auto& dto : userCharacterDtoList) {
    const auto member = MemberInformationFactory().Create(dto, PlayerRepository::LoggedInPlayer().Id);
    members.Set(member);
    members.SetSortList(member);
  }
}

}  // namespace Vantle
