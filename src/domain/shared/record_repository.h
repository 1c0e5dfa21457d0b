#pragma once

// The shapes that the domain's stores take. A repository object holds nothing: there is one process-wide store for
// each record type, and every repository of that type works on it.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "base/require.h"
#include "base/static_store.h"
#include "base/store_changes.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

// Whose a store's records are. The player's state changes only in a writer's scope (base/store_changes.h); what the
// pages keep for themselves, such as a queue of notices still to be shown, is theirs to change.
enum class Keeper { Player, Pages };

// Records in the order in which they were stored.
//
// FirstWith and AllWith answer from an index of the list by the field, made by the first such search after the list
// changed; they find what a walk in the list's order finds. A record met under a value that it no longer holds, as a
// caller changed the field, has the index made again; a search for its new value finds it after that, or after the
// list next changes.
template <class Record, Keeper KeptBy = Keeper::Player>
class ListRepository {
 public:
  void Set(std::shared_ptr<Record> record) const {
    Records().push_back(NotNull(std::move(record), "the record to store"));
  }
  void Remove(const std::shared_ptr<Record>& record) const { RemoveRecord(Records(), record); }
  void Clear() const { Records().clear(); }

  SharedList<Record> GetAll() const { return Stored(); }
  int Count() const { return static_cast<int>(Stored().size()); }

 protected:
  // The list, to change: the indexes are made again by the next search.
  static SharedList<Record>& Records() {
    if constexpr (KeptBy == Keeper::Player) StoreChanges::Note();
    ++store->changes;
    return store->records;
  }
  static const SharedList<Record>& Stored() { return store->records; }

  template <class Field>
  static std::shared_ptr<Record> FirstWith(Field Record::*field, const Field& value) {
    const SharedList<Record>* found = Matches(field, value);
    return found ? found->front() : nullptr;
  }
  template <class Field>
  static SharedList<Record> AllWith(Field Record::*field, const Field& value) {
    const SharedList<Record>* found = Matches(field, value);
    return found ? *found : SharedList<Record>{};
  }

 private:
  struct Store {
    SharedList<Record> records;
    uint64_t changes = 1;
  };

  template <class Field>
  struct Index {
    Field Record::*field;
    std::unordered_map<Field, SharedList<Record>> records;
    uint64_t madeAt = 0;  // The count of changes to the list when it was made; 0 before.
  };

  template <class Field>
  static const SharedList<Record>* Matches(Field Record::*field, const Field& value) {
    std::vector<Index<Field>>& byField = *indexes<Field>;
    auto index = std::ranges::find(byField, field, &Index<Field>::field);
    if (index == byField.end()) index = byField.insert(byField.end(), Index<Field>{.field = field});
    for (bool madeNow = false;; madeNow = true) {
      if (index->madeAt != store->changes) {
        index->records.clear();
        for (const auto& record : store->records) index->records[(*record).*field].push_back(record);
        index->madeAt = store->changes;
      }
      const auto found = index->records.find(value);
      if (found == index->records.end()) return nullptr;
      const auto holdsValue = [&](const auto& record) { return (*record).*field == value; };
      if (madeNow || std::ranges::all_of(found->second, holdsValue)) return &found->second;
      index->madeAt = 0;
    }
  }

  inline static StaticStore<Store> store;
  template <class Field>
  inline static StaticStore<std::vector<Index<Field>>> indexes;
};

// A list with a second view of its records: the sort list, which is what the list screens show.
template <class Record>
class SortedListRepository : public ListRepository<Record> {
 public:
  // The new record shows at the end of the sort list, whatever the filter, until the next sort.
  void Set(const std::shared_ptr<Record>& record) const {
    ListRepository<Record>::Set(record);
    StoreChanges::Note();
    SortList().push_back(record);
  }
  void Remove(std::shared_ptr<Record> record) const {
    ListRepository<Record>::Remove(record);
    RemoveRecord(SortList(), record);
  }
  void Clear() const {
    ListRepository<Record>::Clear();
    SortList().clear();
  }

  SharedList<Record>& SortList() const { return *sortList; }
  void SetSortList(SharedList<Record> records) const { SortList() = std::move(records); }

 private:
  inline static StaticStore<SharedList<Record>> sortList;
};

// Records under the value of one of their fields. A record replaces the one of the same key where that stands.
template <class Record, auto KeyField, class Key = int>
class TableRepository {
 public:
  void Set(const std::shared_ptr<Record>& record) const {
    StoreChanges::Note();
    Table()[Deref(record, "the record to store").*KeyField] = record;
  }
  void Clear() const {
    StoreChanges::Note();
    Table().clear();
  }

  // Null when nothing is stored under the key.
  std::shared_ptr<Record> Find(Key key) const { return Table().Get(key); }
  SharedList<Record> GetAll() const { return Table().Values(); }
  int Count() const { return static_cast<int>(Table().size()); }

 protected:
  static OrderedMap<Key, std::shared_ptr<Record>>& Table() { return *table; }

 private:
  inline static StaticStore<OrderedMap<Key, std::shared_ptr<Record>>> table;
};

}  // namespace Vantle
