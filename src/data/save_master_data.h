// Stores the master download in the repositories.
#pragma once

namespace Vantle {

struct GetMasterResponseDto;

// Replaces each master table by the reply's list. A table whose list is empty keeps its rows.
void SaveMasterData(const GetMasterResponseDto& reply);
// The same, moving the rows out of a reply that is done with: its lists are left empty.
void SaveMasterData(GetMasterResponseDto&& reply);

}  // namespace Vantle
