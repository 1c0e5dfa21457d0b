// MessagePack read straight into records, with no tree of parsed values between: each record is filled as its bytes
// are read. A value that this reader has no way of its own for (a record given by its keys, a map, a type with a codec
// of its own) is parsed alone into a tree and read through its Codec, so both ways take the same input.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "base/codec/slot.h"
#include "base/side_by_side.h"

namespace Vantle {

class PackedReader {
 public:
  // As deep as the tree parser lets lists and maps lie inside each other.
  static constexpr size_t MostDepth = 32;

  // The input must hold one value and nothing after it: Finish checks that it was read whole. Like the tree parser,
  // the reader refuses a value cut short, a reserved byte, and more than 32 lists and maps inside each other.
  explicit PackedReader(std::string_view bytes);
  // A value that lies inside a larger input, read as if `depth` lists were open around it, with `budget` to spend.
  PackedReader(std::string_view part, size_t budget, size_t depth);

  // The kind of the next value.
  ValueKind Peek() const;
  // Takes a nil, if one comes next.
  bool TakeNull();
  bool AtArray() const;
  // Each reads the next value, which must be of its kind, and throws a DecodeError as Value does.
  bool Bool();
  int64_t Integer(int64_t least, int64_t most);
  double Real();
  std::string_view Text();
  // The number of items that follow, before EndArray.
  size_t BeginArray();
  void EndArray() { --depth; }
  void Skip();
  // Skips the next value and gives its bytes.
  std::string_view Take();
  // Reads the next value through its Codec, from a tree of that value alone; the budget is the reader's.
  void ReadThroughTree(const Slot& target);
  // See ValueSource::Spend.
  void Spend(size_t bytes);
  // What is left of the budget.
  size_t Budget() const { return budget; }
  // Throws unless the whole input has been read.
  void Finish() const;

 private:
  uint8_t Front() const;  // The next byte, which must be there.
  void Need(size_t bytes) const;
  [[noreturn]] static void CutShort();
  uint64_t BigEndian(size_t offset, size_t width) const;
  int64_t Whole();  // The integer that Peek calls one.
  int64_t WideInteger(int64_t least, int64_t most);
  bool WideBool();
  size_t WideBeginArray();
  double WideReal();
  std::string_view LongText();

  const uint8_t* at;
  const uint8_t* end;
  size_t budget;
  size_t depth = 0;  // Lists begun and not ended.
};

namespace PackedDetail {

template <class T>
concept Vector = std::is_same_v<T, std::vector<typename T::value_type>> && !std::is_same_v<T, std::vector<bool>>;

template <class T>
void Read(PackedReader& reader, T& target);
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
template <class T>
void ReadScalar(PackedReader& reader, T& target);

// The fields of a record given as the list of them, in order.
struct FieldReader {
  template <class... Fields>
  void operator()(const char*, Fields&... fields) {
    (One(fields), ...);
  }
  template <class F>
  [[gnu::always_inline]] void One(F& field) {
    if constexpr (Scalar<F>) {
      ReadScalar(reader, field);
    } else {
      Read(reader, field);
    }
  }

