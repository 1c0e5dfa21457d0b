// Copying a subtree: first its shape, then what the components bind, so that references can point anywhere in it.
#include <unordered_map>

#include "base/sliced_job.h"
#include "base/static_store.h"
#include "engine/scene/lifecycle.h"

namespace Vantle {
namespace {

// Where the fields that one class of component binds lie within each of its objects. Bind runs once a class to learn
// it, not twice a copy: a list of ten thousand rows would otherwise spend most of its time collecting names.
struct ClassFields {
  struct Place {
    std::ptrdiff_t offset;
    const FieldType* type;
  };
  std::vector<Place> places;
  // False when a field lies outside the object (Bind named another object's member), which the places cannot follow:
  // such a class is bound afresh for every copy.
  bool fixed = true;
};

StaticStore<std::unordered_map<ComponentFactory, ClassFields>> classFields;

std::ptrdiff_t OffsetIn(const Component& component, const void* field) {
  return static_cast<const char*>(field) - reinterpret_cast<const char*>(&component);
}

void CopyFields(const Binder& from, const Binder& to, const CopyMap& copies) {
  Require(from.Fields.size() == to.Fields.size(), "Bind must always name the same fields");
  for (size_t field = 0; field < from.Fields.size(); ++field) {
    from.Fields[field].Type->copy(to.Fields[field].Address, from.Fields[field].Address, copies);
  }
}

// The first copy of a class learns its places from the original and the copy: a field that lies at the same offset in
// both is the object's own.
const ClassFields& FieldsOf(Component& source, Component& twin, ComponentFactory create) {
  const auto known = classFields->find(create);
  if (known != classFields->end()) return known->second;
  const Binder from(source, Binder::Collects::Fields);
  const Binder to(twin, Binder::Collects::Fields);
  Require(from.Fields.size() == to.Fields.size(), "Bind must always name the same fields");
  ClassFields fields;
  for (size_t i = 0; i < from.Fields.size(); ++i) {
    const std::ptrdiff_t offset = OffsetIn(source, from.Fields[i].Address);
    fields.fixed =
        fields.fixed && offset == OffsetIn(twin, to.Fields[i].Address) && from.Fields[i].Type == to.Fields[i].Type;
    fields.places.push_back({offset, from.Fields[i].Type});
  }
  return classFields->emplace(create, std::move(fields)).first->second;
}

}  // namespace

std::unique_ptr<Node> Lifecycle::Copy(const Node& original) {
  CopyMap copies;
  auto copy = CopyShape(original, copies);
  copies.Seal();
  CopyBindings(original, *copy, copies);
  return copy;
}

// A copy in slices may pause before each node of either pass.
std::unique_ptr<Node> Lifecycle::CopyShape(const Node& original, CopyMap& copies) {
  SlicedJob::PausePoint();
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
  copies.Add(original, *copy);

  copy->components.reserve(original.components.size());
  copy->children.reserve(original.children.size());
  for (const auto& component : original.components) {
    Component& twin = Attach(*copy, component->createAnother);
    twin.ownEnabled = component->ownEnabled;
    copies.Add(*component, twin);
  }
  for (const auto& child : original.children) Adopt(*copy, CopyShape(*child, copies));
  return copy;
}

void Lifecycle::CopyBindings(const Node& original, Node& copy, const CopyMap& copies) {
  SlicedJob::PausePoint();
  for (size_t i = 0; i < original.components.size(); ++i) {
    Component& source = *original.components[i];
    Component& twin = *copy.components[i];
    const ClassFields& fields = FieldsOf(source, twin, source.createAnother);
    if (fields.fixed) {
      auto* from = reinterpret_cast<char*>(&source);
      auto* to = reinterpret_cast<char*>(&twin);
      for (const ClassFields::Place& place : fields.places) {
        place.type->copy(to + place.offset, from + place.offset, copies);
      }
    } else {
      CopyFields(Binder(source, Binder::Collects::Fields), Binder(twin, Binder::Collects::Fields), copies);
    }
    for (ActionLink link : source.actionLinks) {
      FieldTraits<Ref<Component>>::Copy(link.Listener, link.Listener, copies);
      if (link.Listener) Link(twin, std::move(link));
    }
  }
  for (size_t i = 0; i < original.children.size(); ++i) CopyBindings(*original.children[i], *copy.children[i], copies);
}

void Lifecycle::Link(Component& source, ActionLink link) {
  const Binder events(source, Binder::Collects::Events, link.Event);
  const Binder actions(*link.Listener, Binder::Collects::Actions, link.Action);
  BoundCall call = Deref(actions.FindAction(link.Action)).Call;
  if (link.FixedArgument) {
    call = [call, argument = *link.FixedArgument](const ActionArgument&) { call(argument); };
  }
  Deref(events.FindEvent(link.Event)).Listen(*link.Listener, std::move(call));
  source.actionLinks.push_back(std::move(link));
}

}  // namespace Vantle
