// Performs the client's exchanges with the API server. It turns every failure into a result code and never retries.
// One sits in the main scene, which lives for the whole run, and each exchange's routine is its own.
#pragma once

#include <string>

#include "base/handler.h"
#include "core/scene/mono_singleton_base.h"
#include "data/wire/api_signature.h"
#include "net/transport/original_response_dto.h"

namespace Vantle {

class ApiManager : public MonoSingletonBase<ApiManager> {
 public:
  // Called exactly once: in a later frame, or at once if the address is unusable. The outcome is the callback's own,
  // so that it may take the body rather than copy it.
  using Callback = Handler<void(OriginalResponseDto&)>;

  void SendPost(const std::string& url, const std::string& requestData, const ApiHeaderDto& apiHeaderDto,
                const Callback& callback);
  // Leaves the page's input alone, and always shows the loading indicator.
  void SendGet(const std::string& url, const Callback& callback);

  void setDisplayLoadingAnimation(bool flg) { _displayLoadingAnimation = flg; }

  float PostTimeoutSeconds = 10.0f;
  float GetTimeoutSeconds = 3.0f;

 private:
  bool _displayLoadingAnimation = true;
};

}  // namespace Vantle
