#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/handler.h"
#include "base/require.h"
#include "core/storage/local_storage_data.h"
#include "core/storage/message_pack_util.h"

namespace Vantle {

// The save files: one for each kind of ILocalStorageData, each with the copy it held before its last save. A failure
// of the disk reaches the caller as a FileError.
class LocalStorage {
 public:
  template <class T>
  static std::string GetFileName() {
    return FileNameOf(T::TypeName);
  }

  // The copy that the file held before its last save.
  template <class T>
  static std::string GetPreviousFileName() {
    return PreviousFileNameOf(T::TypeName);
  }

  template <class T>
  static std::string GetIdentifier() {
    return std::string("SaveData?tag=") + T::TypeName;
  }

  // A save that is cut off leaves the earlier file as it was. The file that a save replaces becomes the previous copy
  // if it holds a record; one that does not is set aside, never overwritten.
  template <class T>
  static void SaveToFile(const T& value) {
    Write(T::TypeName, MessagePackUtil::Pack(value),
          [](std::string_view bytes) { return MessagePackUtil::Unpack<T>(bytes) != nullptr; });
  }
  template <class T>
  static void SaveToFile(const std::shared_ptr<T>& value) {
    SaveToFile<T>(Deref(value, "a record to save"));
  }

  // Without a file, saves a fresh record and returns that. An unreadable file gives way to its previous copy, which
  // is then restored. When neither can be read, a record that starts afresh does so, and other records give null:
  // their file is set aside, or, if the record keeps it, left where it is.
  template <class T>
  static std::shared_ptr<T> LoadFromFile() {
    std::shared_ptr<T> record;
    const ReadResult result = Read(T::TypeName, T::KeepsUnreadableFile, [&record](std::string_view bytes) {
      record = MessagePackUtil::Unpack<T>(bytes);
      return record != nullptr;
    });
    if (result == ReadResult::Loaded) {
      record->Expand();
      return record;
    }
    if (result == ReadResult::Unreadable && !T::StartsAfreshWhenUnreadable) return nullptr;
    record = std::make_shared<T>();
    record->Initialize();
    SaveToFile<T>(*record);
    return record;
  }

  template <class T>
  static bool ExistsFile() {
    return Exists(T::TypeName);
  }

  template <class T>
  static void DeleteFile() {
    Delete(T::TypeName);
  }

  // Moves the file and its previous copy out of the way, never deleting them: the next load starts afresh.
  template <class T>
  static void SetAsideFiles() {
    SetAside(T::TypeName);
  }

 private:
  enum class ReadResult { Loaded, Missing, Unreadable };

  static std::string FileNameOf(std::string_view typeName);
  static std::string PreviousFileNameOf(std::string_view typeName);
  static void Write(std::string_view typeName, std::string_view bytes,
                    const Handler<bool(std::string_view)>& holdsRecord);
  static ReadResult Read(std::string_view typeName, bool keepUnreadable, const Handler<bool(std::string_view)>& unpack);
  static bool Exists(std::string_view typeName);
  static void Delete(std::string_view typeName);
  static void SetAside(std::string_view typeName);
};

}  // namespace Vantle
