// How a component tells layouts what it has. Include it in the component's .cpp file:
//
//   VANTLE_COMPONENT(ConfirmPopup)
//
//   void ConfirmPopup::Bind(Binder& bind) {
//     PopupBase::Bind(bind);
//     BIND_FIELDS(message, buttons, closeTime);
//     BIND_OPTIONAL(title);
//     BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/field_types.h"

namespace Vantle {

// What an event hands to an action: nothing, a number (also for a flag) or a text.
struct ActionArgument {
  double Number = 0;
  std::string Text;

  template <class T>
  static ActionArgument From(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      return {static_cast<double>(value), {}};
    } else {
      return {0, std::string(value)};
    }
  }

  template <class T>
  T As() const {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(static_cast<int>(Number));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<T>(Number);
    } else {
      return T(Text);
    }
  }
};

using BoundCall = std::function<void(const ActionArgument&)>;

struct BoundField {
  std::string_view Name;
  void* Address = nullptr;
  const FieldType* Type = nullptr;
  bool Required = false;
  std::vector<std::string_view> Choices;
  bool FindsItself = false;
};

struct BoundAction {
  std::string_view Name;
  BoundCall Call;
};

struct BoundEvent {
  std::string_view Name;
  std::function<void(Component& listener, BoundCall call)> Listen;
};

// Collects what one component's Bind names. The names must be literals.
class Binder {
 public:
  // What a binder keeps of what Bind names. A copy needs only the fields, and tying an event to an action needs only
  // that event and that action: the rest is passed over without making anything.
  enum class Collects { Everything, Fields, Actions, Events };

  explicit Binder(Component& component) : Binder(component, Collects::Everything) {}
  // Only the fields, actions or events, and with a name only those of that name.
  Binder(Component& component, Collects kind, std::string_view name = {}) : collects(kind), wanted(name) {
    component.Bind(*this);
  }

  // A Ref to a node or component, an asset, a plain value, or a vector or array of these. A layout must fill
  // references and assets, and give their lists at least one entry; a plain value keeps its default.
  template <class T>
  void Field(std::string_view name, T& field) {
    if (Takes(Collects::Fields, name)) AddField(name, &field, FieldTypeOf<T>, true);
  }
  template <class T>
  void Optional(std::string_view name, T& field) {
    if (Takes(Collects::Fields, name)) AddField(name, &field, FieldTypeOf<T>, false);
  }
  // A reference that needs no wiring: unless the layout binds it, it takes the nearest component of its class.
  template <class T>
  void Peer(std::string_view name, Ref<T>& field) {
    static_assert(
        !requires { T::AddedWhenBound; }, "any node would do for this class");
    if (Takes(Collects::Fields, name)) AddField(name, &field, FieldTypeOf<Ref<T>>, true).FindsItself = true;
  }
  // An enumeration that layouts spell as a word. The words stand for 0, 1, 2 and so on.
  template <class Enum>
  void Choice(std::string_view name, Enum& field, std::initializer_list<std::string_view> words) {
    if (Takes(Collects::Fields, name)) AddField(name, &field, FieldTypeOf<Enum>, false).Choices = words;
  }

  // Something for an event or an animation to call: a method that takes nothing, a flag, a number or a text.
  template <class Self, class Class, class Result, class... Parameter>
  void Action(std::string_view name, Self* self, Result (Class::*method)(Parameter...)) {
    if (!Takes(Collects::Actions, name)) return;
    AddAction(name, [self, method]([[maybe_unused]] const ActionArgument& argument) {
      (self->*method)(argument.As<std::decay_t<Parameter>>()...);
    });
  }
  template <class Self, class Class, class Result, class... Parameter>
  void Action(std::string_view name, Self* self, Result (Class::*method)(Parameter...) const) {
    if (!Takes(Collects::Actions, name)) return;
    AddAction(name, [self, method]([[maybe_unused]] const ActionArgument& argument) {
      (self->*method)(argument.As<std::decay_t<Parameter>>()...);
    });
  }
  template <class Self, class Result, class... Parameter>
  void Action(std::string_view name, Self* /*self*/, Result (*function)(Parameter...)) {
    if (!Takes(Collects::Actions, name)) return;
    AddAction(name, [function]([[maybe_unused]] const ActionArgument& argument) {
      function(argument.As<std::decay_t<Parameter>>()...);
    });
  }
  // For a method that is overloaded or has default arguments.
  void Action(std::string_view name, std::function<void()> call);

  // An attribute that names an action, such as click="OnYesButtonClick".
  template <class... Parameter>
  void Event(std::string_view name, Handler<void(Parameter...)>& handler) {
    if (!Takes(Collects::Events, name)) return;
    Events.push_back({name, [&handler](Component& listener, BoundCall call) {
                        handler.Add(&listener, [call = std::move(call)](Parameter... value) {
                          call(ActionArgument{ActionArgument::From(value)...});
                        });
                      }});
  }

