#pragma once

// Small tools for records that are held by std::shared_ptr and for lists of them.

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Vantle {

template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;

// Gives a plain record an identity: `return Share(PlayerPayload{player});`.
template <class Record>
std::shared_ptr<Record> Share(Record record) {
  return std::make_shared<Record>(std::move(record));
}

// What the factory creates from each row, in order. The rows may be plain values or shared ones.
template <class Factory, class Row>
auto CreateEach(const Factory& factory, const std::vector<Row>& rows) {
  const auto create = [&](const Row& row) {
    if constexpr (requires { *row; }) {
      return factory.Create(*row);
    } else {
      return factory.Create(row);
    }
  };
  std::vector<decltype(create(rows.front()))> records;
  std::transform(rows.begin(), rows.end(), std::back_inserter(records), create);
  return records;
}

// Drops the nulls that a factory left for rows that it could not build.
template <class Record>
SharedList<Record> WithoutAbsent(SharedList<Record> records) {
  std::erase(records, nullptr);
  return records;
}

// The first record that passes the test, or null.
template <class Record, class Test>
std::shared_ptr<Record> FirstRecordWhere(const SharedList<Record>& records, Test test) {
  const auto found = std::find_if(records.begin(), records.end(), [&](const auto& record) { return test(*record); });
  return found == records.end() ? nullptr : *found;
}

// The records that pass the test, in their order.
template <class Record, class Test>
SharedList<Record> RecordsWhere(const SharedList<Record>& records, Test test) {
  SharedList<Record> kept;
  std::copy_if(records.begin(), records.end(), std::back_inserter(kept),
               [&](const auto& record) { return test(*record); });
  return kept;
}

// Takes out the first occurrence of this very record, if there is one.
template <class Record>
void RemoveRecord(SharedList<Record>& records, const std::shared_ptr<Record>& record) {
  const auto found = std::find(records.begin(), records.end(), record);
  if (found != records.end()) records.erase(found);
}

}  // namespace Vantle
