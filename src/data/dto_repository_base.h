// A table of rows as the server sent them. Every instance of one repository class sees the same rows.
//
// A search by the values of some fields goes through an index of the table by those fields, made by the first such
// search after the table changed, so that a login which asks once for each area, mission and bundle costs by the rows
// and not by their square. It finds what a walk of the rows in their order finds: the earliest match, or all of them in
// order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/static_store.h"
#include "base/store_changes.h"
#include "core/singletons/singleton_base.h"

namespace Vantle {

namespace Detail {

template <auto Field>
struct FieldOf;
template <class Record, class Value, Value Record::*Field>
struct FieldOf<Field> {
  using Type = Value;
};

// Mixes a key's hash so that every bit of it depends on every bit of the key: keys that differ only in high bits, as
// ids a million apart do, then land apart in a table placed by the low bits.
inline size_t Spread(size_t hash) {
  uint64_t mixed = hash;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9U;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebU;
  return static_cast<size_t>(mixed ^ (mixed >> 31));
}

}  // namespace Detail

template <class RepositoryType, class DtoType>
class DtoRepositoryBase : public SingletonBase<RepositoryType> {
 public:
  using Dto = DtoType;
  // Shared, because a login refills the tables while rows of the last one are still held.
  using Row = std::shared_ptr<Dto>;
  using Rows = std::vector<Row>;

  void Add(Row row) const {
    Changed();
    list->push_back(std::move(row));
  }
  void Add(const Dto& row) const { Add(std::make_shared<Dto>(row)); }
  void AddAll(const std::vector<Dto>& rows) const {
    list->reserve(list->size() + rows.size());
    for (const Dto& row : rows) Add(row);
  }
  // The rows stay where they are, in one block that each of them shares: no row is copied or allocated on its own,
  // and a row still held after the table is refilled keeps the block of its own table.
  void AddAll(std::vector<Dto>&& rows) const {
    const auto block = std::make_shared<std::vector<Dto>>(std::move(rows));
    Changed();
    list->reserve(list->size() + block->size());
    for (Dto& row : *block) list->emplace_back(block, &row);
  }

  // Empties the table.
  void Delete() const {
    Changed();
    list->clear();
  }

  // Rows belong to the server, so these two change nothing.
  void Update(const Row&) const {}
  template <class Query>
  void Remove(Query) const {}

  // The rows in the table's order. Reading them leaves the indexes as they are.
  const Rows& GetAll() const { return *list; }
  // The table itself, to reorder or cut: the indexes are made again by the next search.
  Rows& Edit() const {
    Changed();
    return *list;
  }
  int Count() const { return static_cast<int>(list->size()); }

 protected:
  template <auto Field>
  using FieldType = typename Detail::FieldOf<Field>::Type;

  // The earliest row that matches, or null. A walk of the whole table: where the query compares fields with values,
  // FindBy answers from an index.
  template <class Query>
  Row Find(Query query) const {
    for (const Row& row : *list) {
      if (query(*row)) return row;
    }
    return nullptr;
  }

  template <class Query>
  Rows FindList(Query query) const {
    Rows found;
    for (const Row& row : *list) {
      if (query(*row)) found.push_back(row);
    }
    return found;
  }

  // The earliest row whose fields hold these values, or null: `FindBy<&Dto::groupId, &Dto::number>(group, number)`.
  template <auto... Fields>
  Row FindBy(const FieldType<Fields>&... keys) const {
    const uint32_t first = Matches<Fields...>(keys...);
    return first != 0 ? (*list)[first - 1] : nullptr;
  }

  // Every row whose fields hold these values, in the table's order.
  template <auto... Fields>
  Rows FindListBy(const FieldType<Fields>&... keys) const {
    Rows found;
    const auto& next = indexes<Fields...>->next;
    for (uint32_t at = Matches<Fields...>(keys...); at != 0; at = next[at - 1]) found.push_back((*list)[at - 1]);
    return found;
  }

