// Non-owning references to objects that something else owns, such as the nodes and components of the scene tree.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "base/require.h"

namespace Vantle {

// Tells whether one object still lives, and outlives it. Main thread only.
class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken& other) : state(other.state) {
    if (state) ++state->holders;
  }
  LifeToken(LifeToken&& other) noexcept : state(other.state) { other.state = nullptr; }
  LifeToken& operator=(LifeToken other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~LifeToken() {
    if (state) Release();
  }

  bool IsAlive() const { return state && state->alive; }
  // Whether the token was ever tied to an object.
  bool IsBound() const { return state != nullptr; }
  bool operator==(const LifeToken& other) const { return state == other.state; }

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };

  void Release();

  State* state = nullptr;
};

// The base of everything that a Ref can point to and that a Handler holds weakly.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const LifeToken& Life() const { return life; }

 protected:
  ~Tracked() { Expire(); }

  // Turns every Ref to this object false ahead of its destructor.
  void Expire() { life.state->alive = false; }

 private:
  LifeToken life;
};

// Tests false once its object is destroyed, and throws if used then. T may be incomplete where a Ref is only held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* object) : object(object) {
    if (object) life = object->Life();
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : object(other.Get()), life(other.Life()) {}

  // The object, or null when there is none any more.
  T* Get() const { return life.IsAlive() ? object : nullptr; }
  const LifeToken& Life() const { return life; }
  explicit operator bool() const { return life.IsAlive(); }

  T* operator->() const {
    if (!life.IsAlive()) Fail(life.IsBound() ? "a destroyed object was used" : "an empty reference was used");
    return object;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* object = nullptr;
  LifeToken life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Vantle
