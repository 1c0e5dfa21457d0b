// A table of rows as the server sent them. Every instance of one repository class sees the same rows.
//
// A search by the values of some fields goes through an index of the table by those fields, made by the first such
// search after the table changed, so that a login which asks once for each area, mission and bundle costs by the rows
// and not by their square. It finds what a walk of the rows in their order finds: the earliest match, or all of them in
// order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/static_store.h"
#include "core/singletons/singleton_base.h"

namespace Vantle {

namespace Detail {

template <auto Field>
struct FieldOf;
template <class Record, class Value, Value Record::*Field>
struct FieldOf<Field> {
  using Type = Value;
};

struct TupleHash {
  template <class... Values>
  size_t operator()(const std::tuple<Values...>& key) const {
    size_t hash = 0;
    std::apply([&](const auto&... value) { ((hash = hash * 1'000'003 ^ std::hash<Values>()(value)), ...); }, key);
    return hash;
  }
};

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
    const Rows* found = Matches<Fields...>(keys...);
    return found ? found->front() : nullptr;
  }

  // Every row whose fields hold these values, in the table's order.
  template <auto... Fields>
  Rows FindListBy(const FieldType<Fields>&... keys) const {
    const Rows* found = Matches<Fields...>(keys...);
    return found ? *found : Rows{};
  }

 private:
  template <auto... Fields>
  struct Index {
    std::unordered_map<std::tuple<FieldType<Fields>...>, Rows, Detail::TupleHash> rows;
    uint64_t madeAt = 0;  // The count of changes to the table when it was made; 0 before.
  };

  struct Changes {
    uint64_t count = 1;
  };

  // A caller may change a field of a row that it was handed, and so move the row to another key: a row met under a
  // key that it no longer holds has the index made again. A search for its new key finds it after that, or after the
  // table next changes.
  template <auto... Fields>
  const Rows* Matches(const FieldType<Fields>&... keys) const {
    const std::tuple key(keys...);
    Index<Fields...>& index = *indexes<Fields...>;
    for (bool madeNow = false;; madeNow = true) {
      if (index.madeAt != changes->count) {
        index.rows.clear();
        index.rows.reserve(list->size());
        for (const Row& row : *list) index.rows[std::tuple((*row).*Fields...)].push_back(row);
        index.madeAt = changes->count;
      }
      const auto found = index.rows.find(key);
      if (found == index.rows.end()) return nullptr;
      const auto holdsKey = [&](const Row& row) { return std::tuple((*row).*Fields...) == key; };
      if (madeNow || std::ranges::all_of(found->second, holdsKey)) return &found->second;
      index.madeAt = 0;
    }
  }

  void Changed() const { ++changes->count; }

  inline static StaticStore<Rows> list;
  inline static StaticStore<Changes> changes;
  template <auto... Fields>
  inline static StaticStore<Index<Fields...>> indexes;
};

}  // namespace Vantle
