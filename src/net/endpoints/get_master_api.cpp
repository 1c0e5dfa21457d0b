#include "net/endpoints/get_master_api.h"

#include "base/log.h"
#include "base/require.h"
#include "core/threads/thread_manager.h"
#include "data/wire/master_codec.h"

namespace Vantle {

void GetMasterApi::Request(const GetMasterRequestDto& requestDto, Handler<void(std::shared_ptr<Response>)> callback) {
  _SendPost(GetMasterRequestDto::Path, ToJson(requestDto), [callback](const OriginalResponseDto& response) {
    auto decoded = std::make_shared<std::shared_ptr<Response>>();
    Deref(ThreadManager::GetInstance(), "the thread manager")
        .Run([response, decoded] { *decoded = ThreadProcess(response); }, [callback, decoded] { callback(*decoded); });
  });
}

// Must not throw, or the completion would never run.
std::shared_ptr<GetMasterResponseDto> GetMasterApi::ThreadProcess(const OriginalResponseDto& response) {
  if (response.errorFlag()) return ResponseWithCode<Response>(response.resultCode);
  try {
    return std::make_shared<Response>(DecodeMasterReply(response.jsonData));
  } catch (const std::exception& error) {
    Log::Error("{0}\n{1}\n{0}\n", "########### exception on thread process ###########", error.what());
    return ResponseWithCode<Response>(ResultCode::JSON_PARSE_ERROR);
  }
}

}  // namespace Vantle
