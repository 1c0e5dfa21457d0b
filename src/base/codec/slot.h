// Reads and writes any field type. A Slot erases the type, so that the encodings themselves are no templates.
#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/codec/value.h"
#include "base/fields.h"

namespace Vantle {

// A type that needs its own encoding (a class hierarchy, say) specialises Codec with the same two functions.
template <class T>
struct Codec {
  static void Read(const Value& value, T& target);
  static void Write(ValueWriter& writer, const T& source);
};

class Slot {
 public:
  template <class T>
  explicit Slot(T* object)
      : object(object),
        read([](const Value& value, void* target) { Codec<T>::Read(value, *static_cast<T*>(target)); }),
        write([](ValueWriter& writer, void* source) { Codec<T>::Write(writer, *static_cast<T*>(source)); }) {}

  // A slot that is only written out.
  template <class T>
  static Slot Of(const T& object) {
    return Slot(const_cast<T*>(&object));
  }

  void Read(const Value& value) const { read(value, object); }
  void Write(ValueWriter& writer) const { write(writer, object); }

 private:
  void* object;
  void (*read)(const Value&, void*);
  void (*write)(ValueWriter&, void*);
};

namespace CodecDetail {

class FieldVisitor {
 public:
  template <class... Fields>
  void operator()(const char* names, Fields&... fields) {
    Visit(names, {Slot(&fields)...});
  }

 protected:
  ~FieldVisitor() = default;
  virtual void Visit(std::string_view names, std::initializer_list<Slot> slots) = 0;
};

// Takes the first name off a field list such as "id, itemId, amount".
std::string_view TakeName(std::string_view& names);

using WalkFields = void (*)(void* record, FieldVisitor& visitor);
void ReadRecord(const Value& value, void* record, WalkFields walk);
void WriteRecord(ValueWriter& writer, void* record, WalkFields walk);

template <class T>
void Walk(void* record, FieldVisitor& visitor) {
  static_cast<T*>(record)->VisitFields(visitor);
}

template <class T>
concept Record = requires(T& record, FieldVisitor& visitor) {
  record.VisitFields(visitor);
};
template <class T>
concept Shared = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Pair = std::is_same_v<T, std::pair<typename T::first_type, typename T::second_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

template <class T>
void ReadList(const Value& value, T& list) {
  using Item = typename T::value_type;
  if constexpr (requires { list.clear(); }) {
    list.clear();
    const size_t size = value.Size();
    value.Spend(size * sizeof(Item));
    if constexpr (requires { list.reserve(size); }) list.reserve(size);
    for (size_t i = 0; i < size; ++i) {
      Item item{};
      Codec<Item>::Read(value.Item(i), item);
      list.push_back(std::move(item));
    }
  } else {
    for (size_t i = 0; i < list.size(); ++i) Codec<Item>::Read(value.Item(i), list[i]);
  }
}

// What a map takes for each entry beside the entry itself.
constexpr size_t MapNodeBytes = 48;

template <class T>
void ReadEntry(void* map, Value key, Value value) {
  key.Spend(sizeof(typename T::key_type) + sizeof(typename T::mapped_type) + MapNodeBytes);
  typename T::key_type name{};
  Codec<typename T::key_type>::Read(key, name);
  Codec<typename T::mapped_type>::Read(value, (*static_cast<T*>(map))[name]);
}

}  // namespace CodecDetail

// Null empties what can be empty, and leaves a number, a flag or a record as it is.
template <class T>
void Codec<T>::Read(const Value& value, T& target) {
  using namespace CodecDetail;
  if (value.IsNull()) {
    if constexpr (Shared<T> || Optional<T>) {
      target.reset();
    } else if constexpr (!Record<T> && requires { target.clear(); }) {
      target.clear();
    }
    // NOLINTNEXTLINE(bugprone-branch-clone): one instantiation may leave two constexpr branches alike.
  } else if constexpr (std::is_same_v<T, bool>) {
    target = value.Bool();
  } else if constexpr (std::is_enum_v<T>) {
    target = static_cast<T>(value.Integer(INT32_MIN, INT32_MAX));
  } else if constexpr (std::is_integral_v<T>) {
    constexpr int64_t most = sizeof(T) == sizeof(int64_t) ? INT64_MAX : int64_t(std::numeric_limits<T>::max());
    target = static_cast<T>(value.Integer(std::numeric_limits<T>::min(), most));
  } else if constexpr (std::is_floating_point_v<T>) {
    target = static_cast<T>(value.Real());
  } else if constexpr (std::is_same_v<T, std::string>) {
    target = value.Text();
  } else if constexpr (Record<T>) {
    ReadRecord(value, &target, Walk<T>);
  } else if constexpr (Shared<T>) {
    value.Spend(sizeof(typename T::element_type));
    auto object = std::make_shared<std::remove_const_t<typename T::element_type>>();
    Slot(object.get()).Read(value);
    target = std::move(object);
  } else if constexpr (Optional<T>) {
    Slot(&target.emplace()).Read(value);
  } else if constexpr (Pair<T>) {
    Slot(&target.first).Read(value.Item(0));
    Slot(&target.second).Read(value.Item(1));
  } else if constexpr (Map<T>) {
    target.clear();
    value.ForEachEntry(ReadEntry<T>, &target);
  } else {
    ReadList(value, target);
  }
}

template <class T>
void Codec<T>::Write(ValueWriter& writer, const T& source) {
  using namespace CodecDetail;
  if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(source);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    writer.Integer(static_cast<int64_t>(source));
  } else if constexpr (std::is_floating_point_v<T>) {
    writer.Real(source);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.Text(source);
  } else if constexpr (Record<T>) {
    WriteRecord(writer, const_cast<T*>(&source), Walk<T>);
  } else if constexpr (Shared<T> || Optional<T>) {
    source ? Slot::Of(*source).Write(writer) : writer.Null();
  } else if constexpr (Pair<T>) {
    writer.BeginArray(2);
    Slot::Of(source.first).Write(writer);
    Slot::Of(source.second).Write(writer);
    writer.End();
  } else if constexpr (Map<T>) {
    writer.BeginMap(source.size());
    for (const auto& entry : source) {
      Slot::Of(entry.first).Write(writer);
      Slot::Of(entry.second).Write(writer);
    }
    writer.End();
  } else {
    writer.BeginArray(source.size());
    for (const auto& item : source) Codec<typename T::value_type>::Write(writer, item);
    writer.End();
  }
}

}  // namespace Vantle
