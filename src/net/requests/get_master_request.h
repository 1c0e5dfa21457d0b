// Downloads the master tables into their repositories.
#pragma once

#include "data/save_master_data.h"
#include "net/endpoints/get_master_api.h"
#include "net/requests/server_request.h"

namespace Vantle {

class GetMasterRequest : public PlainRequest<GetMasterApi> {
 private:
  // A failed reply has only empty lists, and so changes no table.
  void Store(const GetMasterResponseDto& responseDto) override { SaveMasterData(responseDto); }
};

}  // namespace Vantle
