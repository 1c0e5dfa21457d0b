// What a record's success declarations (base/fields.h) ask of a keyed text, by the names in the record's field list.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec/slot.h"

namespace Vantle {

struct MemberDemands {
  std::vector<std::string> Held;   // Neither omitted nor null.
  std::vector<std::string> Named;  // Not omitted; null is allowed.
};

namespace CodecDetail {

// The addresses of the members that a declaration names.
struct MemberAddresses {
  template <class... Members>
  void operator()(Members&... members) {
    (Addresses.push_back(&members), ...);
  }
  std::vector<const void*> Addresses;
};

}  // namespace CodecDetail

template <class T>
concept DeclaresSuccess = requires(T& record, CodecDetail::MemberAddresses& visitor) {
  record.VisitSuccessHolds(visitor);
};

namespace CodecDetail {

// The names under which the field list carries the members at `addresses`, in the declaration's order.
struct FieldNames {
  template <class... Fields>
  void operator()(const char* names, Fields&... fields) {
    std::string_view rest = names;
    ((Note(TakeName(rest), &fields)), ...);
  }
  void Note(std::string_view name, const void* field) {
    const auto at = std::find(Addresses.begin(), Addresses.end(), field);
    if (at != Addresses.end()) Names[at - Addresses.begin()] = name;
  }
  std::vector<const void*> Addresses;
  std::vector<std::string> Names = std::vector<std::string>(Addresses.size());
};

template <class T, class Declare>
std::vector<std::string> NamesOf(T& record, Declare declare) {
  MemberAddresses members;
  declare(record, members);
  FieldNames fields{members.Addresses};
  record.VisitFields(fields);
  for (const std::string& name : fields.Names) {
    // A declared member that the field list leaves out would never be read, so no reply could give it.
    if (name.empty()) throw std::logic_error("a reply record declares a member that is not one of its fields");
  }
  return std::move(fields.Names);
}

}  // namespace CodecDetail

// Worked out once a record type.
template <DeclaresSuccess T>
const MemberDemands& MemberDemandsOf() {
  static const MemberDemands demands = [] {
    T record{};
    MemberDemands made;
    made.Held = CodecDetail::NamesOf(record, [](T& r, auto& v) { r.VisitSuccessHolds(v); });
    if constexpr (requires(CodecDetail::MemberAddresses & v) { record.VisitSuccessNames(v); }) {
      made.Named = CodecDetail::NamesOf(record, [](T& r, auto& v) { r.VisitSuccessNames(v); });
    }
    return made;
  }();
  return demands;
}

}  // namespace Vantle
