/*
 * Moves nodes and components through their lives. Adopt and Attach bring them onto the stage,
 * where Create and then RefreshActivity run the first hooks; the latter also queues components for
 * RunStarts and the update passes. Doom only queues a node, while Destroy runs its last hooks,
 * makes references to it fail and parks its memory in the remains. FinishFrame empties both
 * queues. Hooks run guarded and may change the tree, so flags are set before they run and checked
 * again afterwards.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "base/static_store.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

struct LifecycleQueues {
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> updating;
  // How many of the first in `updating` have had their late update in the frame `lateFrame`.
  size_t lateUpdated = 0;
  std::int64_t lateFrame = -1;
  std::vector<Ref<Node>> doomed;
  // Destroyed, but not freed before the frame ends: plain pointers stay readable while hooks run.
  std::vector<std::unique_ptr<Node>> remains;
};

StaticStore<LifecycleQueues> queues;

}  // namespace

std::unique_ptr<Node> Lifecycle::NewNode(std::string name) {
  std::unique_ptr<Node> node(new Node);
  node->Name = std::move(name);
  return node;
}

std::unique_ptr<Node> Lifecycle::NewStageRoot(std::string name) {
  auto node = NewNode(std::move(name));
  node->SizeDelta = ScreenSize;
  // Set by hand, since EnterStage reads the parent's state and a stage root has no parent.
  node->onStage = node->activeInHierarchy = true;
  return node;
}

// A parent that has been destroyed is an error, not a wish for the stage.
Node& Lifecycle::ParentOrStage(const Ref<Node>& parent) { return parent.Life().IsBound() ? *parent : Stage::Root(); }

Ref<Node> Lifecycle::Adopt(Node& parent, std::unique_ptr<Node> child) {
  Node& node = *parent.children.emplace_back(std::move(child));
  node.parent = &parent;
  parent.ChildrenChanged();
  if (parent.onStage) {
    std::vector<Component*> entered;
    EnterStage(node, entered);
    // Two loops, so that every OnCreate in the subtree has run before the first OnEnable. The
    // plain pointers stay readable even if a hook destroys a node, because its memory is kept
    // until FinishFrame.
    for (Component* component : entered) Create(*component);
    for (Component* component : entered) RefreshActivity(*component);
  }
  return &node;
}

void Lifecycle::EnterStage(Node& node, std::vector<Component*>& entered) {
  node.onStage = true;
  // Reads the parent's flag, so a parent must be entered before its children.
  node.activeInHierarchy = node.active && !node.resting && node.parent->activeInHierarchy;
  for (const auto& component : node.components) entered.push_back(component.get());
  for (const auto& child : node.children) EnterStage(*child, entered);
}

Component& Lifecycle::Attach(Node& node, ComponentFactory create) {
  Component& component = *node.components.emplace_back(create());
  // Set only after the constructor has returned, so a constructor cannot reach its node.
  component.ownNode = &node;
  component.createAnother = create;
  // Off the stage no hook runs yet; Adopt makes up for it when the tree enters.
  if (node.onStage) {
    Create(component);
    RefreshActivity(component);
  }
  return component;
}

void Lifecycle::Create(Component& component) {
  // The hook of an earlier component in the same batch may have destroyed this one.
  if (!component.Life().IsAlive()) return;
  component.hooks.created = true;
  RunGuarded([&] { component.OnCreate(); });
}

// All flags change before the first hook runs, and each hook looks afresh, so hooks may toggle nodes themselves.
void Lifecycle::RefreshActivity(Node& node) {
  std::vector<Component*> affected;
  PropagateActivity(node, affected);
  for (Component* component : affected) RefreshActivity(*component);
}

void Lifecycle::PropagateActivity(Node& node, std::vector<Component*>& affected) {
  const bool active = node.onStage && node.active && !node.resting && (!node.parent || node.parent->activeInHierarchy);
  // If this node's state stays the same, so does that of everything below it. Switching on a node
  // under an inactive parent therefore ends here.
  if (active == node.activeInHierarchy) return;
  node.activeInHierarchy = active;
  for (const auto& component : node.components) affected.push_back(component.get());
  for (const auto& child : node.children) PropagateActivity(*child, affected);
}

void Lifecycle::RefreshActivity(Component& component) {
  auto& hooks = component.hooks;
  const bool enabled = hooks.created && component.IsActiveAndEnabled();
  if (enabled == hooks.enabled) return;
  // Stored before the hook, so a hook that toggles its own component is compared with the new
  // state.
  hooks.enabled = enabled;
  if (!enabled) {
    RunGuarded([&] { component.OnDisable(); });
    return;
  }
  // A component that is disabled and enabled again before its start is queued twice; the started
  // flag makes RunStarts skip the second entry.
  if (!hooks.started) queues->starting.emplace_back(&component);
  if (!hooks.listed && (hooks.update || hooks.lateUpdate)) {
    hooks.listed = true;
    queues->updating.emplace_back(&component);
  }
  RunGuarded([&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
  while (!queues->starting.empty()) {
    // The batch is taken out first, because OnStart may enable further components. These land in
    // the fresh queue and are started by the next round of the outer loop.
    for (const auto& component : std::exchange(queues->starting, {})) {
      if (!component || !component->hooks.enabled || component->hooks.started) continue;
      component->hooks.started = true;
      RunGuarded([&] { component->OnStart(); });
    }
  }
}

// By index, because a hook may add to the list.
void Lifecycle::RunUpdates() {
  for (size_t i = 0; i < queues->updating.size(); ++i) {
    Component* component = queues->updating[i].Get();
    if (component && component->hooks.enabled && component->hooks.started && component->hooks.update) {
      RunGuarded([component] { component->OnUpdate(); });
    }
  }
}

void Lifecycle::RunLateUpdates() {
  // If 5 components remain listed after the first call in a frame, a second call in that frame
  // begins at index 5. Indices stay valid between calls because entries are removed only below.
  const size_t first = queues->lateFrame == Time::Frame() ? queues->lateUpdated : 0;
  for (size_t i = first; i < queues->updating.size(); ++i) {
    Component* component = queues->updating[i].Get();
    if (component && component->hooks.enabled && component->hooks.started && component->hooks.lateUpdate) {
      RunGuarded([component] { component->OnLateUpdate(); });
    }
  }
  std::erase_if(queues->updating, [](const Ref<Component>& component) {
    if (!component) return true;
    auto& hooks = component->hooks;
    // Clearing the flag lets RefreshActivity list the component again when it is next enabled.
    // Until this sweep a disabled one keeps its place, so toggling it cannot list it twice.
    hooks.listed = hooks.enabled && (hooks.update || hooks.lateUpdate);
    return !hooks.listed;
  });
  // Those that come later in the frame are added after these.
  queues->lateUpdated = queues->updating.size();
  queues->lateFrame = Time::Frame();
}

void Lifecycle::NotifyPause(bool paused) {
  for (const auto& component : Stage::Root().GetComponentsInChildren<Component>()) {
    if (component && component->hooks.enabled) RunGuarded([&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::Doom(Node& node) {
  if (std::exchange(node.doomed, true)) return;
  queues->doomed.emplace_back(&node);
  if (node.parent) node.parent->ChildrenChanged();  // A row or column leaves it out from now on.
}

// Every hook runs before any reference fails, so OnDestroy may still use the rest of the subtree.
void Lifecycle::Destroy(Node& node) {
  if (node.destroyed) return;
  Require(node.parent != nullptr, "a root cannot be destroyed");
  node.destroyed = node.doomed = true;
  for (const auto& component : node.GetComponentsInChildren<Component>()) {
    // An earlier hook may have destroyed part of the subtree or moved it elsewhere; what has moved
    // out is spared.
    if (component && component->ownNode->IsWithin(node)) Retire(*component);
  }
  Expire(node);

  auto& siblings = node.parent->children;
  // Looked up only now, because the hooks may have added, removed or reordered siblings.
  const auto place = siblings.begin() + node.SiblingIndex();
  queues->remains.push_back(std::move(*place));
  siblings.erase(place);
  node.parent->ChildrenChanged();
  node.parent = nullptr;
}

void Lifecycle::Retire(Component& component) {
  // Clearing the flag makes RefreshActivity see the component as disabled, so OnDisable comes
  // before OnDestroy. A component that was never created gets neither.
  if (!std::exchange(component.hooks.created, false)) return;
  RefreshActivity(component);
  RunGuarded([&] { component.OnDestroy(); });
}

void Lifecycle::Expire(Node& node) {
  node.destroyed = node.doomed = true;
  node.onStage = node.activeInHierarchy = false;
  node.Expire();
  for (const auto& component : node.components) component->Expire();
  for (const auto& child : node.children) Expire(*child);
}

void Lifecycle::FinishFrame() {
  // OnDestroy may doom more nodes, which are destroyed in the same call. A queued node that has
  // meanwhile been destroyed is skipped, as its reference fails.
  while (!queues->doomed.empty()) {
    for (const auto& node : std::exchange(queues->doomed, {})) {
      if (node) RunGuarded([&] { Destroy(*node); });
    }
  }
  // The shared list is already empty when the destructors run at the end of this scope.
  const auto freed = std::exchange(queues->remains, {});
}

}  // namespace Vantle
