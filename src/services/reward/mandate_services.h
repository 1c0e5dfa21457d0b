// Listing the mandates, and collecting the reward of one that is completed.
#pragma once

#include "base/handler.h"
#include "domain/reward/mandate_payloads.h"

namespace Vantle {

struct SaveClearOrderResponseDto;

class GetMandateService : public std::enable_shared_from_this<GetMandateService> {
 public:
  // Refills the store from the server and, unless `MarksRead` is off, notes that the player has now seen every open
  // mandate. Off for a listing made only to count, which must leave the new ones marked new.
  void Get();

  bool MarksRead = true;

  // Completed mandates come first.
  static int CompareMandate(const MandateInformation& a, const MandateInformation& b);

  Handler<void(std::shared_ptr<MandateListPayload>)> OnCompleteHandler;
};

// Both answer at once, from the store.
class GetChallengingMandateService {
 public:
  std::shared_ptr<ChallengingMandateListPayload> Get() const;
};

class GetAchievedMandateService {
 public:
  std::shared_ptr<AchievedMandateListPayload> Get() const;
};

class ReceiveMandateRewardService : public std::enable_shared_from_this<ReceiveMandateRewardService> {
 public:
  void Receive(int id, MandateCategory category);

  Handler<void(std::shared_ptr<ReceiveMandateRewardResultPayload>)> OnCompleteHandler;

 private:
  static std::shared_ptr<ReceiveMandateRewardResultPayload> TakeIn(const SaveClearOrderResponseDto& reply, int id,
                                                                   MandateCategory category);
};

}  // namespace Vantle
