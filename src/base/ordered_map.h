// A keyed store that iterates in insertion order. Lookup is linear: the game's keyed stores hold hundreds at most.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "base/require.h"

namespace Vantle {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using key_type = K;
  using mapped_type = V;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

  // The value of a key, or null.
  const V* Find(const K& key) const {
    for (const Entry& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

  // A copy of the value of a key, or `fallback`.
  V Get(const K& key, V fallback = {}) const {
    const V* value = Find(key);
    return value ? *value : fallback;
  }

  // The value of a key; throws when there is none.
  const V& At(const K& key, SourcePlace where = SourcePlace::Here()) const { return Deref(Find(key), "a key", where); }
  V& At(const K& key, SourcePlace where = SourcePlace::Here()) { return Deref(Find(key), "a key", where); }

  bool Contains(const K& key) const { return Find(key) != nullptr; }

  // The value of a key, appended as V{} when there is none.
  V& operator[](const K& key) {
    V* value = Find(key);
    return value ? *value : entries.emplace_back(key, V{}).second;
  }

  // Appends an entry; throws when the key is taken.
  void Add(K key, V value) {
    Require(!Contains(key), "the key was already added");
    entries.emplace_back(std::move(key), std::move(value));
  }

  bool Remove(K key) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const Entry& entry : entries) keys.push_back(entry.first);
    return keys;
  }

  std::vector<V> Values() const {
    std::vector<V> values;
    for (const Entry& entry : entries) values.push_back(entry.second);
    return values;
  }

  void clear() { entries.clear(); }
  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};

}  // namespace Vantle
