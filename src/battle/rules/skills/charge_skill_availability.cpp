/*
 * Judges whether charge skills would fire from a given cell. Aim collects the characters and
 * gimmicks in reach and derives the verdict, and Check keeps only that verdict. FindUsable puts
 * one member's skill through Check, and Get does so for the whole team. Each Get replaces the id
 * list kept in the object, so the ids have to be read before the next call.
 */
#include "battle/rules/skills/charge_skill_availability.h"

#include "battle/rules/characters/in_game_entry_team.h"

namespace Vantle {

bool CheckExecutableChargeSkillService::Check(const CharacterPtr& character, PuzzleBoardPoint posiiton,
                                              const std::shared_ptr<ChargeSkillInformationBase>& skill) const {
  return Aim(character, posiiton, skill).Fires;
}

ChargeSkillAim CheckExecutableChargeSkillService::Aim(const CharacterPtr& character, PuzzleBoardPoint position,
                                                      const std::shared_ptr<ChargeSkillInformationBase>& skill) const {
  ChargeSkillAim aim;
  if (!skill) return aim;
  aim.Characters = service.GetCharacters(character, position, skill->AttackRange, skill->AttackTargetTypeId,
                                         skill->ThroughBlockFlag);
  aim.Gimmicks =
      service.GetGimmicks(character, position, skill->AttackRange, skill->AttackTargetTypeId, skill->ThroughBlockFlag);
  // Gimmicks are listed whether or not they count. With one gimmick in reach, no character and
  // both flags off, Gimmicks holds one entry and Fires is still false.
  aim.Fires =
      skill->IgnoreTarget || !aim.Characters.empty() || (skill->TargetCharacterOrGimmick && !aim.Gimmicks.empty());
  return aim;
}

std::vector<std::shared_ptr<CharacterChargeSkillInformation>> GetUsableMemberChargeSkillService::Get(
    const CharacterPtr& player, PuzzleBoardPoint position, const MemberList& teamMembers, int chargeCount,
    Attribute blockAttribute) {
  memberIdList.clear();
  std::vector<std::shared_ptr<CharacterChargeSkillInformation>> skills;
  for (const MemberPtr& member : teamMembers) {
    if (auto skill = FindUsable(player, position, member, chargeCount, blockAttribute)) {
      skills.push_back(std::move(skill));
      // Pushed together with the skill, so that index i means the same member in both lists.
      memberIdList.push_back(member->UserCharacterId);
    }
  }
  return skills;
}

std::shared_ptr<CharacterChargeSkillInformation> GetUsableMemberChargeSkillService::FindUsable(
    const CharacterPtr& player, PuzzleBoardPoint position, const MemberPtr& member, int chargeCount,
    Attribute blockAttribute) const {
  // An empty team slot is passed over. The flag isUseCBall waives only the attribute match; the
  // skill still has to find its targets below.
  if (!member || (!isUseCBall && member->Attribute != blockAttribute)) return nullptr;
  const auto skill = member->GetChargeSkill(chargeCount);
  // Check also rejects a null skill, so a member with none for this charge count ends as null too.
  return service.Check(player, position, skill) ? skill : nullptr;
}

}  // namespace Vantle
