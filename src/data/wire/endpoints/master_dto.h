// Records of the master download. Its reply is not JSON: see master_codec.h.
#pragma once

#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master_records.h"
#include "data/wire/master_tables.h"

namespace Vantle {

// Every master table. Unlike in other replies, the common fields come last.
struct GetMasterResponseDto : CommonResponseDto {
  VANTLE_MASTER_TABLES(VANTLE_MASTER_LIST, VANTLE_MASTER_LIST)

  template <class V>
  void VisitFields(V& visitor) {
    visitor(VANTLE_MASTER_TABLES(VANTLE_MASTER_NAME, VANTLE_MASTER_NAME) "resultCode, serverTime, errorData",
            VANTLE_MASTER_TABLES(VANTLE_MASTER_VALUE, VANTLE_MASTER_VALUE) resultCode, serverTime, errorData);
  }
  // Its tables are not members of a JSON text: the master decoder checks each of them.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

struct GetMasterRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/master/getMaster";
  using Response = GetMasterResponseDto;
};

}  // namespace Vantle
