// A table of rows as the server sent them. Every instance of one repository class sees the same rows.
#pragma once

#include <memory>
#include <vector>

#include "base/static_store.h"
#include "core/singletons/singleton_base.h"

namespace Vantle {

template <class RepositoryType, class DtoType>
class DtoRepositoryBase : public SingletonBase<RepositoryType> {
 public:
  using Dto = DtoType;
  // Shared, because a login refills the tables while rows of the last one are still held.
  using Row = std::shared_ptr<Dto>;
  using Rows = std::vector<Row>;

  void Add(Row row) const { list->push_back(std::move(row)); }
  void Add(const Dto& row) const { Add(std::make_shared<Dto>(row)); }
  void AddAll(const std::vector<Dto>& rows) const {
    for (const Dto& row : rows) Add(row);
  }

  // Empties the table.
  void Delete() const { list->clear(); }

  // Rows belong to the server, so these two change nothing.
  void Update(const Row&) const {}
  template <class Query>
  void Remove(Query) const {}

  // The table itself: sorting it reorders the stored rows.
  Rows& GetAll() const { return *list; }
  int Count() const { return static_cast<int>(list->size()); }

 protected:
  // The earliest row that matches, or null.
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

  template <class Key>
  Row FindBy(Key Dto::*field, const Key& key) const {
    return Find([&](const Dto& row) { return row.*field == key; });
  }

  template <class Key>
  Rows FindListBy(Key Dto::*field, const Key& key) const {
    return FindList([&](const Dto& row) { return row.*field == key; });
  }

 private:
  inline static StaticStore<Rows> list;
};

}  // namespace Vantle
