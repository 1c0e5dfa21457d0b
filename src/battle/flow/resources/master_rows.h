// Master rows for the resource services, which skip whatever has none.
#pragma once

#include "base/log.h"

namespace Vantle {

// Null for an id below 1, which means none, and with a warning for an id without a row.
template <class Repository>
typename Repository::Row FindResourceRow(int id, const char* recordName) {
  if (id < 1) return nullptr;
  auto row = Repository().Find(id);
  if (!row) Log::Warning("Not Found {0} Id:{1}", recordName, id);
  return row;
}

}  // namespace Vantle
