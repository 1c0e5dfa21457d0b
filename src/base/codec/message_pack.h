// Records as MessagePack: positional (an array of the fields) or keyed (a map by field name).
#pragma once

#include "base/codec/slot.h"

namespace Vantle {

enum class RecordLayout { Positional, Keyed };

std::string WriteMessagePack(const Slot& source, RecordLayout layout);
void ReadMessagePack(std::string_view bytes, const Slot& target);

template <class T>
std::string PackPositional(const T& record) {
  return WriteMessagePack(Slot::Of(record), RecordLayout::Positional);
}

template <class T>
std::string PackKeyed(const T& record) {
  return WriteMessagePack(Slot::Of(record), RecordLayout::Keyed);
}

// Reads either layout, record by record; throws a DecodeError. To tell nil from a record, read a std::optional<T>.
template <class T>
T Unpack(std::string_view bytes) {
  T record{};
  ReadMessagePack(bytes, Slot(&record));
  return record;
}

}  // namespace Vantle