  PackedReader& reader;
};

// Each field of a record, as a way to read it from a reader of its own, and for a list of records also as a way to
// read some of its rows.
struct FieldWay {
  std::function<void(PackedReader&)> read;
  size_t rowBytes = 0;  // The room that a row takes, for a list of records; 0 for any other field.
  // Empties the list and puts that many empty rows in it, their room first mapped on up to that many threads.
  std::function<void(size_t rows, size_t workers)> makeRows;
  // Reads that many rows into the list from `first` on.
  std::function<void(PackedReader&, size_t first, size_t count)> readRows;
};

struct FieldParts {
  template <class... Fields>
  void operator()(const char*, Fields&... fields) {
    (Add(fields), ...);
  }
  template <class F>
  void Add(F& field) {
    FieldWay& way = ways.emplace_back();
    way.read = [&field](PackedReader& reader) { FieldReader{reader}.One(field); };
    if constexpr (Vector<F>) {
      using Row = typename F::value_type;
      if constexpr (CodecDetail::Record<Row>) {
        way.rowBytes = sizeof(Row);
        way.makeRows = [&field](size_t rows, size_t workers) {
          field.clear();
          field.reserve(rows);
          MapSideBySide(field.data(), rows * sizeof(Row), workers);
          field.resize(rows);
        };
        way.readRows = [&field](PackedReader& reader, size_t first, size_t count) {
          // Rows that could not all be made are not read into.
          if (field.size() < first + count) throw DecodeError("the list has no room for its rows");
          for (size_t row = first; row < first + count; ++row) Read(reader, field[row]);
        };
      }
    }
  }

  std::vector<FieldWay> ways;
};

// Some bytes of a record given as the list of its fields: a whole field, or some rows of a list of records.
struct FieldPiece {
  size_t field = 0;
  std::string_view bytes;
  bool isRows = false;
  size_t firstRow = 0, rows = 0;
};

// Pieces of about this many bytes at least are read side by side, and a longer list of records is cut into pieces of
// about a third of a worker's share, so that no worker is left with a long field at the end.
constexpr size_t LeastPieceBytes = size_t{256} << 10;
constexpr size_t PiecesPerWorker = 3;

// Reads a record given as the list of its fields, its fields and the rows of its long lists in pieces of about
// `pieceBytes` or more (0 for a size of the input's own), each from a reader of its own on up to `workers` threads.
// Each piece is read as soon as the pass that finds where the pieces lie has gone past it.
// False wherever Unpack might take the input otherwise or refuse it: any refusal is left to Unpack, so that a damaged
// input is refused as Unpack refuses it, for the same reason.
template <class T>
bool ReadSpread(std::string_view bytes, size_t workers, T& record, size_t pieceBytes = 0) {
  FieldParts fields;
  record.VisitFields(fields);
  const std::vector<FieldWay>& ways = fields.ways;
  const size_t count = ways.size();
  workers = std::max<size_t>(workers, 1);
  if (pieceBytes == 0) pieceBytes = std::max(bytes.size() / (workers * PiecesPerWorker), LeastPieceBytes);
  const bool cutsLists = bytes.size() > pieceBytes;
  const size_t budget = ValueSource::BudgetFor(bytes.size());
  // What the pieces and the lists' rows spend; each piece has the whole budget, but read in one pass they share it.
  std::atomic<size_t> spent = 0;
  // Whether the rows of each list that is read in pieces are there to be read into.
  const std::unique_ptr<std::atomic<bool>[]> made(new std::atomic<bool>[count] {});
  SideBySide parts(workers);
  const auto read = [&](const FieldPiece& piece) {
    // Inside the record's list, and the rows inside their list too.
    PackedReader reader(piece.bytes, budget, piece.isRows ? 2 : 1);
    if (piece.isRows) {
      made[piece.field].wait(false);
      if (parts.HasFailed()) return;
      ways[piece.field].readRows(reader, piece.firstRow, piece.rows);
    } else {
      ways[piece.field].read(reader);
    }
    reader.Finish();
    spent += budget - reader.Budget();
  };
  const auto makeRows = [&](size_t field, size_t rows) {
    // Told even when it fails, so that no piece waits for ever.
    struct Tell {
      std::atomic<bool>& done;
      ~Tell() {
        done = true;
        done.notify_all();
      }
    } tell{made[field]};
    ways[field].makeRows(rows, workers);
  };
  // Hands out each piece once it has gone past it; false where the input is not such a record.
  const auto walk = [&] {
    PackedReader whole(bytes);
    if (!whole.AtArray()) return false;
    const size_t size = whole.BeginArray();
    if (size < count) return false;
    for (size_t field = 0; field < size && !parts.HasFailed(); ++field) {
      if (field >= count || !cutsLists || ways[field].rowBytes == 0 || !whole.AtArray()) {
        const FieldPiece piece{.field = field, .bytes = whole.Take()};
        if (field < count) parts.Add([&read, piece] { read(piece); });
        continue;
      }
      const size_t rows = whole.BeginArray();
      // As the list read whole spends it, before its rows.
      spent += rows * ways[field].rowBytes;
      if (spent > budget) return false;
      parts.Add([&makeRows, field, rows] { makeRows(field, rows); });
      FieldPiece piece{.field = field, .isRows = true};
      for (size_t row = 0; row < rows; ++row) {
        const std::string_view taken = whole.Take();
        if (piece.rows++ == 0) piece.bytes = taken;
        piece.bytes = {piece.bytes.data(), static_cast<size_t>(taken.data() + taken.size() - piece.bytes.data())};
        if (piece.bytes.size() >= pieceBytes || row + 1 == rows) {
          parts.Add([&read, piece] { read(piece); });
          piece = {.field = field, .isRows = true, .firstRow = row + 1};
        }
      }
      whole.EndArray();
    }
    whole.EndArray();
    whole.Finish();
    return true;
  };
  bool isWhole = false;
  try {
    isWhole = walk();
  } catch (...) {
    // Left to Unpack.
  }
  // The pieces handed out refer to what is here, so they end before anything else does.
  try {
    parts.Finish();
  } catch (...) {
    return false;
  }
  return isWhole && spent <= budget;
}

struct FieldCounter {
  template <class... Fields>
  constexpr void operator()(const char*, Fields&...) {
    count += sizeof...(Fields);
  }

