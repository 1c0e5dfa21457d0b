// A won battle's clear that has left for the server and whose result the player has not yet been shown. The server
// credits the rewards whether or not its reply arrives: should the game end first, the next start asks again under
// the same nonce and tells the player what stands, rather than only that the checkpoint is stale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/handler.h"
#include "battle/flow/pending_request_note.h"
#include "core/storage/local_storage_data.h"

namespace Vantle {

class ServerRequestBase;

// Dropped once the result is shown, or the next start has told what stands.
struct PendingAreaClear : ILocalStorageData, PendingRequestNote<PendingAreaClear> {
  static constexpr const char* TypeName = "PendingAreaClear";
  static constexpr bool StartsAfreshWhenUnreadable = false;

  bool IsWhole() const { return AreaId != 0; }
  std::vector<bool> EvaluationResults() const { return {Evaluation1, Evaluation2, Evaluation3}; }

  int UserId = 0;  // The account that sent it: no other account asks for its clear.
  std::string Nonce;
  std::string Stamp;
  int AreaId = 0;
  std::string AreaName;
  int MissionType = 0;
  // The request's own values, so that a copy carries the same body.
  bool Evaluation1 = false;
  bool Evaluation2 = false;
  bool Evaluation3 = false;
  bool EmergencyWave = false;
  VANTLE_FIELDS(UserId, Nonce, Stamp, AreaId, AreaName, MissionType, Evaluation1, Evaluation2, Evaluation3,
                EmergencyWave)
};

// At the next start, before the pending area start and the checkpoint's question: asks the server again for the clear
// of a battle whose result was never shown, and tells the player what came of it, its rewards where the server still
// keeps them. A clear that the server has, or that it can no longer tell, takes its battle's checkpoint with it. A
// clear that never arrived is left to the checkpoint's question where the battle has one, and is reported now where it
// has none; the title then reads what the server holds. Completes once; a failed exchange offers the retry and the
// title, and keeps the note.
class PendingAreaClearRecovery : public std::enable_shared_from_this<PendingAreaClearRecovery> {
 public:
  void Start();

  Handler<> OnComplete;

 private:
  template <class Request>
  void Send();
  template <class Reply>
  void TakeIn(const Reply& reply);
  bool OnRefused();
  void Tell(std::string words);

  std::shared_ptr<PendingAreaClear> pending;
  std::weak_ptr<ServerRequestBase> request;
  bool isAppliedNow = false;  // The server still held the battle open: its clear counts from this copy on.
  std::string counted;
};

}  // namespace Vantle
