// An area start that has left for the server and whose battle is not yet taken in. The server opens the battle and
// spends the action points whether or not its reply arrives; should the game end before the reply is taken in, the
// next start asks again under the same nonce, and the server answers with the battle that it kept.
#pragma once

#include <memory>
#include <string>

#include "base/fields.h"
#include "base/handler.h"
#include "battle/flow/pending_request_note.h"
#include "core/storage/local_storage_data.h"
#include "domain/friend/friend_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/mission/mission_information.h"

namespace Vantle {

class ServerRequestBase;
struct AreaStartResult;

// Dropped once its battle is taken in, or the server refused it.
struct PendingAreaStart : ILocalStorageData, PendingRequestNote<PendingAreaStart> {
  static constexpr const char* TypeName = "PendingAreaStart";
  static constexpr bool StartsAfreshWhenUnreadable = false;

  bool IsWhole() const { return Area != nullptr; }

  int UserId = 0;  // The account that sent it: no other account asks for its battle.
  std::string Nonce;
  std::shared_ptr<MissionAreaInformation> Area;
  std::shared_ptr<MissionInformation> Mission;
  int SetNumber = 0;
  std::shared_ptr<SupportPlayerInformation> Support;
  std::string Stamp;  // Of the request's first send, which a copy carries too.
  VANTLE_FIELDS(UserId, Nonce, Area, Mission, SetNumber, Support, Stamp)
};

// At the next start, before the title asks about a checkpoint: asks the server again for the battle of a pending
// area start, builds it and writes its first checkpoint, so that the question finds that battle. A battle that the
// server holds but that cannot be had back is told of, with what it spent. Completes once, whether or not there was
// one; a failed exchange offers the retry of any request, and the title.
class PendingAreaStartRecovery : public std::enable_shared_from_this<PendingAreaStartRecovery> {
 public:
  void Start();

  Handler<> OnComplete;

 private:
  template <class Request>
  void Send(const PendingAreaStart& pending);
  void TakeIn(const AreaStartResult& reply);
  bool OnRefused();
  void Finish();

  std::shared_ptr<PendingAreaStart> pending;
  std::weak_ptr<ServerRequestBase> request;
  const char* lost = nullptr;  // What the player is told of a battle that did not come back.
};

}  // namespace Vantle