 private:
  // An open-addressed table of the keys, each with the places of its rows in the table's order: a slot and a link a
  // row, where a map of keys to lists of rows took three allocations and a copy of the key. Places count from 1, so
  // that 0 is none.
  template <auto... Fields>
  struct Index {
    struct Slot {
      size_t hash = 0;
      uint32_t first = 0;
      uint32_t last = 0;
    };
    std::vector<Slot> slots;     // A power of two, at least twice the rows, so that a probe meets an empty slot soon.
    std::vector<uint32_t> next;  // For each row, the place of the next one with its key.
    uint64_t madeAt = 0;         // The count of changes to the table when it was made; 0 before.
  };

  struct Changes {
    uint64_t count = 1;
  };

  template <auto... Fields>
  static size_t HashOf(const FieldType<Fields>&... values) {
    size_t hash = 0;
    ((hash = hash * 1'000'003 ^ std::hash<FieldType<Fields>>()(values)), ...);
    return Detail::Spread(hash);
  }

  template <auto... Fields>
  static bool Holds(const Dto& row, const FieldType<Fields>&... keys) {
    return ((row.*Fields == keys) && ...);
  }

  template <auto... Fields>
  void MakeIndex(Index<Fields...>& index) const {
    const size_t count = list->size();
    size_t capacity = 16;
    while (capacity < count * 2) capacity *= 2;
    index.slots.assign(capacity, {});
    index.next.assign(count, 0);
    const size_t mask = capacity - 1;
    for (size_t place = 0; place < count; ++place) {
      const Dto& row = *(*list)[place];
      const size_t hash = HashOf<Fields...>(row.*Fields...);
      for (size_t at = hash & mask;; at = (at + 1) & mask) {
        auto& slot = index.slots[at];
        if (slot.first == 0) {
          slot = {hash, static_cast<uint32_t>(place + 1), static_cast<uint32_t>(place + 1)};
          break;
        }
        if (slot.hash == hash && Holds<Fields...>(*(*list)[slot.first - 1], row.*Fields...)) {
          index.next[slot.last - 1] = static_cast<uint32_t>(place + 1);
          slot.last = static_cast<uint32_t>(place + 1);
          break;
        }
      }
    }
    index.madeAt = changes->count;
  }

  // The place of the earliest row that holds the keys, or 0; the rest follow through the index's links.
  //
  // A caller may change a field of a row that it was handed, and so move the row to another key: a row met under a
  // key that it no longer holds has the index made again. A search for its new key finds it after that, or after the
  // table next changes.
  template <auto... Fields>
  uint32_t Matches(const FieldType<Fields>&... keys) const {
    Index<Fields...>& index = *indexes<Fields...>;
    const size_t hash = HashOf<Fields...>(keys...);
    for (bool madeNow = false;; madeNow = true) {
      if (index.madeAt != changes->count) MakeIndex(index);
      const size_t mask = index.slots.size() - 1;
      uint32_t first = 0;
      bool isStale = false;
      for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const auto& slot = index.slots[at];
        if (slot.first == 0) break;
        if (slot.hash != hash) continue;
        if (slot.first <= list->size() && Holds<Fields...>(*(*list)[slot.first - 1], keys...)) {
          first = slot.first;
          break;
        }
        // The same hash under another key: a row that moved to another key, unless the index was just made.
        if (!madeNow) {
          isStale = true;
          break;
        }
      }
      if (!isStale && first != 0) {
        for (uint32_t at = index.next[first - 1]; at != 0 && !isStale; at = index.next[at - 1]) {
          isStale = at > list->size() || !Holds<Fields...>(*(*list)[at - 1], keys...);
        }
      }
      if (madeNow || !isStale) return first;
      index.madeAt = 0;
    }
  }

  void Changed() const {
    StoreChanges::Note();
    ++changes->count;
  }

  inline static StaticStore<Rows> list;
  inline static StaticStore<Changes> changes;
  template <auto... Fields>
  inline static StaticStore<Index<Fields...>> indexes;
};

}  // namespace Vantle
