// Copying a subtree: first its shape, then what the components bind, so that references can point anywhere in it.
#include "engine/scene/lifecycle.h"

namespace Vantle {

std::unique_ptr<Node> Lifecycle::Copy(const Node& original) {
  CopyMap copies;
  auto copy = CopyShape(original, copies);
  CopyBindings(original, *copy, copies);
  return copy;
}

std::unique_ptr<Node> Lifecycle::CopyShape(const Node& original, CopyMap& copies) {
  auto copy = NewNode(original.Name);
  copy->AnchorMin = original.AnchorMin;
  copy->AnchorMax = original.AnchorMax;
  copy->Pivot = original.Pivot;
  copy->AnchoredPosition = original.AnchoredPosition;
  copy->SizeDelta = original.SizeDelta;
  copy->Z = original.Z;
  copy->Scale = original.Scale;
  copy->EulerAngles = original.EulerAngles;
  copy->SortingLayer = original.SortingLayer;
  copy->SortingOrder = original.SortingOrder;
  copy->active = original.active;
  copies[&original] = copy.get();

  for (const auto& component : original.components) {
    Component& twin = Attach(*copy, component->createAnother);
    twin.ownEnabled = component->ownEnabled;
    copies[component.get()] = &twin;
  }
  for (const auto& child : original.children) Adopt(*copy, CopyShape(*child, copies));
  return copy;
}

void Lifecycle::CopyBindings(const Node& original, Node& copy, const CopyMap& copies) {
  for (size_t i = 0; i < original.components.size(); ++i) {
    Component& source = *original.components[i];
    Component& twin = *copy.components[i];
    const Binder from(source);
    const Binder to(twin);
    Require(from.Fields.size() == to.Fields.size(), "Bind must always name the same fields");
    for (size_t field = 0; field < from.Fields.size(); ++field) {
      from.Fields[field].Type->copy(to.Fields[field].Address, from.Fields[field].Address, copies);
    }
    for (ActionLink link : source.actionLinks) {
      FieldTraits<Ref<Component>>::Copy(link.Listener, link.Listener, copies);
      if (link.Listener) Link(twin, std::move(link));
    }
  }
  for (size_t i = 0; i < original.children.size(); ++i) CopyBindings(*original.children[i], *copy.children[i], copies);
}

void Lifecycle::Link(Component& source, ActionLink link) {
  const Binder events(source);
  const Binder actions(*link.Listener);
  BoundCall call = Deref(actions.FindAction(link.Action)).Call;
  if (link.FixedArgument) {
    call = [call, argument = *link.FixedArgument](const ActionArgument&) { call(argument); };
  }
  Deref(events.FindEvent(link.Event)).Listen(*link.Listener, std::move(call));
  source.actionLinks.push_back(std::move(link));
}

}  // namespace Vantle
