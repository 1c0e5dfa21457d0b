// Working out what a training would give, and sending it.
#pragma once

#include <memory>
#include <vector>

#include "base/handler.h"
#include "data/wire/endpoints/character_dto.h"
#include "domain/member/training.h"

namespace Vantle {

class MixRequest;

// Whether members about to be used up include a valuable one. Shared by training and retirement.
class CheckSelectSaleRarityService {
 public:
  // Ids that are not owned are skipped.
  bool CheckHighRarity(const std::vector<int>& userCharacterIds) const;
};

// The local preview of a training. The server decides the outcome.
class GetTrainingEstimateService {
 public:
  // Materials that are not owned, or that lack master rows, add nothing. Throws when the base is not owned.
  TrainingEstimatePayload Get(int baseCharacterId, const std::vector<int>& userCharacterIds) const;
};

// Trains one member, and writes the server's answer into the member and player stores.
class TrainMemberService : public std::enable_shared_from_this<TrainMemberService> {
 public:
  Handler<void(std::shared_ptr<TrainingResultPayload>)> OnCompleteHandler;

  // Without the gold for it, nothing is sent and the completion reports LackMoney.
  void Train(int baseCharacterId, std::vector<int> userCharacterIds);

 private:
  std::shared_ptr<TrainingResultPayload> OnMixSuccessResponse();
  void UpdateMemberInformation(MemberInformation& member, const UserCharacterDto& record) const;

  int baseCharacterId = 0;
  std::vector<int> userCharacterIds;
  std::weak_ptr<MixRequest> mixRequest;
  MixResponseDto answer;
};

}  // namespace Vantle
