// The scouts on offer, and drawing from one.
#pragma once

#include "base/handler.h"
#include "domain/gacha/gacha_payloads.h"

namespace Vantle {

struct GetGachaScheduleListResponseDto;
struct SaveGachaResponseDto;

// Fetches the schedule, and replaces the stored pages, pickups, gachas and banners with it.
class GetGachaListService : public std::enable_shared_from_this<GetGachaListService> {
 public:
  Handler<void(const GachaListPayload&)> OnCompleteHandler;

  void Get();

 private:
  void OnSchedule(const GetGachaScheduleListResponseDto& reply) const;
};

class SelectGachaPageService {
 public:
  // Throws for a page that the schedule lacks.
  SelectGachaPagePayload Select(GachaPageGroupType group, int pageNumber) const;
};

class SelectGachaPageGroupService {
 public:
  GachaPageGroupPayload Select(GachaPageGroupType group) const;
};

class GetFriendGachaAmountService {
 public:
  // As many executions as the balance covers and the gacha allows, but at least one.
  int Get(int gachaId) const;
};

class ExecuteGachaService : public std::enable_shared_from_this<ExecuteGachaService> {
 public:
  // Not called when the server refuses.
  Handler<void(const std::shared_ptr<GachaResultPayload>&)> OnCompleteHandler;

  void Ececute(int gachaId, int count);

 private:
  // The reply's take-in, which the request layer runs once, and its show.
  void TakeIn(const SaveGachaResponseDto& reply);
  void OnGachaSuccess() const;
  // Answers the balance that is left.
  int Pay() const;

  std::shared_ptr<GachaInformation> gachaInformation;
  int gachaCount = 0;
  // What the take-in made, for the show.
  std::shared_ptr<GachaResultPayload> drawn;
};

}  // namespace Vantle
