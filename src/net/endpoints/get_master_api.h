// Downloads the master tables, and decodes them on a worker thread so that the frames keep coming.
#pragma once

#include "data/wire/endpoints/master_dto.h"
#include "net/endpoints/base_client.h"

namespace Vantle {

class GetMasterApi : public BaseClient {
 public:
  using RequestRecord = GetMasterRequestDto;
  using Response = GetMasterResponseDto;

  void Request(const GetMasterRequestDto& requestDto, Handler<void(std::shared_ptr<Response>)> callback);

 private:
  static std::shared_ptr<Response> ThreadProcess(const OriginalResponseDto& response);
};

}  // namespace Vantle