  size_t count = 0;
};

// As Codec<T>::Read does for a flag, a number or a text. Inlined into each record's reading, where nearly all of the
// time goes.
template <class T>
[[gnu::always_inline]] inline void ReadScalar(PackedReader& reader, T& target) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!reader.TakeNull()) target = reader.Bool();
  } else if constexpr (std::is_enum_v<T>) {
    if (!reader.TakeNull()) target = static_cast<T>(reader.Integer(INT32_MIN, INT32_MAX));
  } else if constexpr (std::is_integral_v<T>) {
    constexpr int64_t most = sizeof(T) == sizeof(int64_t) ? INT64_MAX : int64_t(std::numeric_limits<T>::max());
    if (!reader.TakeNull()) target = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), most));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!reader.TakeNull()) target = static_cast<T>(reader.Real());
  } else {
    reader.TakeNull() ? target.clear() : void(target = reader.Text());
  }
}

// As Codec<T>::Read does, straight from the bytes for the types that the master's rows hold.
template <class T>
void Read(PackedReader& reader, T& target) {
  using namespace CodecDetail;
  if constexpr (Scalar<T>) {
    ReadScalar(reader, target);
  } else if constexpr (Record<T>) {
    if (reader.TakeNull()) return;
    if (!reader.AtArray()) return reader.ReadThroughTree(Slot(&target));  // Keyed, or refused there as before.
    FieldCounter fields;
    target.VisitFields(fields);
    const size_t size = reader.BeginArray();
    if (size < fields.count) throw DecodeError("the list is too short");
    FieldReader read{reader};
    target.VisitFields(read);
    for (size_t extra = fields.count; extra < size; ++extra) reader.Skip();
    reader.EndArray();
  } else if constexpr (Optional<T>) {
    reader.TakeNull() ? target.reset() : Read(reader, target.emplace());
  } else if constexpr (Vector<T>) {
    target.clear();
    if (reader.TakeNull()) return;
    const size_t size = reader.BeginArray();
    reader.Spend(size * sizeof(typename T::value_type));
    target.reserve(size);
    for (size_t i = 0; i < size; ++i) Read(reader, target.emplace_back());
    reader.EndArray();
  } else {
    reader.ReadThroughTree(Slot(&target));
  }
}

}  // namespace PackedDetail

