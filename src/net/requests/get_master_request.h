// Downloads the master tables into their repositories.
#pragma once

#include <utility>

#include "base/moments.h"
#include "data/save_master_data.h"
#include "net/endpoints/get_master_api.h"
#include "net/requests/server_request.h"

namespace Vantle {

class GetMasterRequest : public PlainRequest<GetMasterApi> {
 private:
  // Only a success fills the tables: a failed reply would empty them. Nothing reads the rows from the reply once they
  // are stored, so they are moved, not copied: some 100,000 rows in a large master.
  void TakeIn(GetMasterResponseDto& responseDto) override {
    SaveMasterData(std::move(responseDto));
    Moments::Note("the master's tables are stored");
  }
};

}  // namespace Vantle
