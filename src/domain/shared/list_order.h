#pragma once

// What the filters and the sorts of the member, equipment and recipe lists have in common.

#include <array>

#include "core/enums/shared_enums.h"
#include "domain/shared/shared_list.h"
#include "domain/shared/stat_specification.h"

namespace Vantle {

// Choosing nothing in a filter means "any".
template <class Value>
bool PassesFilter(const std::vector<Value>& chosen, Value value) {
  return chosen.empty() || std::find(chosen.begin(), chosen.end(), value) != chosen.end();
}

// A stat, an id or an enumerator as a number to sort by; a double holds each of them exactly.
template <class Value>
constexpr double LowerFirst(Value value) {
  return static_cast<double>(value);
}

template <class Value>
constexpr double HigherFirst(Value value) {
  return -LowerFirst(value);
}

template <class Value>
constexpr double InOrder(SortingOrderType order, Value value) {
  return order == SortingOrderType::Descending ? HigherFirst(value) : LowerFirst(value);
}

// A saved setting may hold any number.
constexpr bool IsKnownOrder(SortingOrderType order) {
  return order == SortingOrderType::Ascending || order == SortingOrderType::Descending;
}

// The stat that a sort key names, whichever enumeration the key is of; hit points for a key that names none.
template <class Key>
double StatNamedBy(Key key, const BaseStats& stats) {
  switch (key) {
    case Key::AttackPower: return stats.AttackPower;
    case Key::RecoveryPower: return stats.RecoveryPower;
    case Key::Defence: return stats.Defence;
    case Key::EvasionRate: return stats.EvasionRate;
    case Key::CriticalRate: return stats.CriticalRate;
    default: return stats.Hitpoint;
  }
}

// `rankOf` gives a record's sort number, or an array of them in which the later ones break ties.
template <class Record, class RankOf>
void SortByRank(SharedList<Record>& list, RankOf rankOf) {
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return rankOf(*a) < rankOf(*b); });
}

}  // namespace Vantle
