// The present box's two lists, and receiving from it.
#pragma once

#include "base/handler.h"
#include "domain/presentbox/present_information.h"

namespace Vantle {

// A declaration is enough here, as TakeIn takes the reply by reference; the file that defines
// TakeIn needs the full type.
struct SavePresentReceivedResponseDto;

// Must be owned by a std::shared_ptr, as must the two services below; shared_from_this has no
// owner to share otherwise.
class GetPresentBoxListService : public std::enable_shared_from_this<GetPresentBoxListService> {
 public:
  // Refills the store.
  void Get();

  Handler<void(std::shared_ptr<PresentItemListPayload>)> OnCompleteHandler;
};

class GetPresentReceiveHistoryListService : public std::enable_shared_from_this<GetPresentReceiveHistoryListService> {
 public:
  void Get();

  Handler<void(std::shared_ptr<PresentReceiveHistoryListPayload>)> OnCompleteHandler;
};

class ReceivePresentItemService : public std::enable_shared_from_this<ReceivePresentItemService> {
 public:
  static constexpr int One = 1, All = 2;

  void Receive(int receivedTypeId, int id);

  Handler<void(std::shared_ptr<ReceivePresentItemResultPayload>)> OnCompleteHandler;

 private:
  // Static, so it sees only the reply and the two arguments of Receive, and cannot reach
  // OnCompleteHandler.
  static std::shared_ptr<ReceivePresentItemResultPayload> TakeIn(const SavePresentReceivedResponseDto& reply,
                                                                 int receivedTypeId, int id);
};

}  // namespace Vantle
