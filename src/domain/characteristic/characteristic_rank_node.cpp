/*
 * Turns the master rank rows of one characteristic into nodes for display. CreateList passes each
 * row to Create, which takes the gain from GainOf and the state from StatusOf, and that state
 * decides where the list ends.
 */
#include "domain/characteristic/characteristic_rank_node.h"

#include "base/log.h"
#include "data/master_repositories.h"

namespace Vantle {

namespace {

// A node shows one gain: the first that its row has.
std::pair<CharacteristicRankNodeType, int> GainOf(const MasterOccupationRankDto& row) {
  // The order of these tests matters: a row with hitPoint 0, attack 30 and defense 10 becomes an
  // AttackPower node of 30.
  if (row.hitPoint > 0) return {CharacteristicRankNodeType::Hitpoint, row.hitPoint};
  if (row.attack > 0) return {CharacteristicRankNodeType::AttackPower, row.attack};
  if (row.defense > 0) return {CharacteristicRankNodeType::Defence, row.defense};
  if (row.recover > 0) return {CharacteristicRankNodeType::RecoveryPower, row.recover};
  if (row.skillLevelNumber > 0) return {CharacteristicRankNodeType::SkillLevel, row.skillLevelNumber};
  Log::Error("###上昇パラメーターの設定値無し occupationId={0}", row.occupationId);
  // The node is still made, so a row without a gain does not break the tree.
  return {CharacteristicRankNodeType::None, 0};
}

}  // namespace

CharacteristicRankNodePayloadFactory::CharacteristicRankNodePayloadFactory(
    std::shared_ptr<PlayerCharacteristic> subject)
    : characteristic(NotNull(std::move(subject), "the characteristic of the rank tree")) {}

SharedList<CharacteristicRankNodePayload> CharacteristicRankNodePayloadFactory::CreateList(int startRankNumber) const {
  SharedList<CharacteristicRankNodePayload> nodes;
  for (const auto& row : MasterOccupationRankRepository().FindFromType(characteristic->Type)) {
    if (row->rankNumber < startRankNumber) continue;
    nodes.push_back(Create(*row));
    // Stopping here ends the list at the nearest limit only if the rows come in ascending rank.
    if (nodes.back()->IsLocked()) break;
  }
  return nodes;
}

std::shared_ptr<CharacteristicRankNodePayload> CharacteristicRankNodePayloadFactory::Create(
    const MasterOccupationRankDto& row) const {
  const auto [type, value] = GainOf(row);
  return Share(CharacteristicRankNodePayload{type, StatusOf(row), row.rankNumber, value});
}

std::shared_ptr<CharacteristicRankNodePayload> CharacteristicRankNodePayloadFactory::Create(int rank) const {
  const auto row = MasterOccupationRankRepository().FindFromRank(characteristic->Type, rank);
  return row ? Create(*row) : nullptr;
}

CharacteristicRankNodeStatus CharacteristicRankNodePayloadFactory::StatusOf(const MasterOccupationRankDto& row) const {
  if (row.rankNumber < characteristic->Rank) return CharacteristicRankNodeStatus::Passed;
  if (row.rankNumber == characteristic->Rank) return CharacteristicRankNodeStatus::Current;

  const bool isNext = row.rankNumber == characteristic->Rank + 1;
  const auto limit = MasterOccupationMaximumRepository().Find(row.occupationId, row.rankNumber);
  // A limit whose id equals LatestLimitBreakId is already broken and guards nothing. At rank 10,
  // with limit 7 on rank 11, a latest id of 6 makes rank 11 Unlockable and a latest id of 7 makes
  // it Next.
  if (limit && limit->id != characteristic->LatestLimitBreakId) {
    return isNext ? CharacteristicRankNodeStatus::Unlockable : CharacteristicRankNodeStatus::LockedNotUnlock;
  }
  return isNext ? CharacteristicRankNodeStatus::Next : CharacteristicRankNodeStatus::Disable;
}

}  // namespace Vantle
