/*
 * Computes where team members strike from a given cell, picks the charge skill for a route and
 * stores the team on the battle. Team-wide calls go through GetAll, so lookup, buffs and the head
 * count treat the support member like the others. The repository keeps no team of its own but
 * works on the one in Battle, so Clear must come before a second Set.
 */
#include "battle/rules/characters/in_game_entry_team.h"

#include <algorithm>
#include <utility>

#include "base/require.h"
#include "base/whole_numbers.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/passive_skill_effect_specification.h"

namespace Vantle {
namespace {

constexpr std::size_t FullTeamSize = 5;

}  // namespace

std::vector<PuzzleBoardRect> InGameTeamMemberData::CreateAttackAreas(PuzzleBoardPoint cell) const {
  return PuzzleBoardRect::CreateRects(cell, AttackRange.Areas);
}

std::vector<PuzzleBoardRect> InGameTeamMemberData::CreateActiveSkillAreas(PuzzleBoardPoint cell) const {
  if (!ActiveSkill) return {};
  return PuzzleBoardRect::CreateRects(cell, ActiveSkill->AttackRange.Areas);
}

std::shared_ptr<CharacterChargeSkillInformation> InGameTeamMemberData::GetChargeSkill(int chargeCount) const {
  if (chargeCount == 0) return nullptr;
  // The search runs from the back, so ChargeSkills must be in ascending BootCount order: with 3, 6
  // and 9, a count of 7 gives the skill of 6.
  const auto found = std::find_if(ChargeSkills.rbegin(), ChargeSkills.rend(),
                                  [&](const auto& skill) { return skill->BootCount <= chargeCount; });
  return found == ChargeSkills.rend() ? nullptr : *found;
}

void InGameTeamMemberData::SetPassiveBuff(const PassiveSkillList& passiveSkills) {
  const PassiveSkillEffectSpecification passives;
  // The result overwrites the stat without its fraction: 101 at a factor of 1.5 becomes 151, and a
  // second call would start from 151.
  AttackPower = TruncateToInt(static_cast<float>(AttackPower) *
                              passives.GetAttackBuffValue(Attribute, CharacteristicType, passiveSkills));
  Defence = TruncateToInt(static_cast<float>(Defence) *
                          passives.GetDeffenceBuffValue(Attribute, CharacteristicType, passiveSkills));
}

MemberList InGameEntryTeam::GetAll() const {
  // The list is a copy but its members are shared, so SetPassiveBuff reaches the real ones through
  // it.
  MemberList all = Members;
  all.push_back(SupportMember);
  std::erase(all, nullptr);
  return all;
}

MemberPtr InGameEntryTeam::GetMember(int userCharacterId) const {
  for (const auto& member : GetAll()) {
    if (member->UserCharacterId == userCharacterId) return member;
  }
  return nullptr;
}

void InGameEntryTeam::SetPassiveBuff(const PassiveSkillList& passiveSkills) {
  for (const auto& member : GetAll()) member->SetPassiveBuff(passiveSkills);
}

bool InGameEntryTeam::IsEnableCooperationAttack() const { return GetAll().size() == FullTeamSize; }

void InGameEntryTeamRepository::Set(std::shared_ptr<InGameEntryTeam> team) {
  Require(battle->Team == nullptr, "inGameTeam is not null");
  battle->Team = std::move(team);
}

std::shared_ptr<InGameEntryTeam> InGameEntryTeamRepository::Team() const { return battle->Team; }

void InGameEntryTeamRepository::Clear() { battle->Team = nullptr; }

}  // namespace Vantle
