// Records as MessagePack: positional (an array of the fields) or keyed (a map by field name).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "base/codec/packed_reader.h"
#include "base/codec/slot.h"

namespace Vantle {

enum class RecordLayout { Positional, Keyed };

// How deep a reader lets lists and maps lie inside each other.
constexpr size_t MostMessagePackDepth = 32;

std::string WriteMessagePack(const Slot& source, RecordLayout layout);
// Reads either layout through a tree of the parsed values; throws a DecodeError. Unpack reads straight from the bytes.
void ReadMessagePack(std::string_view bytes, const Slot& target);
// The same, spending a budget that is left with what remains of it (see ValueSource::Spend), with lists and maps
// inside each other at most `depth` deep.
void ReadMessagePack(std::string_view bytes, const Slot& target, size_t& budget, size_t depth);

// The fields of a record packed keyed, each by its name with its value's bytes within `record`, in their order: each as
// the field packed alone would be. Throws a DecodeError for bytes that are not a map with texts for keys.
std::vector<std::pair<std::string_view, std::string_view>> KeyedFields(std::string_view record);

template <class T>
std::string PackPositional(const T& record) {
  return WriteMessagePack(Slot::Of(record), RecordLayout::Positional);
}

template <class T>
std::string PackKeyed(const T& record) {
  return WriteMessagePack(Slot::Of(record), RecordLayout::Keyed);
}

}  // namespace Vantle
