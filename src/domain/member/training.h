#pragma once

// Training feeds material members to a base member. The client works out the cost; the server decides the outcome.

#include "domain/member/member_payloads.h"

namespace Vantle {

enum class TrainingResultStatus : int { Success = 0, LackMoney = 1 };

// The grade of a training's success.
enum class GachaResultType : int { None = 0, Success = 1, GreatSuccess = 2, SuperSuccess = 3 };

struct TrainingEstimatePayload {
  int Cost;
  int BeforeLevel;
  int AfterLevel;
  int TotalExperiencePoint;
  ExperiencePoint AfterExperiencePoint;
  bool IsLevelUp;
  int BeforeLimitNumber;
  int AfterLimitNumber;
  int BeforeLuck;
  int AfterLuck;
  bool IsMaxBeforeLevel;
  bool IsMaxAfterLevel;

  TrainingEstimatePayload(int cost, int beforeLevel, int afterLevel, int totalExperiencePoint,
                          ExperiencePoint afterExperiencePoint, int beforeLimitNumber, int afterLimitNumber,
                          int beforeLuck, int afterLuck, bool isMaxBeforeLevel, bool isMaxAfterLevel);
};

struct TrainingResultPayload {
  TrainingResultStatus Status = TrainingResultStatus::Success;
  GachaResultType ResultType = GachaResultType::None;
  std::shared_ptr<MemberPayload> BaseMember;
  std::shared_ptr<MemberInformation> BeforeBaseMember;
  SharedList<MemberInformation> Materials;
  int BeforeMoney = 0;
  int Money = 0;
  int AfterCharacterCount = 0;
};

class TrainingCostSpecification {
 public:
  // The price of one material is cut to a whole number before it is multiplied by the count.
  int Calculate(float baseCorrectionValue, float rarityCorrectionValue, float levelCorrectionValue,
                int materialCount) const;
};

class TrainingCostRarityCorrectionSpecification {
 public:
  // Rarity does not change the cost at present.
  float Get(Rarity /*rarity*/) const { return 0.0f; }
};

class GetTrainingCostService {
 public:
  // All ids are user character ids; of the materials only the number counts. Throws when the base is not owned.
  int Get(int baseCharacterId, const std::vector<int>& userCharacterIds) const;
};

}  // namespace Vantle
