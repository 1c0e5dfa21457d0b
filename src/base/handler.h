// The one callback type: a list of targets that is called as a snapshot, and so may be changed while it runs.
//
//   OnComplete = {this, &HomeScreen::Render};           // A component is held weakly: once destroyed, it is skipped.
//   OnComplete = {this, [this] { Render(); }};          // A lambda names its owner.
//   login->OnSuccessHandler.Add(shared_from_this(), &TitleService::Next);  // A service is held strongly.
//   OnComplete = [count] { ... };                       // No owner: only for lambdas that own all that they capture.
//   OnComplete(payload);                                // Calling an empty handler does nothing.
//   OnComplete.CallOnce(payload);                       // Empties the handler, then calls what it held.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace Vantle {
namespace HandlerDetail {

// Identifies an object's method, so that it can be removed again. Lambdas have no method.
struct Key {
  const void* object = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};

  bool operator==(const Key& other) const;
};

struct Target {
  virtual ~Target();
  bool IsAlive() const { return !weakOwner.IsBound() || weakOwner.IsAlive(); }

  Key key;
  LifeToken weakOwner;
  std::shared_ptr<const void> strongOwner;
};

// The part of a handler that does not depend on its signature.
class TargetList {
 public:
  using Targets = std::vector<std::shared_ptr<Target>>;

  void Adopt(std::unique_ptr<Target> target);
  void Append(const TargetList& other);
  void RemoveLast(const Key& key);
  void RemoveOwner(const void* object);
  bool HasLiveTarget() const;
  std::shared_ptr<const Targets> Snapshot() const { return targets; }

 private:
  Targets LiveTargets() const;

  std::shared_ptr<const Targets> targets;
};

template <class T>
T* ObjectOf(T* owner) {
  return owner;
}
template <class T>
T* ObjectOf(const Ref<T>& owner) {
  return owner.Get();
}
template <class T>
T* ObjectOf(const std::shared_ptr<T>& owner) {
  return owner.get();
}

template <class T>
void Hold(Target& target, const std::shared_ptr<T>& owner) {
  target.strongOwner = owner;
}
template <class T>
void Hold(Target& target, const Ref<T>& owner) {
  target.weakOwner = owner.Life();
}
template <class T>
void Hold(Target& target, T* owner) {
  if constexpr (std::is_base_of_v<Tracked, T>) {
    target.weakOwner = owner->Life();
  } else {
    target.strongOwner = owner->shared_from_this();  // An owner is Tracked or shared.
  }
}

template <class T, class F>
Key KeyOf(T* object, [[maybe_unused]] const F& function) {
  Key key{object};
  if constexpr (std::is_member_function_pointer_v<F>) std::memcpy(key.method.data(), &function, sizeof function);
  return key;
}

}  // namespace HandlerDetail

template <class Signature = void()>
class Handler;

template <class R, class... Args>
class Handler<R(Args...)> {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Handler> && !std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
      Handler(F function) {
    list.Adopt(std::make_unique<Function<F>>(std::move(function)));
  }

  // `owner` is a pointer, a Ref or a shared_ptr; `function` is a method of it or a lambda.
  template <class Owner, class F>
  Handler(const Owner& owner, F function) {
    Add(owner, std::move(function));
  }

  void Add(const Handler& other) { list.Append(other.list); }

  template <class Owner, class F>
  void Add(const Owner& owner, F function) {
    auto* object = HandlerDetail::ObjectOf(owner);
    if (!object) return;
    const HandlerDetail::Key key = HandlerDetail::KeyOf(object, function);
    std::unique_ptr<Callable> target;
    if constexpr (std::is_member_function_pointer_v<F>) {
      target = Wrap([object, function](Args... args) { return (object->*function)(std::forward<Args>(args)...); });
    } else {
      target = Wrap(std::move(function));
    }
    target->key = key;
    // Holding may throw, as shared_from_this does for an object that no shared_ptr owns yet: the target is listed
    // only once its owner is held, so that it never runs unguarded.
    HandlerDetail::Hold(*target, owner);
    list.Adopt(std::move(target));
  }

  // Removes the latest addition of this method of this object.
  template <class Owner, class Method>
  void Remove(const Owner& owner, Method method) {
    list.RemoveLast(HandlerDetail::KeyOf(HandlerDetail::ObjectOf(owner), method));
  }

  // Removes every target of this owner, lambdas included.
  template <class Owner>
  void Remove(const Owner& owner) {
    list.RemoveOwner(HandlerDetail::ObjectOf(owner));
  }

  void Clear() { list = {}; }
  explicit operator bool() const { return list.HasLiveTarget(); }

  // Calls every live target in order, and answers what the last one answered (R{} without any).
  R operator()(Args... args) const {
    const auto snapshot = list.Snapshot();
    [[maybe_unused]] std::conditional_t<std::is_void_v<R>, int, R> result{};
    for (size_t i = 0; snapshot && i < snapshot->size(); ++i) {
      auto& target = static_cast<Callable&>(*(*snapshot)[i]);
      if (!target.IsAlive()) continue;
      if constexpr (std::is_void_v<R>) {
        target.Call(args...);
      } else {
        result = target.Call(args...);
      }
    }
    if constexpr (!std::is_void_v<R>) return result;
  }

  R CallOnce(Args... args) { return std::exchange(*this, {})(args...); }

 private:
  struct Callable : HandlerDetail::Target {
    virtual R Call(Args... args) = 0;
  };

  template <class F>
  struct Function final : Callable {
    explicit Function(F function) : function(std::move(function)) {}
    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    F function;
  };

  template <class F>
  static std::unique_ptr<Callable> Wrap(F function) {
    return std::make_unique<Function<F>>(std::move(function));
  }

  HandlerDetail::TargetList list;
};

}  // namespace Vantle
