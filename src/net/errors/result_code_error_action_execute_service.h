// Decides what the player sees when a request fails, and what the popup's buttons then do.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "base/failure_cause.h"
#include "net/requests/server_request.h"

namespace Vantle {

// Why the exchange that gave this reply failed. A code that came from the server is the server's word: its refusal,
// or, for 201, a request that it did but could not keep.
FailureCause CauseOfReply(const CommonResponseDto& responseDto);

class ResultCodeErrorActionExecuteService {
 public:
  using Request = std::shared_ptr<ServerRequestBase>;

  // The action for a code that the request itself has not dealt with. Always opens a popup. Every failure comes as a
  // reply, which the client makes itself where none came.
  void Execute(const CommonResponseDto& responseDto, const Request& request) const;

  // A reply that came but could not be read into the request, or whose show threw. The retry sends the request again,
  // which the server answers with the reply that it kept, or shows again; the device's storage gets its own word.
  void ExecuteFailedSuccess(const std::exception& error, const Request& request) const;
  // A reply whose take-in threw part-way. Its changes cannot be told apart, so the player goes to the title, whose
  // login reads the server's truth again.
  void ExecuteFailedTakeIn(const std::exception& error) const;

  void ShowTitleOrRetryErrorPopup(const CommonResponseDto& responseDto, const Request& request) const;
  void ShowTitleConfirmPopup(const CommonResponseDto& responseDto, const Request& request) const;

  // Each answers whether it knew the code of the request's last reply.
  bool OnSaveFriendAcceptRequest(const ServerRequestBase& request) const;
  bool OnSaveFriendProposeRequest(const ServerRequestBase& request) const;
  bool OnGetBackupUserRequest(const ServerRequestBase& request) const;
  bool OnSaveGachaRequest(const ServerRequestBase& request) const;
  bool OnSavePresentReceivedRequest(const ServerRequestBase& request) const;
  bool OnSaveClearOrderRequest(const ServerRequestBase& request) const;
  bool OnSaveForgeEquipmentRequest(const ServerRequestBase& request) const;

  // These act only for a request with an error handler, which they call after a re-login.
  bool OnAreaStartRequest(ServerRequestBase& request) const;
  bool OnEliteAreaStartRequest(ServerRequestBase& request) const { return OnAreaStartRequest(request); }
  bool OnEventAreaStartRequest(ServerRequestBase& request) const { return OnAreaStartRequest(request); }

 private:
  void OfferRetryOrTitle(int resultCode, const std::string& message, const Request& request) const;
  void ConfirmTitle(int resultCode, const std::string& message, const Request& request) const;
};

}  // namespace Vantle