[[gnu::always_inline]] inline void PackedReader::Need(size_t bytes) const {
  if (static_cast<size_t>(end - at) < bytes) CutShort();
}

[[gnu::always_inline]] inline uint8_t PackedReader::Front() const {
  Need(1);
  return *at;
}

[[gnu::always_inline]] inline bool PackedReader::TakeNull() {
  if (Front() != 0xc0) return false;
  ++at;
  return true;
}

[[gnu::always_inline]] inline bool PackedReader::Bool() {
  if (const uint8_t byte = Front(); byte == 0xc2 || byte == 0xc3) return ++at, byte == 0xc3;
  return WideBool();
}

// Nearly every list of the master is a record of fewer than sixteen fields.
[[gnu::always_inline]] inline size_t PackedReader::BeginArray() {
  const uint8_t byte = Front();
  if (byte < 0x90 || byte > 0x9f || depth == MostDepth) return WideBeginArray();
  const size_t items = byte & 0x0f;
  // Every item takes a byte or more.
  Need(1 + items);
  ++at;
  ++depth;
  return items;
}

inline bool PackedReader::AtArray() const {
  const uint8_t byte = Front();
  return (byte >= 0x90 && byte <= 0x9f) || byte == 0xdc || byte == 0xdd;
}

inline uint64_t PackedReader::BigEndian(size_t offset, size_t width) const {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | at[offset + i];
  return value;
}

[[gnu::always_inline]] inline int64_t PackedReader::Integer(int64_t least, int64_t most) {
  // Most numbers of the master are small and positive: one byte, or one and up to four after it.
  const uint8_t byte = Front();
  int64_t value = byte;
  if (byte <= 0x7f) {
    ++at;
  } else if (byte >= 0xcc && byte <= 0xce) {
    const size_t width = size_t{1} << (byte - 0xcc);
    Need(1 + width);
    value = static_cast<int64_t>(BigEndian(1, width));
    at += 1 + width;
  } else {
    return WideInteger(least, most);
  }
  if (value < least || value > most) throw DecodeError("the integer is out of range");
  return value;
}

[[gnu::always_inline]] inline double PackedReader::Real() {
  // A float that is a whole number is written as an integer.
  if (const uint8_t byte = Front(); byte <= 0x7f) return ++at, byte;
  if (Front() != 0xca) return WideReal();
  Need(5);
  const auto bits = static_cast<uint32_t>(BigEndian(1, 4));
  float single = 0;
  std::memcpy(&single, &bits, sizeof single);
  at += 5;
  if (!std::isfinite(single)) throw DecodeError("the number is not finite");
  return single;
}

[[gnu::always_inline]] inline std::string_view PackedReader::Text() {
  const uint8_t byte = Front();
  if (byte < 0xa0 || byte > 0xbf) return LongText();
  const size_t size = byte - 0xa0;
  Need(1 + size);
  const std::string_view text(reinterpret_cast<const char*>(at + 1), size);
  at += 1 + size;
  return text;
}

// Reads either layout, record by record; throws a DecodeError. To tell nil from a record, read a std::optional<T>.
template <class T>
T Unpack(std::string_view bytes) {
  PackedReader reader(bytes);
  T record{};
  PackedDetail::Read(reader, record);
  reader.Finish();
  return record;
}

// As Unpack<std::optional<T>>, for a record whose fields are long lists: given as the list of its fields, they are
// read side by side on up to `workers` threads. Any input that this cannot read whole is read by Unpack, which takes
// it or refuses it.
template <class T>
std::optional<T> UnpackSpread(std::string_view bytes, size_t workers, size_t pieceBytes = 0) {
  if (std::optional<T> record(std::in_place); PackedDetail::ReadSpread(bytes, workers, *record, pieceBytes))
    return record;
  return Unpack<std::optional<T>>(bytes);
}

}  // namespace Vantle
