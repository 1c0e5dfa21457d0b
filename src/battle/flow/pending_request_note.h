// A note, kept on the device, of a request that has left for the server and whose reply the game has not yet taken in
// or shown: the server may have applied it whether or not its reply arrives. Should the game end first, the next start
// sends it again under the nonce and stamp that it had, which the server knows for a copy.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "base/files.h"
#include "base/handler.h"
#include "base/log.h"
#include "core/storage/local_storage.h"

namespace Vantle {

// Tells the player what stands of a request whose reply was never shown, and goes on once the notice has closed.
void TellWhatStands(const std::string& words, Handler<> then);

// Each note is a record of the local storage with the account that sent it and the request's nonce and stamp.
template <class Note>
struct PendingRequestNote {
  // Before the request leaves. A device that refuses it costs only the way back, which the log tells of.
  static void Keep(const Note& note) {
    try {
      LocalStorage::SaveToFile(note);
    } catch (const FileError& error) {
      Log::Warning("The request of {0} is sent without its note: {1}", Note::TypeName, error.what());
    }
  }

  // Null when there is none, or none that can be read or that names its request.
  static std::shared_ptr<Note> Load() {
    if (!LocalStorage::ExistsFile<Note>()) return nullptr;  // Reading would create an empty one.
    try {
      auto note = LocalStorage::LoadFromFile<Note>();
      return note && note->IsWhole() && !note->Nonce.empty() ? note : nullptr;
    } catch (const std::exception& error) {
      Log::Warning("The note {0} cannot be read: {1}", Note::TypeName, error.what());
      return nullptr;
    }
  }

  // Its reply is taken in and shown, or the server refused it.
  static void Drop() {
    try {
      LocalStorage::DeleteFile<Note>();
    } catch (const FileError& error) {
      Log::Warning("The note {0} stays: {1}", Note::TypeName, error.what());
    }
  }
};

}  // namespace Vantle
