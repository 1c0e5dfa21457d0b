/*
 * Builds an area's goal and reward records from master data: a goal is looked up by its id, while
 * a reward is copied from a row that the caller already holds.
 */
#include "domain/mission/mission_evaluation.h"

#include "data/master_repositories.h"

namespace Vantle {

std::shared_ptr<MissionEvaluationInformation> MissionEvaluationInformationFactory::Create(int evaluationPointId) const {
  const auto row = MasterAreaEvaluationPointRepository().Find(evaluationPointId);
  if (!row) return nullptr;
  return Share(MissionEvaluationInformation{
      .Name = row->name,
      .Type = static_cast<MissionEvaluationType>(row->evaluationTypeId),
      .ConditionValues = {row->extentionValue1, row->extentionValue2, row->extentionValue3},
  });
}

std::shared_ptr<EvaluationRewardInformation> EvaluationRewardInformationFactory::Create(
    const MasterAreaEvaluationPointItemDto& row) const {
  // Filled by position, so the values must follow the field order, ItemId and then Count.
  return Share(EvaluationRewardInformation{row.itemId, row.amount});
}

}  // namespace Vantle
