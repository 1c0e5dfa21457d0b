/*
 * Reads MessagePack values directly from bytes, moving a cursor `at` towards `end` without
 * building a tree. Peek classifies the next value by its head and moves nothing; the readers check
 * that enough bytes are left, decode, and then step past the value. Skip and Take pass over a
 * whole value with everything inside it. ReadThroughTree hands such a value to the tree reader,
 * which goes on with the same budget and the depth still left. Malformed input ends in a
 * DecodeError.
 */
#include "base/codec/packed_reader.h"

#include <cstring>

#include "base/codec/message_pack.h"

namespace Vantle {
namespace {

constexpr size_t MostDepth = PackedReader::MostDepth;
// ReadThroughTree subtracts the open levels from MostDepth and gives the rest to the tree reader,
// so both must start from the same limit.
static_assert(MostDepth == MostMessagePackDepth);

// Does no bounds check: the caller makes sure that `width` bytes are there, and a width above 8
// would push out the leading ones.
uint64_t BigEndianAt(const uint8_t* at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | at[i];
  return value;
}

// The bytes that the value at `at` takes, its items left out, and how many items follow it (a map's keys and values
// counted apart). Throws where the value is cut short or its first byte is reserved.
size_t Extent(const uint8_t* at, const uint8_t* end, size_t& items) {
  items = 0;
  const uint8_t byte = *at;
  const size_t left = static_cast<size_t>(end - at);
  // A header of `width` bytes of length after the first byte and `extra` more, then that many bytes.
  const auto sized = [&](size_t width, size_t extra) {
    if (left < 1 + width + extra) throw DecodeError("the bytes are no MessagePack: insufficient bytes");
    const uint64_t size = BigEndianAt(at + 1, width);
    // Subtracting from `left` rather than adding to `size` avoids overflow, and the check before
    // keeps the difference from going below zero. For c7 03 the extent is 1 + 1 + 1 + 3 = 6 bytes.
    if (size > left - 1 - width - extra) throw DecodeError("the bytes are no MessagePack: insufficient bytes");
    return 1 + width + extra + static_cast<size_t>(size);
  };
  // A list or map header of `width` bytes of length.
  const auto counted = [&](size_t width, size_t perItem) {
    if (left < 1 + width) throw DecodeError("the bytes are no MessagePack: insufficient bytes");
    // With width 0 the count sits in the low four bits of the first byte: 0x83 is a map of three
    // entries, so `items` becomes 6.
    const uint64_t count = width == 0 ? byte & 0x0f : BigEndianAt(at + 1, width);
    // Every item takes a byte or more.
    if (count * perItem > left - 1 - width) throw DecodeError("the bytes are no MessagePack: insufficient bytes");
    items = static_cast<size_t>(count * perItem);
    return 1 + width;
  };
  const auto fixed = [&](size_t size) {
    if (left < size) throw DecodeError("the bytes are no MessagePack: insufficient bytes");
    return size;
  };
  if (byte <= 0x7f || byte >= 0xe0) return 1;
  if (byte <= 0x8f) return counted(0, 2);
  if (byte <= 0x9f) return counted(0, 1);
  // Short texts carry their length in the low five bits: 0xa5 takes 1 + 5 bytes.
  if (byte <= 0xbf) return fixed(1 + (byte & 0x1f));
  switch (byte) {
    case 0xc0:
    case 0xc2:
    case 0xc3: return 1;
    case 0xc4: return sized(1, 0);
    case 0xc5: return sized(2, 0);
    case 0xc6: return sized(4, 0);
    case 0xc7: return sized(1, 1);
    case 0xc8: return sized(2, 1);
    case 0xc9: return sized(4, 1);
    case 0xca: return fixed(5);
    case 0xcb: return fixed(9);
    case 0xcc:
    case 0xd0: return fixed(2);
    case 0xcd:
    case 0xd1: return fixed(3);
    case 0xce:
    case 0xd2: return fixed(5);
    case 0xcf:
    case 0xd3: return fixed(9);
    // The fixed extensions take a head, a type byte and their data, here 1 + 1 + 1.
    case 0xd4: return fixed(3);
    case 0xd5: return fixed(4);
    case 0xd6: return fixed(6);
    case 0xd7: return fixed(10);
    case 0xd8: return fixed(18);
    case 0xd9: return sized(1, 0);
    case 0xda: return sized(2, 0);
    case 0xdb: return sized(4, 0);
    case 0xdc: return counted(2, 1);
    case 0xdd: return counted(4, 1);
    case 0xde: return counted(2, 2);
    case 0xdf: return counted(4, 2);
    // Only the reserved byte 0xc1 gets here.
    default: throw DecodeError("the bytes are no MessagePack: parse error");
  }
}

}  // namespace

// `end` is worked out from `at`, so `at` has to be declared before it in the class.
PackedReader::PackedReader(std::string_view bytes)
    : at(reinterpret_cast<const uint8_t*>(bytes.data())),
      end(at + bytes.size()),
      budget(ValueSource::BudgetFor(bytes.size())) {}

// For a part of a larger input: it goes on with the budget left there, and `depth` counts the
// levels already open around it.
PackedReader::PackedReader(std::string_view part, size_t budget, size_t depth)
    : at(reinterpret_cast<const uint8_t*>(part.data())), end(at + part.size()), budget(budget), depth(depth) {}

void PackedReader::CutShort() { throw DecodeError("the bytes are no MessagePack: insufficient bytes"); }

ValueKind PackedReader::Peek() const {
  const uint8_t byte = Front();
  if (byte <= 0x7f || byte >= 0xe0) return ValueKind::Integer;
  if (byte <= 0x8f) return ValueKind::Map;
  if (byte <= 0x9f) return ValueKind::Array;
  if (byte <= 0xbf) return ValueKind::Text;
  switch (byte) {
    case 0xc0: return ValueKind::Null;
    case 0xc2:
    case 0xc3: return ValueKind::Bool;
    case 0xca:
    case 0xcb: return ValueKind::Real;
    case 0xcc:
    case 0xcd:
    case 0xce:
    case 0xd0:
    case 0xd1:
    case 0xd2:
    case 0xd3: return ValueKind::Integer;
    // The one kind that depends on the value and not just the head: above INT64_MAX it does not
    // fit Whole's result. Peek can therefore throw here when the number is cut short.
    case 0xcf: return Need(9), BigEndian(1, 8) > INT64_MAX ? ValueKind::Other : ValueKind::Integer;
    case 0xd9:
    case 0xda:
    case 0xdb: return ValueKind::Text;
    case 0xdc:
    case 0xdd: return ValueKind::Array;
    case 0xde:
    case 0xdf: return ValueKind::Map;
    default: return ValueKind::Other;
  }
}

// To be called only when Peek has answered Integer; other heads would pick a meaningless width.
int64_t PackedReader::Whole() {
  const uint8_t byte = Front();
  if (byte <= 0x7f) return ++at, byte;
  // The byte is its own two's complement value: 0xff gives -1 and 0xe0 gives -32.
  if (byte >= 0xe0) return ++at, static_cast<int8_t>(byte);
  static constexpr uint8_t Widths[] = {1, 2, 4, 8};  // 0xcc to 0xcf, and 0xd0 to 0xd3.
  // Both runs of four heads map to the same widths: 0xcd gives 1 & 3 = 1 and 0xd1 gives 5 & 3 = 1,
  // both two bytes.
  const size_t width = Widths[(byte - 0xcc) & 3];
  Need(1 + width);
  const uint64_t bits = BigEndian(1, width);
  at += 1 + width;
  if (byte <= 0xcf) return static_cast<int64_t>(bits);
  const unsigned shift = 64 - 8 * static_cast<unsigned>(width);  // Sign-extends the narrower ones.
  // For d0 80 the shift is 56: 0x80 moves to the top byte and comes back down as -128.
  return static_cast<int64_t>(bits << shift) >> shift;
}

int64_t PackedReader::WideInteger(int64_t least, int64_t most) {
  int64_t value = 0;
  const ValueKind kind = Peek();
  if (kind == ValueKind::Integer) {
    value = Whole();
  } else if (kind == ValueKind::Real) {
    // Just below 2^53, up to which a double holds every integer exactly.
    constexpr double LargestExactReal = 9e15;
    const double real = Real();
    // Whole reals pass, so 3.0 reads as 3 while 3.5 throws. Written as a negation, the test would
    // refuse a NaN too.
    if (!(std::abs(real) < LargestExactReal && real == std::trunc(real))) throw DecodeError("expected an integer");
    value = static_cast<int64_t>(real);
  } else {
    throw DecodeError("expected an integer");
  }
  if (value < least || value > most) throw DecodeError("the integer is out of range");
  return value;
}

bool PackedReader::WideBool() {
  const ValueKind kind = Peek();
  // The numbers 0 and 1 pass as flags; any other integer fails the range check.
  if (kind == ValueKind::Integer) return Integer(0, 1) != 0;
  if (kind != ValueKind::Bool) throw DecodeError("expected a flag");
  return *at++ == 0xc3;
}

double PackedReader::WideReal() {
  const uint8_t byte = Front();
  double value = 0;
  if (Peek() == ValueKind::Integer) {
    // Integers beyond 2^53 may be rounded to the nearest double here.
    value = static_cast<double>(Whole());
  } else if (byte == 0xca) {
    Need(5);
    const auto bits = static_cast<uint32_t>(BigEndian(1, 4));
    float single = 0;
    // Copying the bits reinterprets them without breaking aliasing rules: 3f 80 00 00 becomes 1.0.
    std::memcpy(&single, &bits, sizeof single);
    value = single;
    at += 5;
  } else if (byte == 0xcb) {
    Need(9);
    const uint64_t bits = BigEndian(1, 8);
    std::memcpy(&value, &bits, sizeof value);
    at += 9;
  } else {
    throw DecodeError("expected a number");
  }
  if (!std::isfinite(value)) throw DecodeError("the number is not finite");
  return value;
}

// Takes only texts with separate length bytes; the short heads 0xa0 to 0xbf throw here, so they
// have to be handled before this call. The result points into the input.
std::string_view PackedReader::LongText() {
  const uint8_t byte = Front();
  if (byte < 0xd9 || byte > 0xdb) throw DecodeError("expected a text");
  const size_t width = size_t{1} << (byte - 0xd9);
  Need(1 + width);
  const size_t size = BigEndian(1, width);
  // A second check, as the size is known only once the length bytes are read. `at` moves after
  // both have passed.
  Need(1 + width + size);
  const std::string_view text(reinterpret_cast<const char*>(at + 1 + width), size);
  at += 1 + width + size;
  return text;
}

size_t PackedReader::WideBeginArray() {
  if (!AtArray()) throw DecodeError("expected a list");
  size_t items = 0;
  // Moves past the head alone, so the next read meets the first item: dc 00 03 advances three
  // bytes and returns 3.
  at += Extent(at, end, items);
  if (depth == MostDepth) throw DecodeError("the bytes are no MessagePack: depth size overflow");
  ++depth;
  return items;
}

// Walks nested values with a fixed array of counts instead of recursion. For 92 01 02, left[0]
// drops to 0 and left[1] starts at 2; the two numbers use it up, the list closes, and the walk
// ends.
void PackedReader::Skip() {
  // Items left in each list or map opened here, the value itself outermost.
  size_t left[MostDepth + 1] = {1};
  size_t open = 0;
  for (;;) {
    while (open > 0 && left[open] == 0) --open;
    if (left[open] == 0) return;
    --left[open];
    const uint8_t first = Front();
    // Most values of a master are small numbers, short texts and nils, which take no look beyond their first byte.
    if (first <= 0x7f || first >= 0xe0 || first == 0xc0 || first == 0xc2 || first == 0xc3) {
      ++at;
      continue;
    }
    if (first >= 0xa0 && first <= 0xbf) {
      const size_t size = 1 + (first & 0x1f);
      Need(size);
      at += size;
      continue;
    }
    size_t items = 0;
    at += Extent(at, end, items);
    // Extent gives 0 items both for plain values and for empty lists, so the head decides. An
    // empty list thus counts towards the depth as well.
    const bool container = (first >= 0x80 && first <= 0x9f) || (first >= 0xdc && first <= 0xdf);
    if (!container) continue;
    // Besides limiting the nesting, this keeps `open` at MostDepth or less, within the array's
    // MostDepth + 1 places.
    if (depth + open == MostDepth) throw DecodeError("the bytes are no MessagePack: depth size overflow");
    left[++open] = items;
  }
}

std::string_view PackedReader::Take() {
  const uint8_t* start = at;
  Skip();
  return {reinterpret_cast<const char*>(start), static_cast<size_t>(at - start)};
}

// Take moves the cursor past the value before the tree reads it. The budget goes by reference and
// comes back reduced; with 3 levels open, the tree may nest 29 more.
void PackedReader::ReadThroughTree(const Slot& target) { ReadMessagePack(Take(), target, budget, MostDepth - depth); }

void PackedReader::Spend(size_t bytes) {
  // Compared before subtracting, as an unsigned budget would wrap round to a huge one. Spending
  // exactly what is left is allowed.
  if (bytes > budget) throw DecodeError("the input would grow far beyond its size");
  budget -= bytes;
}

// To be called after the outermost value is read; the readers themselves do not look at what
// follows their value.
void PackedReader::Finish() const {
  if (at != end) throw DecodeError("bytes follow the MessagePack value");
}

}  // namespace Vantle
