#include "net/endpoints/get_domain_api.h"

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
        callback(responseDto);
      });
}

}  // namespace Vantle
