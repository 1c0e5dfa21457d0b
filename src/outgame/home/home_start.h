// What the home page gathers when it is loaded, and how that reaches the header and the footer.
#pragma once

#include <memory>

#include "base/handler.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

struct HomeStartPayload;

class HomeStartService {
 public:
  // Completes before it returns.
  void Start();
  void Complete() const { OnComplete(Payload); }

  Handler<void(std::shared_ptr<HomeStartPayload>)> OnComplete;
  std::shared_ptr<HomeStartPayload> Payload;
};

class HomeStartPayloadRenderer : public PayloadRendererBase {
 public:
  void Render(const HomeStartPayload& payload);
};

// Reports, once after a login, what the player's support member has earned.
class FriendPointMessageService {
 public:
  void Confirmation() const;
};

}  // namespace Vantle
