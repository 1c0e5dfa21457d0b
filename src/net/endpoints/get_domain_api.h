// Looks the API host up in the domain file. The one exchange that is not a signed POST.
#pragma once

#include <memory>

#include "base/handler.h"
#include "data/wire/common_dto.h"
#include "net/transport/domain_text_data.h"

namespace Vantle {

struct GetDomainRequestDto : CommonRequestDto {};

struct GetDomainResponseDto : CommonResponseDto {
  std::string domain;  // Empty if the lookup failed or the file has no entry for this build.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, domain)
  VANTLE_SUCCESS_HOLDS(domain)
};

class GetDomainApi {
 public:
  using RequestRecord = GetDomainRequestDto;
  using Response = GetDomainResponseDto;

  void Request(const GetDomainRequestDto& requestDto, Handler<void(std::shared_ptr<Response>)> callback) const;

  // The whole file of the last reply, for a caller that looks up another environment than this build's.
  const DomainTextData& ParsedText() const { return *domainTextData; }

 private:
  std::shared_ptr<DomainTextData> domainTextData = std::make_shared<DomainTextData>();
};

}  // namespace Vantle
