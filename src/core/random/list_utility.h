#pragma once

#include <utility>
#include <vector>

#include "core/random/random_generator.h"

namespace Vantle {

struct ListUtility {
  // A reordered copy, drawn from `random` or else from a fresh generator, never from the rules' own.
  // The orders are not equally likely: each element is swapped with one from the front of the list.
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> source, RandomGenerator* random = nullptr) {
    if (!random) {
      RandomGenerator fresh;
      return Shuffle(std::move(source), &fresh);
    }
    const int count = static_cast<int>(source.size());
    for (int i = 0; i < count; ++i) {
      const int j = random->Next(count - i);
      if (i != j) std::swap(source[i], source[j]);
    }
    return source;
  }
};

}  // namespace Vantle
