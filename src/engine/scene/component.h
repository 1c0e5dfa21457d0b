// The base of everything that gives a node a look or a behaviour. docs/layouts.md shows how to write one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/handler.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Vantle {

class Binder;
class Template;
struct ActionLink;
using TemplatePtr = std::shared_ptr<const Template>;

class Component : public Tracked {
 public:
  Component();
  virtual ~Component();

  // Names the fields, actions and events that a layout can reach (engine/layout/binder.h). An override calls its
  // base first. It may be called at any time and must do nothing else.
  virtual void Bind(Binder& bind);

  // The name given to VANTLE_COMPONENT; empty for a class that is not registered.
  const std::string& TypeName() const;

  Ref<Node> GetNode() const { return ownNode; }
  template <class T>
  Ref<T> GetComponent() const {
    return ownNode->GetComponent<T>();
  }
  // These two are the node's.
  bool IsActive() const { return ownNode->IsActive(); }
  void SetActive(bool value) { ownNode->SetActive(value); }

  bool IsEnabled() const { return ownEnabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return ownEnabled && ownNode->IsActiveInHierarchy(); }

  // Tweens, delayed calls and routines end with the component that starts them, so they may capture `this`. They go
  // on while its node is inactive.
  template <class Target>
  Tweener Animate(const Target& target) {
    return Tweener(target, this);
  }
  Tweener Animate() { return Tweener(GetNode(), this); }
  Tween Sequence();
  Tween Delay(float seconds, Handler<void()> callback);
  Tween DelayReal(float seconds, Handler<void()> callback);  // Ignores the time scale.
  RoutineHandle StartRoutine(Routine routine);               // Runs at once, up to its first wait.
  void StopAllRoutines();

 protected:
  // Once, when a layout has set the fields and made the children; not in copies. The place to add inner nodes or to
  // throw for a bad combination of attributes. It also runs in templates, so it must start nothing.
  virtual void OnBuilt() {}
  // Once, as soon as the whole scene or copy exists, even if the node is inactive.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update: never inside the call that made or activated the node.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Lifecycle;

  // Every frame while active and enabled. Overrides cannot call these two: they take the component off the list.
  virtual void OnUpdate() { hooks.update = false; }
  virtual void OnLateUpdate() { hooks.lateUpdate = false; }

  struct HookState {
    bool created = false;
    bool enabled = false;
    bool started = false;
    bool listed = false;
    bool update = true;
    bool lateUpdate = true;
  };

  Node* ownNode = nullptr;
  std::unique_ptr<Component> (*createAnother)() = nullptr;
  std::vector<ActionLink> actionLinks;
  HookState hooks;
  bool ownEnabled = true;
};

}  // namespace Vantle
