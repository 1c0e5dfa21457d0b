// The second set of the API test panels, with a login that switches to the "local2" environment and logs in with
// the device's saved key.
#pragma once

#include "devtools/api_test_form.h"

namespace Vantle {

struct LoginResponseDto;

class DebugApi : public ApiTestForm {
 public:
  void Bind(Binder& bind) override;
  void LoginConnect();
  void OnSetDebugServerComplete();

 protected:
  const ApiTestTable& Table() const override;
  void OnStart() override { ShowPanel(0); }
};

}  // namespace Vantle