  const BoundField* FindField(std::string_view name) const;
  const BoundAction* FindAction(std::string_view name) const;
  const BoundEvent* FindEvent(std::string_view name) const;

  std::vector<BoundField> Fields;
  std::vector<BoundAction> Actions;
  std::vector<BoundEvent> Events;

 private:
  bool Takes(Collects kind, std::string_view name) const {
    return collects == Collects::Everything || (collects == kind && (wanted.empty() || wanted == name));
  }
  BoundField& AddField(std::string_view name, void* address, const FieldType& type, bool required);
  void AddAction(std::string_view name, BoundCall call);

  Collects collects;
  std::string_view wanted;
};

// The field of that name among the components of a node; without an address when there is none.
BoundField FindBoundField(const Node& node, std::string_view name);

template <class T>
T* FindBoundValue(const Node& node, std::string_view name) {
  const BoundField field = FindBoundField(node, name);
  return field.Address && *field.Type->type == typeid(T) ? static_cast<T*>(field.Address) : nullptr;
}

using ComponentFactory = std::unique_ptr<Component> (*)();

using ComponentTest = bool (*)(const Component&);

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory create, ComponentTest isA);
bool RegisterElement(std::string_view tag, std::vector<ComponentFactory> components);

template <class T>
bool RegisterComponent(std::string_view name) {
  return RegisterComponent(name, typeid(T), &MakeComponent<T>,
                           [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; });
}

template <class... Components>
bool RegisterElement(std::string_view tag) {
  return RegisterElement(tag, {&MakeComponent<Components>...});
}

}  // namespace Vantle

// Lets layouts say component="Type".
#define VANTLE_COMPONENT(Type) \
  [[maybe_unused]] static const bool componentRegistered_##Type = ::Vantle::RegisterComponent<Type>(#Type);

// Lets layouts write <tag> for a node with these components.
#define VANTLE_ELEMENT(tag, ...)                                                    \
  [[maybe_unused]] static const bool VANTLE_JOIN(elementRegistered_, __COUNTER__) = \
      ::Vantle::RegisterElement<__VA_ARGS__>(tag);

// Inside Bind(Binder& bind): up to 64 members or methods each, under their own names.
#define BIND_FIELDS(...) VANTLE_FOR_EACH(VANTLE_BIND_FIELD, __VA_ARGS__) static_assert(true)
#define BIND_OPTIONAL(...) VANTLE_FOR_EACH(VANTLE_BIND_OPTIONAL, __VA_ARGS__) static_assert(true)
#define BIND_PEERS(...) VANTLE_FOR_EACH(VANTLE_BIND_PEER, __VA_ARGS__) static_assert(true)
#define BIND_ACTIONS(...) VANTLE_FOR_EACH(VANTLE_BIND_ACTION, __VA_ARGS__) static_assert(true)

#define VANTLE_BIND_FIELD(name) bind.Field(#name, this->name);
#define VANTLE_BIND_OPTIONAL(name) bind.Optional(#name, this->name);
#define VANTLE_BIND_PEER(name) bind.Peer(#name, this->name);
#define VANTLE_BIND_ACTION(name) bind.Action(#name, this, &std::remove_pointer_t<decltype(this)>::name);

#define VANTLE_JOIN(a, b) VANTLE_JOIN_TOKENS(a, b)
#define VANTLE_JOIN_TOKENS(a, b) a##b
#define VANTLE_FOR_EACH(macro, ...) VANTLE_RESCAN_64(VANTLE_FOR_EACH_STEP(macro, __VA_ARGS__))
#define VANTLE_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(VANTLE_FOR_EACH_AGAIN VANTLE_PARENTHESES(macro, __VA_ARGS__))
#define VANTLE_FOR_EACH_AGAIN() VANTLE_FOR_EACH_STEP
#define VANTLE_PARENTHESES ()
#define VANTLE_RESCAN_64(...) VANTLE_RESCAN_16(VANTLE_RESCAN_16(VANTLE_RESCAN_16(VANTLE_RESCAN_16(__VA_ARGS__))))
#define VANTLE_RESCAN_16(...) VANTLE_RESCAN_4(VANTLE_RESCAN_4(VANTLE_RESCAN_4(VANTLE_RESCAN_4(__VA_ARGS__))))
#define VANTLE_RESCAN_4(...) VANTLE_RESCAN(VANTLE_RESCAN(VANTLE_RESCAN(VANTLE_RESCAN(__VA_ARGS__))))
#define VANTLE_RESCAN(...) __VA_ARGS__
