// What the encodings have in common: a view of one parsed value, and a sink for written ones.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantle {

// Bytes or text that do not hold what was asked for. The message never quotes them: they may hold secrets.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ValueKind { Null, Bool, Integer, Real, Text, Array, Map, Other };

class Value;

// How one encoding's parsed nodes are read. Each accessor is called only for a node of its kind.
class ValueSource {
 public:
  using EntryVisitor = void (*)(void* context, Value key, Value value);

  virtual ValueKind Kind(const void* node) const = 0;
  virtual bool Bool(const void* node) const = 0;
  virtual int64_t Integer(const void* node) const = 0;
  virtual double Real(const void* node) const = 0;
  virtual std::string_view Text(const void* node) const = 0;
  virtual size_t Size(const void* array) const = 0;
  virtual const void* Item(const void* array, size_t index) const = 0;
  virtual const void* Member(const void* map, std::string_view name) const = 0;
  virtual void ForEachEntry(const void* map, EntryVisitor visit, void* context) const = 0;
  // Whether a record may be given as the array of its fields.
  virtual bool HasPositionalRecords() const = 0;

  // Counts the memory that the decoded records take, and throws a DecodeError once it passes the budget. A nil or an
  // empty list costs a byte and leaves a whole record, so without a budget a short input could ask for gigabytes.
  void Spend(size_t bytes) const;
  // What is left of the budget.
  size_t Budget() const { return budget; }

  // Decoded records take some dozen bytes of memory for each byte of honest input; the allowance is for the smallest.
  static constexpr size_t BudgetFor(size_t inputBytes) { return Allowance + GrowthPerInputByte * inputBytes; }

 protected:
  static constexpr size_t GrowthPerInputByte = 64;
  static constexpr size_t Allowance = size_t{1} << 20;

  struct Budgeted {
    size_t bytes;
  };
  explicit ValueSource(size_t inputBytes) : budget(BudgetFor(inputBytes)) {}
  explicit ValueSource(Budgeted left) : budget(left.bytes) {}
  ~ValueSource() = default;

 private:
  mutable size_t budget;
};

// One parsed value. An accessor throws a DecodeError when the value is of another kind.
class Value {
 public:
  Value(const ValueSource& source, const void* node) : source(&source), node(node), kind(source.Kind(node)) {}

  ValueKind Kind() const { return kind; }
  bool IsNull() const { return kind == ValueKind::Null; }
  bool IsPositionalRecord() const { return kind == ValueKind::Array && source->HasPositionalRecords(); }

  bool Bool() const;
  int64_t Integer(int64_t least, int64_t most) const;
  double Real() const;
  std::string_view Text() const;
  size_t Size() const;
  Value Item(size_t index) const;
  std::optional<Value> Member(std::string_view name) const;
  void ForEachEntry(ValueSource::EntryVisitor visit, void* context) const;
  // See ValueSource::Spend.
  void Spend(size_t bytes) const { source->Spend(bytes); }

 private:
  void Expect(ValueKind expected, const char* name) const;

  const ValueSource* source;
  const void* node;
  ValueKind kind;
};

class ValueWriter {
 public:
  virtual void Null() = 0;
  virtual void Bool(bool value) = 0;
  virtual void Integer(int64_t value) = 0;
  virtual void Real(float value) = 0;
  virtual void Real(double value) = 0;
  virtual void Text(std::string_view value) = 0;
  // Followed by `size` values, or for a map by `size` keys each with its value, and then by End.
  virtual void BeginArray(size_t size) = 0;
  virtual void BeginMap(size_t size) = 0;
  virtual void End() = 0;
  virtual bool HasPositionalRecords() const = 0;

 protected:
  ~ValueWriter() = default;
};

}  // namespace Vantle
