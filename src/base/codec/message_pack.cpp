/*
 * Packs records into MessagePack and reads them back with the msgpack library, and splits a keyed
 * record into its fields without building values. To write, a Slot drives MessagePackWriter, whose
 * packer calls back into the writer's own buffer. To read, the whole input is first parsed into a
 * tree, from which the Slot then pulls values through MessagePackSource. The tree's texts point
 * into the input, so the input has to outlive the read. The growth budget goes into the source and
 * is copied back out after a successful read.
 */
#include "base/codec/message_pack.h"

#include <algorithm>
#include <cstring>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>
#include <span>

namespace Vantle {
namespace {

// Nodes are pointers to msgpack objects in the parsed tree, valid while the object_handle that
// owns the tree lives. The accessors do not check the type, so a caller asks Kind first.
class MessagePackSource final : public ValueSource {
 public:
  explicit MessagePackSource(size_t budget) : ValueSource(Budgeted{budget}) {}

  ValueKind Kind(const void* node) const override {
    switch (At(node).type) {
      case msgpack::type::NIL: return ValueKind::Null;
      case msgpack::type::BOOLEAN: return ValueKind::Bool;
      // Integer hands out signed 64-bit values, so a larger unsigned one is classed as Other: 2^63
      // would otherwise come out negative.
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
  // Positive values are stored as u64 in the same union. Kind lets through only those up to
  // INT64_MAX, whose bits read the same as i64.
  int64_t Integer(const void* node) const override { return At(node).via.i64; }
  // The library widens a 32-bit float into f64 when it parses, so this one field serves both float
  // types.
  double Real(const void* node) const override { return At(node).via.f64; }
  std::string_view Text(const void* node) const override { return {At(node).via.str.ptr, At(node).via.str.size}; }
  size_t Size(const void* array) const override { return At(array).via.array.size; }
  const void* Item(const void* array, size_t index) const override { return &At(array).via.array.ptr[index]; }
  // A linear search in which the first of several equal names wins and keys that are not text are
  // passed over.
  const void* Member(const void* map, std::string_view name) const override {
    for (const msgpack::object_kv& entry : Entries(map)) {
      if (entry.key.type == msgpack::type::STR && Text(&entry.key) == name) return &entry.val;
    }
    // Null stands for an omitted member. A member that is present with nil gives a pointer to a
    // nil object instead, so the two stay apart.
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
  // MessagePack states a count at the head and has no closing mark. The size given to BeginArray
  // or BeginMap must therefore match what is written after it.
  void End() override {}
  bool HasPositionalRecords() const override { return layout == RecordLayout::Positional; }

  // The packer's output, a few bytes at a time: written into room made ahead, as the development build calls each of
  // std::string's own steps of an append.
  void write(const char* data, size_t size) {
    // `used` never exceeds the room's size, so the subtraction cannot wrap. A first write of 1
    // byte makes 257 bytes of room; with 200 of them used, 100 more grow it to max(514, 556) =
    // 556.
    if (room.size() - used < size) room.resize(std::max(2 * room.size(), used + size + 256));
    std::memcpy(room.data() + used, data, size);
    used += size;
  }

  std::string Bytes() && {
    // Cuts off the room made ahead but never filled, which would otherwise follow the packed value
    // as zero bytes.
    room.resize(used);
    return std::move(room);
  }

 private:
  std::string room;
  size_t used = 0;
  RecordLayout layout;
  // The packer keeps a reference to this writer, so the writer has to stay where it was built
  // while it packs.
  msgpack::packer<MessagePackWriter> packer{*this};
};

msgpack::object_handle ParseMessagePack(std::string_view bytes, size_t depth) {
  // Every item takes a byte or more, so no honest length exceeds the input's.
  const size_t most = bytes.size();
  // Answering true makes the library refer to texts and binary data in the input rather than copy
  // them.
  const auto pointIntoInput = [](msgpack::type::object_type, size_t, void*) { return true; };
  size_t used = 0;
  try {
    // The limits stop a head that claims billions of items before memory is set aside for them.
    // `used` receives the offset at which the first value ends.
    msgpack::object_handle document = msgpack::unpack(bytes.data(), bytes.size(), used, pointIntoInput, nullptr,
                                                      msgpack::unpack_limit(most, most, most, most, most, depth));
    if (used == bytes.size()) return document;
  } catch (const msgpack::unpack_error& error) {
    throw DecodeError(std::string("the bytes are no MessagePack: ") + error.what());
  }
  throw DecodeError("bytes follow the MessagePack value");
}

// A number of `size` bytes, big-endian, at `at`.
size_t NumberAt(std::string_view bytes, size_t at, size_t size) {
  if (at + size > bytes.size()) throw DecodeError("a MessagePack value is cut short");
  size_t number = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended. Bytes 01 2c give 1 * 256 + 44
  // = 300.
  for (size_t index = 0; index < size; ++index) number = number << 8 | static_cast<uint8_t>(bytes[at + index]);
  return number;
}

// Where the value that starts at `at` ends, found from the heads alone: no value is built.
size_t ValueEnd(std::string_view bytes, size_t at, size_t depth = MostMessagePackDepth) {
  const size_t head = NumberAt(bytes, at, 1);
  size_t end = at + 1;
  size_t items = 0;  // The values that follow the head.
  if (head <= 0x7f || head >= 0xe0 || head == 0xc0 || head == 0xc2 || head == 0xc3) {
    // A small number, nil or a truth value: the head alone.
  } else if (head <= 0x8f) {
    // A map's keys and values count apart: 0x82 announces two entries, so four values follow.
    items = 2 * (head & 0x0f);
  } else if (head <= 0x9f) {
    items = head & 0x0f;
  } else if (head <= 0xbf) {
    end += head & 0x1f;
  } else {
    switch (head) {
      case 0xc4:
      // The length is read at the old `end`, then added together with its own width: d9 05 moves
      // past 1 + 5 bytes.
      case 0xd9: end += 1 + NumberAt(bytes, end, 1); break;
      case 0xc5:
      case 0xda: end += 2 + NumberAt(bytes, end, 2); break;
      case 0xc6:
      case 0xdb: end += 4 + NumberAt(bytes, end, 4); break;
      case 0xc7: end += 2 + NumberAt(bytes, end, 1); break;  // Its length, its type and its bytes.
      case 0xc8: end += 3 + NumberAt(bytes, end, 2); break;
      case 0xc9: end += 5 + NumberAt(bytes, end, 4); break;
      case 0xcc:
      case 0xd0: end += 1; break;
      case 0xcd:
      case 0xd1: end += 2; break;
      case 0xca:
      case 0xce:
      case 0xd2: end += 4; break;
      case 0xcb:
      case 0xcf:
      case 0xd3: end += 8; break;
      case 0xd4: end += 2; break;  // A type and 1, 2, 4, 8 or 16 bytes.
      case 0xd5: end += 3; break;
      case 0xd6: end += 5; break;
      case 0xd7: end += 9; break;
      case 0xd8: end += 17; break;
      // The count has to be read before `end` moves past it, which the comma guarantees.
      case 0xdc: items = NumberAt(bytes, end, 2), end += 2; break;
      case 0xdd: items = NumberAt(bytes, end, 4), end += 4; break;
      case 0xde: items = 2 * NumberAt(bytes, end, 2), end += 2; break;
      case 0xdf: items = 2 * NumberAt(bytes, end, 4), end += 4; break;
      default: throw DecodeError("the bytes are no MessagePack");
    }
  }
  // Lengths come from the input, so the end is checked before it is used. KeyedFields relies on
  // this when it cuts its pieces.
  if (end > bytes.size()) throw DecodeError("a MessagePack value is cut short");
  if (items > 0 && depth == 0) throw DecodeError("MessagePack lists and maps lie too deep");
  // Each value takes a byte or more, so a count past the bytes ends at the first value cut short.
  for (; items > 0; --items) end = ValueEnd(bytes, end, depth - 1);
  return end;
}

}  // namespace

// The returned views point into `record` and are valid only as long as its bytes. A repeated name
// appears once for each entry.
std::vector<std::pair<std::string_view, std::string_view>> KeyedFields(std::string_view record) {
  const size_t head = NumberAt(record, 0, 1);
  const size_t lengthBytes = head == 0xde ? 2 : head == 0xdf ? 4 : 0;
  if (lengthBytes == 0 && (head & 0xf0) != 0x80) throw DecodeError("expected a record");
  // Head 0x82 holds its count of 2 itself and the entries start at offset 1; de 00 10 gives 16
  // entries starting at offset 3.
  const size_t entries = lengthBytes == 0 ? head & 0x0f : NumberAt(record, 1, lengthBytes);
  size_t offset = 1 + lengthBytes;
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  for (size_t index = 0; index < entries; ++index) {
    const size_t keyHead = NumberAt(record, offset, 1);
    const size_t lengthOfKey = keyHead == 0xd9 ? 1 : keyHead == 0xda ? 2 : keyHead == 0xdb ? 4 : 0;
    if (lengthOfKey == 0 && (keyHead & 0xe0) != 0xa0) throw DecodeError("a record's key is no text");
    const size_t keyEnd = ValueEnd(record, offset);
    // Skips the key's head and length bytes. For 81 a1 61 05 the key starts at 1, its name at 2,
    // the value at 3, and the result is "a" with the byte 05.
    const size_t nameStart = offset + 1 + lengthOfKey;
    // Each value is measured with the full depth allowance, not counting the record's map around
    // it.
    const size_t valueEnd = ValueEnd(record, keyEnd);
    fields.emplace_back(record.substr(nameStart, keyEnd - nameStart), record.substr(keyEnd, valueEnd - keyEnd));
    offset = valueEnd;
  }
  return fields;
}

std::string WriteMessagePack(const Slot& source, RecordLayout layout) {
  MessagePackWriter writer(layout);
  source.Write(writer);
  return std::move(writer).Bytes();
}

void ReadMessagePack(std::string_view bytes, const Slot& target) {
  size_t budget = ValueSource::BudgetFor(bytes.size());
  ReadMessagePack(bytes, target, budget, MostMessagePackDepth);
}

// The budget is written back only after the read succeeds; when a DecodeError is thrown, the
// caller's figure stays as it was.
void ReadMessagePack(std::string_view bytes, const Slot& target, size_t& budget, size_t depth) {
  // The handle owns the tree's nodes, so it has to stay alive until target.Read is done.
  const msgpack::object_handle document = ParseMessagePack(bytes, depth);
  const MessagePackSource source(budget);
  target.Read({source, &document.get()});
  budget = source.Budget();
}

}  // namespace Vantle
