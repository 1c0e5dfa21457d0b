#include "net/endpoints/get_domain_api.h"

#include "base/log.h"
#include "data/wire/result_code.h"
#include "net/transport/api_manager.h"
#include "net/transport/domain_text_data.h"

namespace Vantle {

void GetDomainApi::Request(const GetDomainRequestDto&, Handler<void(std::shared_ptr<Response>)> callback) const {
  const std::shared_ptr<DomainTextData> parsed = domainTextData;
  ApiManager::GetInstance()->SendGet(
      ConnectionSetting::DomainText(), [callback, parsed](const OriginalResponseDto& response) {
        DomainTextData& domainTextData = *parsed;
        domainTextData = {};
        domainTextData.Parse(response.textData());
        auto responseDto = std::make_shared<GetDomainResponseDto>();
        responseDto->resultCode = response.resultCode;
        // A failed lookup is the client's own word, not the server's refusal.
        responseDto->IsMadeByClient = response.errorFlag();
        responseDto->Cause = response.cause;
        responseDto->domain = domainTextData.Get(ConnectionSetting::Environment()).value_or("");
        // A file without this build's host is a damaged reply: every request after it would go nowhere.
        if (responseDto->resultCode == ResultCode::SUCCESS && responseDto->domain.empty()) {
          Log::Warning("The domain file has no host for {0}", ConnectionSetting::Environment());
          responseDto->resultCode = ResultCode::JSON_PARSE_ERROR;
          responseDto->IsMadeByClient = true;
          responseDto->Cause = FailureCause::Damaged;
        }
        callback(responseDto);
      });
}

}  // namespace Vantle
