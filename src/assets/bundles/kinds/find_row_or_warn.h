#pragma once

#include "base/log.h"

namespace Vantle {

// The master row of an id; without one, null and a warning that names the record.
template <class Repository>
typename Repository::Row FindRowOrWarn(int id, const char* recordName, const char* keyName = "id") {
  auto row = Repository().Find(id);
  if (!row) Log::Warning("{0}がありません。 {1}:{2}", recordName, keyName, id);
  return row;
}

}  // namespace Vantle
