// Records as JSON text. An omitted member keeps its default, null means none, and unknown members are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/codec/member_demands.h"
#include "base/codec/slot.h"

namespace Vantle {

std::string WriteJson(const Slot& source);
void ReadJson(std::string_view text, const Slot& target);
// As ReadJson, and answers the members of the text's record that fall short of `demands`: a held one omitted or null,
// a named one omitted.
std::vector<std::string> ReadJsonNotingAbsent(std::string_view text, const Slot& target, const MemberDemands& demands);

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
