/*
 * Builds the player's occupations from their saved records and the master tables, and answers
 * questions about rank, limits and strength between types. The factory settles the state, adds up
 * the stats of the ranks reached and then attaches the charge skills, which are chosen by the type
 * and limit id set before. SetRank and BreakLimit later touch only the rank, state and limit id,
 * so stats and charge skills stay as they were until the factory builds the object anew.
 */
#include "domain/characteristic/player_characteristic.h"

#include "base/format.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"
#include "domain/shared/list_order.h"
#include "domain/skill/skill_factories.h"

namespace Vantle {

namespace {

// Returns a pointer into the object itself, so that a caller can sort the stored list; null stands
// for an attribute without a list.
PlayerCharacteristic::ChargeSkills* ChargeSkillsOf(PlayerCharacteristic& characteristic, Attribute attribute) {
  switch (attribute) {
    case Attribute::None: return &characteristic.ChargeSkillsNone;
    case Attribute::Spade: return &characteristic.ChargeSkillsSpade;
    case Attribute::Heart: return &characteristic.ChargeSkillsHeart;
    case Attribute::Clubs: return &characteristic.ChargeSkillsClover;
    case Attribute::Diamond: return &characteristic.ChargeSkillsDiamond;
    default: return nullptr;
  }
}

std::shared_ptr<MasterOccupationRankDto> RequiredRankRow(int occupationId, int rank) {
  return NotNull(MasterOccupationRankRepository().FindFromRank(occupationId, rank), "the master occupation rank");
}

void AddRankStats(BaseStats& stats, const MasterOccupationRankDto& rank) {
  stats.Hitpoint += rank.hitPoint;
  stats.AttackPower += rank.attack;
  stats.Defence += rank.defense;
  stats.RecoveryPower += rank.recover;
  stats.EvasionRate += rank.dexterity;
  stats.CriticalRate += rank.critical;
}

CharacteristicStatus StatusOfOccupation(const UserOccupationDto& dto) {
  if (RequiredRankRow(dto.occupationId, dto.rankNumber)->maxRankFlag) return CharacteristicStatus::RankMax;
  // A limit row is keyed by the rank it guards, hence the look at the next rank. At rank 10, with
  // limit 7 on rank 11, a latest id of 7 gives Nomal and any other gives LimitReached.
  const auto limit = MasterOccupationMaximumRepository().Find(dto.occupationId, dto.rankNumber + 1);
  const bool guarded = limit && limit->id != dto.latestOccupationMaximumId;
  return guarded ? CharacteristicStatus::LimitReached : CharacteristicStatus::Nomal;
}

// The limit broken last decides the charge skills; before any is broken, the limit row of rank 0 does.
void LearnChargeSkills(PlayerCharacteristic& characteristic) {
  const MasterOccupationMaximumRepository limits;
  const auto limit = characteristic.LatestLimitBreakId != 0 ? limits.Find(characteristic.LatestLimitBreakId)
                                                            : limits.Find(characteristic.Type, 0);
  // Leaving early keeps all five lists absent. Once a group is found all five are set, so an empty
  // list then means a group without skills for that attribute.
  if (!limit || limit->chargeSkillGroupId < 1) return;
  const auto group = MasterOccupationChargeSkillGroupRepository().Find(limit->chargeSkillGroupId);
  if (!group) return;

  const auto skillsOf = [](int skillGroupNumber) {
    return CreateEach(PlayerChargeSkillInformationFactory(),
                      MasterPlayerChargeSkillRepository().FindBySkillGroupNumber(skillGroupNumber));
  };
  characteristic.ChargeSkillsNone = skillsOf(group->chargeSkillIdNone);
  characteristic.ChargeSkillsHeart = skillsOf(group->chargeSkillIdHeart);
  characteristic.ChargeSkillsSpade = skillsOf(group->chargeSkillIdSpade);
  characteristic.ChargeSkillsDiamond = skillsOf(group->chargeSkillIdDiamond);
  characteristic.ChargeSkillsClover = skillsOf(group->chargeSkillIdClover);
}

std::string CharacteristicTypeName(CharacteristicType type) {
  constexpr std::array names = {"None", "Soldier", "Sniper", "Engineer", "Command"};
  // The type's number serves as the index, so the names must keep the order of the enum. A number
  // beyond them falls back to ToText.
  const auto index = static_cast<size_t>(type);
  return index < names.size() ? names[index] : ToText(type);
}

}  // namespace

PlayerCharacteristic::ChargeSkills PlayerCharacteristic::GetChargeSkills(Attribute attribute) {
  ChargeSkills* skills = ChargeSkillsOf(*this, attribute);
  // Absent covers two cases here: an attribute with no list, and a list that was never learnt.
  if (!skills || !*skills) return std::nullopt;
  SortByRank(**skills, [](const auto& skill) { return skill.BootCount; });
  return *skills;
}

void PlayerCharacteristic::SetRank(int rank) {
  Rank = rank;
  // Any limit on the next rank counts, without the comparison to LatestLimitBreakId that
  // StatusOfOccupation makes. Setting the same rank again after BreakLimit therefore brings
  // LimitReached back.
  if (MasterOccupationMaximumRepository().Find(Type, rank + 1)) {
    Status = CharacteristicStatus::LimitReached;
    return;
  }
  const auto top = MasterOccupationRankRepository().FindMaxRank(Type);
  Status = top && top->rankNumber == rank ? CharacteristicStatus::RankMax : CharacteristicStatus::Nomal;
}

void PlayerCharacteristic::BreakLimit(int latestLimitBreakId) {
  Status = CharacteristicStatus::Nomal;
  // The rank itself does not move; the new id is what stops the rank tree from showing the next
  // rank as locked.
  LatestLimitBreakId = latestLimitBreakId;
}

std::shared_ptr<PlayerCharacteristic> PlayerCharacteristicFactory::Create(const UserOccupationDto& dto) const {
  const auto occupation = NotNull(MasterOccupationRepository().Find(dto.occupationId), "the master occupation");
  auto characteristic = Share(PlayerCharacteristic{
      .Id = dto.id,
      .Status = StatusOfOccupation(dto),
      .Type = static_cast<CharacteristicType>(occupation->id),
      .Name = occupation->name,
      .Description = occupation->description,
      .Rank = dto.rankNumber,
      .LatestLimitBreakId = dto.latestOccupationMaximumId,
      .ReinforcementBaseCost = occupation->synthesisGameMoney,
  });
  // Each row holds only what its own rank adds, and rank 0 counts as well. At rank 2, rows with
  // hitPoint 100, 10 and 20 add 130 together.
  for (int rank = 0; rank <= dto.rankNumber; ++rank) {
    AddRankStats(*characteristic, *RequiredRankRow(dto.occupationId, rank));
  }
  LearnChargeSkills(*characteristic);
  return characteristic;
}

bool PlayerCharacteristicSpecification::IsMaxRank(const PlayerCharacteristic& characteristic) const {
  // The answer comes from the master row and not from Status, so it holds whichever method set the
  // state last.
  const auto row = MasterOccupationRankRepository().FindFromRank(characteristic.Type, characteristic.Rank);
  if (!row) {
    Fail(Format("masterOccupationRankDto not found. characteristicType={0} rank={1}",
                CharacteristicTypeName(characteristic.Type), characteristic.Rank));
  }
  return row->maxRankFlag;
}

std::vector<CharacteristicType> CharacteristicStrengthSpecification::GetEffectiveTypes(CharacteristicType type) const {
  // The four types form a ring: Soldier beats Command, Command beats Engineer, Engineer beats
  // Sniper and Sniper beats Soldier. Any other value beats none.
  switch (type) {
    case CharacteristicType::Soldier: return {CharacteristicType::Command};
    case CharacteristicType::Sniper: return {CharacteristicType::Soldier};
    case CharacteristicType::Engineer: return {CharacteristicType::Sniper};
    case CharacteristicType::Command: return {CharacteristicType::Engineer};
    default: return {};
  }
}

bool CharacteristicStrengthSpecification::IsStrong(CharacteristicType type, CharacteristicType against) const {
  // Types opposite each other in the ring, such as Soldier and Engineer, are neither strong nor
  // weak against one another.
  const auto beaten = GetEffectiveTypes(type);
  return std::find(beaten.begin(), beaten.end(), against) != beaten.end();
}

}  // namespace Vantle
