#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/handler.h"
#include "base/require.h"
#include "core/storage/local_storage_data.h"
#include "core/storage/message_pack_util.h"

namespace Vantle {

// The save files: one for each kind of ILocalStorageData. A failure of the disk reaches the caller as a FileError.
class LocalStorage {
 public:
  template <class T>
  static std::string GetFileName() {
    return FileNameOf(T::TypeName);
  }

  template <class T>
  static std::string GetIdentifier() {
    return std::string("SaveData?tag=") + T::TypeName;
  }

  // A save that is cut off leaves the earlier file as it was.
  template <class T>
  static void SaveToFile(const T& value) {
    Write(T::TypeName, MessagePackUtil::Pack(value));
  }
  template <class T>
  static void SaveToFile(const std::shared_ptr<T>& value) {
    SaveToFile<T>(Deref(value, "a record to save"));
  }

  // Without a file, saves a fresh record and returns that. An unreadable file is set aside and counts as missing, so
  // the result is null only for a record that does not start afresh then.
  template <class T>
  static std::shared_ptr<T> LoadFromFile() {
    std::shared_ptr<T> record;
    const ReadResult result = Read(T::TypeName, [&record](std::string_view bytes) {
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

 private:
  enum class ReadResult { Loaded, Missing, Unreadable };

  static std::string FileNameOf(std::string_view typeName);
  static void Write(std::string_view typeName, std::string_view bytes);
  static ReadResult Read(std::string_view typeName, const Handler<bool(std::string_view)>& unpack);
  static bool Exists(std::string_view typeName);
  static void Delete(std::string_view typeName);
};

}  // namespace Vantle
