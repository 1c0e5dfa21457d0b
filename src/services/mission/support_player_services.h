// The players who offer a member for the selected area, and the choice of one.
#pragma once

#include <memory>

#include "base/handler.h"
#include "domain/mission/mission_payloads.h"

namespace Vantle {

class GetSupportPlayerListService : public std::enable_shared_from_this<GetSupportPlayerListService> {
 public:
  void Get();

  // Not called when the request fails.
  Handler<void(std::shared_ptr<SupportPlayerListPayload>)> OnCompleteHandler;
};

// The same, together with the area.
class SupportPlayerListStartService : public std::enable_shared_from_this<SupportPlayerListStartService> {
 public:
  void Get();

  Handler<void(std::shared_ptr<SupportPlayerListStartPayload>)> OnCompleteHandler;
};

// From the stored reply to the tutorial's start.
class GetTutorialSupportPlayerListService {
 public:
  std::shared_ptr<SupportPlayerListStartPayload> Get() const;
};

class SelectSupportPlayerService {
 public:
  void Select(int id) const;
};

}  // namespace Vantle
