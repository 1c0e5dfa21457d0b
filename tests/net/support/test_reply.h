// A request whose two steps are the test's, delivered a successful reply when the test says.
#pragma once

#include "net/requests/server_request.h"

namespace Vantle {

class TestReply final : public ServerRequestBase {
 public:
  void Retry() override { ShowAgain(); }
  const CommonResponseDto* LastResponse() const override { return &reply; }
  void Arrive() { Receive(reply); }

 private:
  CommonResponseDto reply;
};

}  // namespace Vantle
