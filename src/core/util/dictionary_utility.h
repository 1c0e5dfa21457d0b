#pragma once

#include <vector>

#include "base/ordered_map.h"

namespace Vantle {

struct DictionaryUtility {
  // The values, in the order of their insertion.
  template <class K, class V>
  static std::vector<V> ToList(const OrderedMap<K, V>& dictionary) {
    return dictionary.Values();
  }
};

}  // namespace Vantle
