// The command that spoils a save file between two launches, as a failing disk or another program might.
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "engine/platform/blob_store.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {

// damage-save UserLocalData [previous]: stops the game, overwrites the file with bytes that hold no record (with
// `previous`, the copy kept before its last save too) and starts the game again.
PILOT_COMMAND(DamageSave, "damage-save") {
  Require(command.At(0).Text == UserLocalData::TypeName, "damage-save takes UserLocalData");
  const bool withPrevious = command.Words.size() > 1 && command.At(1).Text == "previous";
  pilot.Restart(std::nullopt, [withPrevious] {
    const std::string fileName = LocalStorage::GetFileName<UserLocalData>();
    Require(BlobStore::Exists(fileName), "there is no user file to damage");
    BlobStore::Save(fileName, "\xc1 spoilt");
    if (withPrevious) BlobStore::Save(LocalStorage::GetPreviousFileName<UserLocalData>(), "\xc1 spoilt");
  });
}

}  // namespace Vantle::Piloting
