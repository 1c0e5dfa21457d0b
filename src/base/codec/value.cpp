#include "base/codec/value.h"

#include <cmath>

#include "base/format.h"

namespace Vantle {

void ValueSource::Spend(size_t bytes) const {
  if (bytes > budget) throw DecodeError("the input would grow far beyond its size");
  budget -= bytes;
}

void Value::Expect(ValueKind expected, const char* name) const {
  if (kind != expected) throw DecodeError(Format("expected {0}", name));
}

bool Value::Bool() const {
  if (kind == ValueKind::Integer) return Integer(0, 1) != 0;
  Expect(ValueKind::Bool, "a flag");
  return source->Bool(node);
}

int64_t Value::Integer(int64_t least, int64_t most) const {
  constexpr double LargestExactReal = 9e15;
  std::optional<int64_t> value;
  if (kind == ValueKind::Integer) {
    value = source->Integer(node);
  } else if (kind == ValueKind::Text && !source->HasPositionalRecords()) {
    value = ParseInt64(source->Text(node));  // JSON can only write a map's keys as text.
  } else if (kind == ValueKind::Real) {
    const double real = source->Real(node);
    if (std::abs(real) < LargestExactReal && real == std::trunc(real)) value = static_cast<int64_t>(real);
  }
  if (!value) throw DecodeError("expected an integer");
  if (*value < least || *value > most) throw DecodeError("the integer is out of range");
  return *value;
}

double Value::Real() const {
  if (kind == ValueKind::Integer) return static_cast<double>(source->Integer(node));
  Expect(ValueKind::Real, "a number");
  const double value = source->Real(node);
  if (!std::isfinite(value)) throw DecodeError("the number is not finite");
  return value;
}

std::string_view Value::Text() const {
  Expect(ValueKind::Text, "a text");
  return source->Text(node);
}

size_t Value::Size() const {
  Expect(ValueKind::Array, "a list");
  return source->Size(node);
}

Value Value::Item(size_t index) const {
  if (index >= Size()) throw DecodeError("the list is too short");
  return {*source, source->Item(node, index)};
}

std::optional<Value> Value::Member(std::string_view name) const {
  Expect(ValueKind::Map, "a record");
  const void* member = source->Member(node, name);
  return member ? std::optional(Value(*source, member)) : std::nullopt;
}

void Value::ForEachEntry(ValueSource::EntryVisitor visit, void* context) const {
  Expect(ValueKind::Map, "a map");
  source->ForEachEntry(node, visit, context);
}

}  // namespace Vantle
