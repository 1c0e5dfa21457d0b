// Searches in plain lists of records, by the value of one field.
#pragma once

#include <vector>

#include "data/wire/result_code.h"

namespace Vantle::Server {

// Thrown to refuse a request: the reply carries only this code, and nothing is changed.
struct Refusal {
  int Code = ResultCode::ILLEGAL_REQUEST_PARAMETER;
};

inline void RefuseUnless(bool condition, int code = ResultCode::ILLEGAL_REQUEST_PARAMETER) {
  if (!condition) throw Refusal{code};
}

// The first row that passes the test, or null.
template <class Rows, class Test>
auto* FindIf(Rows& rows, Test test) {
  for (auto& row : rows) {
    if (test(row)) return &row;
  }
  return static_cast<decltype(rows.data())>(nullptr);
}

template <class Rows, class Row>
auto* FindBy(Rows& rows, int Row::*field, int value) {
  return FindIf(rows, [&](const Row& row) { return row.*field == value; });
}

template <class Rows>
auto* FindById(Rows& rows, int id) {
  return FindBy(rows, &Rows::value_type::id, id);
}

template <class Row>
std::vector<Row> AllBy(const std::vector<Row>& rows, int Row::*field, int value) {
  std::vector<Row> found;
  for (const Row& row : rows) {
    if (row.*field == value) found.push_back(row);
  }
  return found;
}

// The row that a request named; the request is refused when there is none.
template <class Row>
Row& Named(Row* row, int code = ResultCode::ILLEGAL_REQUEST_PARAMETER) {
  RefuseUnless(row != nullptr, code);
  return *row;
}

inline bool Holds(const std::vector<int>& ids, int id) {
  return FindIf(ids, [id](int held) { return held == id; }) != nullptr;
}

}  // namespace Vantle::Server
