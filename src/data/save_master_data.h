// Stores the master download in the repositories.
#pragma once

namespace Vantle {

struct GetMasterResponseDto;

// Replaces each master table by the reply's list. A table whose list is empty keeps its rows.
void SaveMasterData(const GetMasterResponseDto& reply);

}  // namespace Vantle
