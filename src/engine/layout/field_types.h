// What the layout loader, the copier and the animators can do with a bound field without knowing its type.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/require.h"
#include "engine/layout/template.h"
#include "engine/layout/values.h"

namespace Vantle {

// From each node and component of a subtree to its copy. Filled while the shape is copied and sealed before the first
// look-up: one sorted list, not an entry allocated for every object of every copy.
class CopyMap {
 public:
  void Add(const Tracked& original, Tracked& copy) {
    copies.emplace_back(&original, &copy);
    sealed = false;
  }
  void Seal() {
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    sealed = true;
  }
  // The copy of an object of the subtree; null for one outside it.
  Tracked* Find(const Tracked* original) const {
    Require(sealed, "a copy map is looked up before it is sealed");
    const auto found = std::lower_bound(copies.begin(), copies.end(), original,
                                        [](const auto& entry, const Tracked* key) { return Before(entry.first, key); });
    return found != copies.end() && found->first == original ? found->second : nullptr;
  }

 private:
  static bool Before(const Tracked* a, const Tracked* b) { return std::less<const Tracked*>()(a, b); }

  std::vector<std::pair<const Tracked*, Tracked*>> copies;
  bool sealed = true;
};

// One value for a field, or one entry for a list.
struct FieldInput {
  std::string_view Text;                  // For a plain value.
  AssetPtr Asset;                         // For an asset; null leaves a gap in a list.
  Node* Target = nullptr;                 // For a reference; null leaves a gap in a list.
  const Component* FieldOwner = nullptr;  // Never bound to its own field.
};

struct FieldType {
  enum class Kind { Value, Asset, Reference };

  Kind kind;
  bool isList;
  const std::type_info* type;
  // Sets the field, or entry `index` of a list. False when the input is of the wrong class.
  bool (*set)(void* field, size_t index, const FieldInput& input);
  void (*clear)(void* field);
  size_t (*count)(const void* field);  // Up to the last entry that is filled.
  void (*copy)(void* to, const void* from, const CopyMap& copies);
};

template <class T>
struct FieldTraits {
  static constexpr auto Kind = FieldType::Kind::Value;
  static bool Set(T& field, size_t /*index*/, const FieldInput& input) {
    ParseValue(input.Text, field);
    return true;
  }
  static size_t Count(const T& /*field*/) { return 1; }
  static void Copy(T& to, const T& from, const CopyMap& /*copies*/) { to = from; }
};

template <class T>
struct FieldTraits<std::shared_ptr<const T>> {
  using Pointer = std::shared_ptr<const T>;
  static constexpr auto Kind = FieldType::Kind::Asset;
  static bool Set(Pointer& field, size_t /*index*/, const FieldInput& input) {
    field = AssetAs<T>(input.Asset);
    return field || !input.Asset;
  }
  static size_t Count(const Pointer& field) { return field ? 1 : 0; }
  static void Copy(Pointer& to, const Pointer& from, const CopyMap& /*copies*/) { to = from; }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr auto Kind = FieldType::Kind::Reference;
  static bool Set(Ref<T>& field, size_t /*index*/, const FieldInput& input) {
    T* match = input.Target ? Match(*input.Target, input.FieldOwner) : nullptr;
    if (input.Target && !match) return false;
    field = match;
    return true;
  }
  static size_t Count(const Ref<T>& field) { return field ? 1 : 0; }
  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
    Tracked* const copy = copies.Find(from.Get());
    to = copy ? Ref<T>(static_cast<T*>(copy)) : from;
  }

 private:
  static T* Match(Node& node, const Component* owner) {
    if constexpr (std::same_as<T, Node>) {
      return &node;
    } else {
      for (const auto& component : node.Components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match && component.get() != owner) return match;
      }
      if constexpr (requires { T::AddedWhenBound; }) return node.AddComponent<T>().Get();
      return nullptr;
    }
  }
};

template <class List>
struct ListFieldTraits {
  using Entry = FieldTraits<typename List::value_type>;
  static constexpr auto Kind = Entry::Kind;
  static constexpr bool CanGrow = requires(List list) { list.resize(0); };

  static bool Set(List& list, size_t index, const FieldInput& input) {
    typename List::value_type entry{};
    if (!Entry::Set(entry, 0, input)) return false;
    if constexpr (CanGrow) {
      if (index >= list.size()) list.resize(index + 1);
    }
    list.at(index) = std::move(entry);
    return true;
  }
  static size_t Count(const List& list) {
    size_t count = list.size();
    while (!CanGrow && count > 0 && Entry::Count(list[count - 1]) == 0) --count;
    return count;
  }
  static void Copy(List& to, const List& from, const CopyMap& copies) {
    to = from;
    if constexpr (Kind == FieldType::Kind::Reference) {
      for (size_t i = 0; i < from.size(); ++i) Entry::Copy(to[i], from[i], copies);
    }
  }
};

template <class T>
struct FieldTraits<std::vector<T>> : ListFieldTraits<std::vector<T>> {};

template <class T, size_t Length>
struct FieldTraits<std::array<T, Length>> : ListFieldTraits<std::array<T, Length>> {};

template <class T>
inline constexpr FieldType FieldTypeOf{FieldTraits<T>::Kind, requires {typename FieldTraits<T>::Entry;
}  // namespace Vantle
, &typeid(T),
    [](void* field, size_t index, const FieldInput& input) {
      return FieldTraits<T>::Set(*static_cast<T*>(field), index, input);
    },
    [](void* field) { *static_cast<T*>(field) = T(); },
    [](const void* field) { return FieldTraits<T>::Count(*static_cast<const T*>(field)); },
    [](void* to, const void* from, const CopyMap& copies) {
      FieldTraits<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }
}
;

}  // namespace Vantle
