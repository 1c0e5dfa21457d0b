#include "base/codec/slot.h"

#include "base/format.h"

namespace Vantle::CodecDetail {

std::string_view TakeName(std::string_view& names) {
  const size_t end = std::min(names.find(','), names.size());
  std::string_view name = names.substr(0, end);
  names.remove_prefix(std::min(end + 1, names.size()));
  while (name.starts_with(' ')) name.remove_prefix(1);
  return name;
}

namespace {

struct PositionalReader final : FieldVisitor {
  explicit PositionalReader(const Value& row) : row(row) {}
  void Visit(std::string_view, std::initializer_list<Slot> slots) override {
    for (const Slot& slot : slots) slot.Read(row.Item(index++));
  }
  const Value& row;
  size_t index = 0;
};

struct KeyedReader final : FieldVisitor {
  explicit KeyedReader(const Value& record) : record(record) {}
  void Visit(std::string_view names, std::initializer_list<Slot> slots) override {
    for (const Slot& slot : slots) {
      const std::string_view name = TakeName(names);
      const std::optional<Value> member = record.Member(name);
      try {
        if (member) slot.Read(*member);
      } catch (const DecodeError& error) {
        throw DecodeError(Format("{0}: {1}", name, error.what()));
      }
    }
  }
  const Value& record;
};

struct FieldCounter final : FieldVisitor {
  void Visit(std::string_view, std::initializer_list<Slot> slots) override { count += slots.size(); }
  size_t count = 0;
};

struct FieldWriter final : FieldVisitor {
  explicit FieldWriter(ValueWriter& writer) : writer(writer) {}
  void Visit(std::string_view names, std::initializer_list<Slot> slots) override {
    for (const Slot& slot : slots) {
      if (!writer.HasPositionalRecords()) writer.Text(TakeName(names));
      slot.Write(writer);
    }
  }
  ValueWriter& writer;
};

}  // namespace

void ReadRecord(const Value& value, void* record, WalkFields walk) {
  if (value.IsPositionalRecord()) {
    PositionalReader reader(value);
    walk(record, reader);
  } else {
    if (value.Kind() != ValueKind::Map) throw DecodeError("expected a record");
    KeyedReader reader(value);
    walk(record, reader);
  }
}

void WriteRecord(ValueWriter& writer, void* record, WalkFields walk) {
  FieldCounter counter;
  walk(record, counter);
  writer.HasPositionalRecords() ? writer.BeginArray(counter.count) : writer.BeginMap(counter.count);
  FieldWriter fields(writer);
  walk(record, fields);
  writer.End();
}

}  // namespace Vantle::CodecDetail
