/*
 * Logs in on the "local2" environment through a chain of callbacks: the server switch completes,
 * the saved key goes into a login request, and a successful reply starts a master data request.
 * The order matters, since each step relies on what the one before it has set.
 */
#include "devtools/debug_api_screen.h"

#include "base/format.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "data/wire/endpoints/login_dto.h"
#include "devtools/api_test_lists.h"
#include "devtools/set_debug_server_service.h"
#include "engine/layout/binder.h"
#include "net/requests/get_master_request.h"
#include "net/transport/net_util.h"

namespace Vantle {

VANTLE_COMPONENT(DebugApi)

void DebugApi::Bind(Binder& bind) {
  ApiTestForm::Bind(bind);
  BindModeButtons(bind);
  BIND_ACTIONS(LoginConnect);
}

const ApiTestTable& DebugApi::Table() const {
  // Built on the first call and shared afterwards. The cast holds because DebugApi alone hands out
  // this table.
  static const ApiTestTable table{
      .buttons = {{"LoginConnect", [](ApiTestForm& form) { static_cast<DebugApi&>(form).LoginConnect(); }}}};
  return table;
}

void DebugApi::LoginConnect() {
  std::make_shared<SetDebugServerService>()->Set("local2", 0, {this, &DebugApi::OnSetDebugServerComplete});
}

void DebugApi::OnSetDebugServerComplete() {
  const std::shared_ptr<UserLocalData> saved = LocalStorage::LoadFromFile<UserLocalData>();
  LoginRequestDto request;
  // The load may give null, and the key is then left empty.
  request.uuId = saved ? saved->uuId : "";
  Send("LoginResult", request, [](const LoginResponseDto& reply) {
    Log::Info(MaskedLoginJson(reply));
    if (reply.userDto) Log::Info(reply.userDto->name);
    // Set ahead of the master request below, so that request goes out under the new session.
    NetUtil::SetSessionKey(reply.sessionKey);
    // The debug panel builds missions, areas and presents from the master tables, which this scene alone lacks. The
    // request's take-in fills them, as the login's does.
    if (reply.resultCode == ResultCode::SUCCESS) {
      const auto master = std::make_shared<GetMasterRequest>();
      master->OnSuccess(NothingToTakeIn, [] { Report(Format("GetMasterResult: {0} → 0", GetMasterRequestDto::Path)); });
      master->Send();
    }
  });
}

}  // namespace Vantle
