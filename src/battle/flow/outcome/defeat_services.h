// The two ways on after the player has fallen: paying to continue, and giving up.
#pragma once

#include <memory>
#include <utility>

#include "base/handler.h"
#include "domain/shared/domain_payload_object_base.h"

namespace Vantle {

class AreaClearFailedRequest;
struct Battle;
struct BattleSession;
class SaveAreaContinueRequest;

struct InGameContinuePayload : DomainPayloadObjectBase {
  explicit InGameContinuePayload(int count) : continueCount(count) {}

  int continueCount;  // Including this one.
};

struct InGameClearFailedPayload {};

// Has the server book a continue, then revives the player and writes a checkpoint.
class InGameContinueService : public std::enable_shared_from_this<InGameContinueService> {
 public:
  explicit InGameContinueService(std::shared_ptr<BattleSession> session) : mSession(std::move(session)) {}

  void Start() { requestAreaContinue(); }
  void requestAreaContinue();
  // What a continue that the server has booked does to the battle: the player stands again, its ailments and buffs
  // gone, with its gauges refilled by the continue's number.
  static void Revive(BattleSession& session, int continueCount);

  Handler<void(std::shared_ptr<InGameContinuePayload>)> OnCompleteHandler;
  // Called with CHARGE_MONEY_LACK; every other error is dealt with here or by the common error actions.
  Handler<void(int)> OnErrorHandler;

 private:
  void TakeInContinue();
  void ShowContinue();
  bool OnRequestError();

  std::shared_ptr<BattleSession> mSession;
  std::weak_ptr<SaveAreaContinueRequest> mSaveAreaContinueRequest;
  int continueCount = 0;  // Taken in from the reply, for the show.
};

// Reports the defeat and deletes the checkpoint. The battle's stores stay filled.
class InGameClearFailedService : public std::enable_shared_from_this<InGameClearFailedService> {
 public:
  void Start() { RequestGameOver(); }
  void RequestGameOver();

  Handler<void(std::shared_ptr<InGameClearFailedPayload>)> OnCompleteHandler;

 private:
  void TakeInReport();
  void ShowReport();
  bool OnRequestError();

  std::weak_ptr<AreaClearFailedRequest> areaClearFailedRequest;
};

}  // namespace Vantle
