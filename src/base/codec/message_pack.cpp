#include "base/codec/message_pack.h"

#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>
#include <span>

namespace Vantle {
namespace {

class MessagePackSource final : public ValueSource {
 public:
  explicit MessagePackSource(size_t budget) : ValueSource(Budgeted{budget}) {}

  ValueKind Kind(const void* node) const override {
    switch (At(node).type) {
      case msgpack::type::NIL: return ValueKind::Null;
      case msgpack::type::BOOLEAN: return ValueKind::Bool;
      case msgpack::type::POSITIVE_INTEGER: return At(node).via.u64 > INT64_MAX ? ValueKind::Other : ValueKind::Integer;
      case msgpack::type::NEGATIVE_INTEGER: return ValueKind::Integer;
      case msgpack::type::FLOAT32:
      case msgpack::type::FLOAT64: return ValueKind::Real;
      case msgpack::type::STR: return ValueKind::Text;
      case msgpack::type::ARRAY: return ValueKind::Array;
      case msgpack::type::MAP: return ValueKind::Map;
      default: return ValueKind::Other;
    }
  }
  bool Bool(const void* node) const override { return At(node).via.boolean; }
  int64_t Integer(const void* node) const override { return At(node).via.i64; }
  double Real(const void* node) const override { return At(node).via.f64; }
  std::string_view Text(const void* node) const override { return {At(node).via.str.ptr, At(node).via.str.size}; }
  size_t Size(const void* array) const override { return At(array).via.array.size; }
  const void* Item(const void* array, size_t index) const override { return &At(array).via.array.ptr[index]; }
  const void* Member(const void* map, std::string_view name) const override {
    for (const msgpack::object_kv& entry : Entries(map)) {
      if (entry.key.type == msgpack::type::STR && Text(&entry.key) == name) return &entry.val;
    }
    return nullptr;
  }
  void ForEachEntry(const void* map, EntryVisitor visit, void* context) const override {
    for (const msgpack::object_kv& entry : Entries(map)) visit(context, {*this, &entry.key}, {*this, &entry.val});
  }
  bool HasPositionalRecords() const override { return true; }

 private:
  static const msgpack::object& At(const void* node) { return *static_cast<const msgpack::object*>(node); }
  static std::span<const msgpack::object_kv> Entries(const void* map) {
    return {At(map).via.map.ptr, At(map).via.map.size};
  }
};

class MessagePackWriter final : public ValueWriter {
 public:
  explicit MessagePackWriter(RecordLayout layout) : layout(layout) {}

  void Null() override { packer.pack_nil(); }
  void Bool(bool value) override { value ? packer.pack_true() : packer.pack_false(); }
  void Integer(int64_t value) override { packer.pack_int64(value); }
  void Real(float value) override { packer.pack_float(value); }
  void Real(double value) override { packer.pack_double(value); }
  void Text(std::string_view value) override {
    packer.pack_str(value.size()).pack_str_body(value.data(), value.size());
  }
  void BeginArray(size_t size) override { packer.pack_array(size); }
  void BeginMap(size_t size) override { packer.pack_map(size); }
  void End() override {}
  bool HasPositionalRecords() const override { return layout == RecordLayout::Positional; }

  // The packer's output.
  void write(const char* data, size_t size) { bytes.append(data, size); }

  std::string bytes;

 private:
  RecordLayout layout;
  msgpack::packer<MessagePackWriter> packer{*this};
};

msgpack::object_handle ParseMessagePack(std::string_view bytes, size_t depth) {
  // Every item takes a byte or more, so no honest length exceeds the input's.
  const size_t most = bytes.size();
  const auto pointIntoInput = [](msgpack::type::object_type, size_t, void*) { return true; };
  size_t used = 0;
  try {
    msgpack::object_handle document = msgpack::unpack(bytes.data(), bytes.size(), used, pointIntoInput, nullptr,
                                                      msgpack::unpack_limit(most, most, most, most, most, depth));
    if (used == bytes.size()) return document;
  } catch (const msgpack::unpack_error& error) {
    throw DecodeError(std::string("the bytes are no MessagePack: ") + error.what());
  }
  throw DecodeError("bytes follow the MessagePack value");
}

}  // namespace

std::string WriteMessagePack(const Slot& source, RecordLayout layout) {
  MessagePackWriter writer(layout);
  source.Write(writer);
  return std::move(writer.bytes);
}

void ReadMessagePack(std::string_view bytes, const Slot& target) {
  size_t budget = ValueSource::BudgetFor(bytes.size());
  ReadMessagePack(bytes, target, budget, MostMessagePackDepth);
}

void ReadMessagePack(std::string_view bytes, const Slot& target, size_t& budget, size_t depth) {
  const msgpack::object_handle document = ParseMessagePack(bytes, depth);
  const MessagePackSource source(budget);
  target.Read({source, &document.get()});
  budget = source.Budget();
}

}  // namespace Vantle
