#pragma once

namespace Vantle {

// The base of a record that LocalStorage keeps. The record also names its file and lists its fields:
//
//   static constexpr const char* TypeName = "UserLocalData";
//   VANTLE_FIELDS(...)
struct ILocalStorageData {
  // Whether a fresh record may stand in for one whose file is unreadable. A record hides this to say no.
  static constexpr bool StartsAfreshWhenUnreadable = true;
  // Whether an unreadable file that does not start afresh stays where it is, rather than being set aside.
  static constexpr bool KeepsUnreadableFile = false;

  virtual ~ILocalStorageData() = default;

  // On a fresh record, before it is first saved.
  virtual void Initialize() {}
  // On a record that has just been read from its file.
  virtual void Expand() {}
};

}  // namespace Vantle
