// The engine's own access to nodes and components: it builds trees, runs the hooks and frees what was destroyed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/binder.h"

namespace Vantle {

// An event of a component that a layout tied to an action. It is kept so that a copy can tie its own.
struct ActionLink {
  std::string Event;
  Ref<Component> Listener;
  std::string Action;
  std::optional<ActionArgument> FixedArgument;
};

class Lifecycle {
 public:
  static std::unique_ptr<Node> NewNode(std::string name);
  // A node that is on the stage without having a parent.
  static std::unique_ptr<Node> NewStageRoot(std::string name);
  static Node& ParentOrStage(const Ref<Node>& parent);
  // Runs the hooks of the whole subtree if it thereby comes onto the stage.
  static Ref<Node> Adopt(Node& parent, std::unique_ptr<Node> child);
  static std::unique_ptr<Node> Copy(const Node& original);

  static Component& Attach(Node& node, ComponentFactory create);
  static void Link(Component& source, ActionLink link);
  static void NotifyBuilt(Component& component) { component.OnBuilt(); }

  static void RefreshActivity(Node& node);
  static void RefreshActivity(Component& component);

  static void RunStarts();
  static void RunUpdates();
  // Once a frame for each component: called again in the frame, only for those that came since.
  static void RunLateUpdates();
  static void NotifyPause(bool paused);

  static void Doom(Node& node);
  static void Destroy(Node& node);
  static void FinishFrame();

 private:
  static void EnterStage(Node& node, std::vector<Component*>& entered);
  static void Create(Component& component);
  static void PropagateActivity(Node& node, std::vector<Component*>& affected);
  static void Retire(Component& component);
  static void Expire(Node& node);
  static std::unique_ptr<Node> CopyShape(const Node& original, CopyMap& copies);
  static void CopyBindings(const Node& original, Node& copy, const CopyMap& copies);
};

}  // namespace Vantle
