// Whether two values of a record type hold the same, field by field through the list of fields that each record
// keeps for its codecs, so that a change can be found without writing either out.
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/codec/slot.h"

namespace Vantle::Server {

template <class T>
bool SameFields(const T& a, const T& b);

// A vector, map or other container of values, which is compared item by item.
template <class T>
concept List = !std::is_same_v<T, std::string> && requires(const T& list) {
  list.size();
  list.begin();
  typename T::value_type;
};

// Calls `each(name, fieldOfA, fieldOfB)` for each field of two values of a record type, in order. A record's fields
// come in groups, one a call of the visitor (the base's, then its own), in the same order for any two values of the
// type: group N of one is walked with group N of the other.
template <class T, class Each>
void ForEachFieldPair(const T& a, const T& b, Each&& each) {
  int groupOfA = 0;
  auto visitA = [&](const char* names, auto&... fieldsOfA) {
    int groupOfB = 0;
    auto visitB = [&](const char*, auto&... fieldsOfB) {
      if constexpr (sizeof...(fieldsOfA) == sizeof...(fieldsOfB)) {
        if constexpr ((std::is_same_v<std::remove_cvref_t<decltype(fieldsOfA)>,
                                      std::remove_cvref_t<decltype(fieldsOfB)>> &&
                       ...)) {
          if (groupOfA == groupOfB) {
            std::string_view rest = names;
            const auto next = [&rest] {
              const size_t comma = rest.find(',');
              std::string_view name = rest.substr(0, comma);
              rest = comma == rest.npos ? "" : rest.substr(comma + 1);
              while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
              while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
              return name;
            };
            (each(next(), fieldsOfA, fieldsOfB), ...);
          }
        }
      }
      ++groupOfB;
    };
    const_cast<T&>(b).VisitFields(visitB);
    ++groupOfA;
  };
  const_cast<T&>(a).VisitFields(visitA);
}

namespace SameFieldsDetail {

template <class T>
bool SameRecords(const T& a, const T& b) {
  bool same = true;
  ForEachFieldPair(a, b, [&](std::string_view, const auto& fieldOfA, const auto& fieldOfB) {
    same = same && SameFields(fieldOfA, fieldOfB);
  });
  return same;
}

}  // namespace SameFieldsDetail

template <class T>
bool SameFields(const T& a, const T& b) {
  using namespace SameFieldsDetail;
  if constexpr (CodecDetail::Record<T>) {
    return SameRecords(a, b);
  } else if constexpr (CodecDetail::Optional<T> || CodecDetail::Shared<T>) {
    return static_cast<bool>(a) == static_cast<bool>(b) && (!a || SameFields(*a, *b));
  } else if constexpr (CodecDetail::Pair<T>) {
    return SameFields(a.first, b.first) && SameFields(a.second, b.second);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return a == b;
  } else if constexpr (List<T>) {
    if (a.size() != b.size()) return false;
    for (auto itemOfA = a.begin(), itemOfB = b.begin(); itemOfA != a.end(); ++itemOfA, ++itemOfB) {
      if (!SameFields(*itemOfA, *itemOfB)) return false;
    }
    return true;
  } else {
    return a == b;
  }
}

}  // namespace Vantle::Server
