// Records as JSON text. An omitted member keeps its default, null means none, and unknown members are skipped.
#pragma once

#include "base/codec/slot.h"

namespace Vantle {

std::string WriteJson(const Slot& source);
void ReadJson(std::string_view text, const Slot& target);

// Compact text with the members in field order.
template <class T>
std::string ToJson(const T& record) {
  return WriteJson(Slot::Of(record));
}

// Throws a DecodeError. To tell the text "null" from a record, read a std::optional<T>.
template <class T>
T FromJson(std::string_view text) {
  T record{};
  ReadJson(text, Slot(&record));
  return record;
}

}  // namespace Vantle
