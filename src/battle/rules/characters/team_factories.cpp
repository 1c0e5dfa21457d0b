/*
 * Copies the chosen party and the lent support character into battle data. Both kinds pass through
 * InGameTeamMemberFactory, and the support factory then overwrites what sets a lent character
 * apart. Stats arrive without equipment passives, which InGameEntryTeam::SetPassiveBuff multiplies
 * in later.
 */
#include "battle/rules/characters/team_factories.h"

#include "data/master/character_repositories.h"
#include "data/master/item_repositories.h"

namespace Vantle {

MemberPtr InGameTeamMemberFactory::Create(const MemberInformation& member) const {
  auto data = std::make_shared<InGameTeamMemberData>();
  data->Type = InGameTeamMemberData::MemberType::TeamMemeber;
  data->UserCharacterId = member.UserCharacterId;
  data->CharacterId = member.CharacterId;
  // Without a master row the three asset ids stay 0. The icon comes from the character's item row,
  // so it can be missing on its own.
  if (const auto character = MasterCharacterRepository().Find(member.CharacterId)) {
    const auto item = MasterItemRepository().Find(character->itemId);
    data->IconAssetBundleId = item ? item->assetbundleId : 0;
    data->CutinAssetBundleId = character->assetbundleId;
    data->VoiceAssetBundleId = character->voiceAssetbundleId;
  }
  data->Level = member.Level;
  data->Attribute = member.Attribute;
  data->SubAttribute = member.SubAttribute;
  data->CharacteristicType = member.CharacteristicType;
  data->Hitpoint = member.Hitpoint;
  data->AttackPower = member.AttackPower;
  data->Defence = member.Defence;
  data->RecoveryPower = member.RecoveryPower;
  data->Critical = member.CriticalRate;
  data->Evasion = member.EvasionRate;
  data->AttackRange = AttackRangeFactory().Create(member.AttackRangeType, FieldDirection::None);
  data->ActiveSkill = member.ActiveSkill;
  // A member without an active skill needs 0 power.
  data->ActiveSkillPower = {member.ActiveSkill ? member.ActiveSkill->NeedPower : 0, 0};
  // The list is copied in its given order, which GetChargeSkill relies on; a null list leaves the
  // member without charge skills.
  if (member.ChargeSkills) data->ChargeSkills = *member.ChargeSkills;
  return data;
}

MemberPtr InGameSupportMemberFactory::Create(const SupportPlayerInformation& supportPlayer) const {
  const auto lent = MemberInformationFactory().Create(
      supportPlayer.CharacterId, supportPlayer.CharacterLevel, supportPlayer.ActiveSkillLevel, supportPlayer.LimitBreak,
      /*experiencePoint=*/0, /*userCharacterId=*/0, /*userId=*/0, /*luck=*/0, /*favoriteFlag=*/false, /*isNew=*/false);
  auto data = InGameTeamMemberFactory().Create(Deref(lent));
  // Create has marked the data as an ordinary member, so this must follow it. The id of 0 is what
  // GetMember(0) looks for.
  data->Type = InGameTeamMemberData::MemberType::SupportMember;
  data->UserCharacterId = 0;
  data->Level = supportPlayer.CharacterLevel;
  return data;
}

std::shared_ptr<InGameEntryTeam> InGameEntryTeamFactory::Create(
    const OrganizationInformation& organization, const std::shared_ptr<SupportPlayerInformation>& supportPlayer) const {
  auto team = std::make_shared<InGameEntryTeam>();
  for (const auto& slot : organization.MemberOrganizationInformations) {
    // A slot whose member is not found is skipped, not filled with null. If three of four are
    // found, the support member makes four, and IsEnableCooperationAttack is false.
    if (const auto member = MemberInformationRepository().Find(slot->UserCharacterId)) {
      team->Members.push_back(InGameTeamMemberFactory().Create(*member));
    }
  }
  team->SupportPlayer = supportPlayer;
  if (supportPlayer) team->SupportMember = InGameSupportMemberFactory().Create(*supportPlayer);
  return team;
}

}  // namespace Vantle
