#pragma once

// The shapes that the domain's stores take. A repository object holds nothing: there is one process-wide store for
// each record type, and every repository of that type works on it.

#include "base/ordered_map.h"
#include "base/require.h"
#include "base/static_store.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

// Records in the order in which they were stored.
template <class Record>
class ListRepository {
 public:
  void Set(std::shared_ptr<Record> record) const {
    Records().push_back(NotNull(std::move(record), "the record to store"));
  }
  void Remove(const std::shared_ptr<Record>& record) const { RemoveRecord(Records(), record); }
  void Clear() const { Records().clear(); }

  SharedList<Record> GetAll() const { return Records(); }
  int Count() const { return static_cast<int>(Records().size()); }

 protected:
  static SharedList<Record>& Records() { return *stored; }

  template <class Field>
  static std::shared_ptr<Record> FirstWith(Field Record::*field, Field value) {
    return FirstRecordWhere(Records(), [&](const Record& record) { return record.*field == value; });
  }
  template <class Field>
  static SharedList<Record> AllWith(Field Record::*field, Field value) {
    return RecordsWhere(Records(), [&](const Record& record) { return record.*field == value; });
  }

 private:
  inline static StaticStore<SharedList<Record>> stored;
};

// A list with a second view of its records: the sort list, which is what the list screens show.
template <class Record>
class SortedListRepository : public ListRepository<Record> {
 public:
  // The new record shows at the end of the sort list, whatever the filter, until the next sort.
  void Set(const std::shared_ptr<Record>& record) const {
    ListRepository<Record>::Set(record);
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
    Table()[Deref(record, "the record to store").*KeyField] = record;
  }
  void Clear() const { Table().clear(); }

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
