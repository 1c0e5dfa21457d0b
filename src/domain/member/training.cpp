/*
 * Prices a training from the base member's master rows and the number of materials, without
 * changing any member. The estimate payload only carries figures that its caller has worked out,
 * apart from the level-up flag.
 */
#include "domain/member/training.h"

#include "base/whole_numbers.h"
#include "data/master_repositories.h"

namespace Vantle {

// IsLevelUp is derived, so it cannot disagree with the levels: 10 to 11 sets it, 10 to 10 does
// not, however much experience was gained.
TrainingEstimatePayload::TrainingEstimatePayload(int cost, int beforeLevel, int afterLevel, int totalExperiencePoint,
                                                 ExperiencePoint afterExperiencePoint, int beforeLimitNumber,
                                                 int afterLimitNumber, int beforeLuck, int afterLuck,
                                                 bool isMaxBeforeLevel, bool isMaxAfterLevel)
    : Cost(cost),
      BeforeLevel(beforeLevel),
      AfterLevel(afterLevel),
      TotalExperiencePoint(totalExperiencePoint),
      AfterExperiencePoint(afterExperiencePoint),
      IsLevelUp(beforeLevel < afterLevel),
      BeforeLimitNumber(beforeLimitNumber),
      AfterLimitNumber(afterLimitNumber),
      BeforeLuck(beforeLuck),
      AfterLuck(afterLuck),
      IsMaxBeforeLevel(isMaxBeforeLevel),
      IsMaxAfterLevel(isMaxAfterLevel) {}

int TrainingCostSpecification::Calculate(float baseCorrectionValue, float rarityCorrectionValue,
                                         float levelCorrectionValue, int materialCount) const {
  // Cutting comes before multiplying: a correction sum of 1.5 on a base of 101 gives 151.5, cut to
  // 151, so three materials cost 453, not 454.
  return materialCount * TruncateToInt((rarityCorrectionValue + levelCorrectionValue) * baseCorrectionValue);
}

int GetTrainingCostService::Get(int baseCharacterId, const std::vector<int>& userCharacterIds) const {
  const auto base = NotNull(MemberInformationRepository().Find(baseCharacterId), "the member to train");
  const auto character = NotNull(MasterCharacterRepository().Find(base->CharacterId), "the master character");
  // The level correction is looked up by the level the base has now, within its own level group.
  const auto level =
      NotNull(MasterCharacterLevelRepository().Find(base->LevelGroupId, base->Level), "the master character level");
  return TrainingCostSpecification().Calculate(
      static_cast<float>(character->synthesisGameMoney), TrainingCostRarityCorrectionSpecification().Get(base->Rarity),
      level->synthesisGameMoneyCorrection, static_cast<int>(userCharacterIds.size()));
}

}  // namespace Vantle
