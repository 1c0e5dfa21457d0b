/*
 * Stores the fields and actions that a component's Bind names, and looks them up by name in one
 * binder or across a node's components.
 */
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// From the back, so that a class can give a new meaning to a name of its base.
template <class Entry>
const Entry* FindBound(const std::vector<Entry>& entries, std::string_view name) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->Name == name) return &*entry;
  }
  return nullptr;
}

}  // namespace

BoundField& Binder::AddField(std::string_view name, void* address, const FieldType& type, bool required) {
  // The reference holds only until the next field is added, so Peer and Choice complete the entry
  // at once. A plain value is never required, even through Field.
  return Fields.emplace_back(BoundField{name, address, &type, required && type.kind != FieldType::Kind::Value});
}

void Binder::AddAction(std::string_view name, BoundCall call) { Actions.push_back({name, std::move(call)}); }

void Binder::Action(std::string_view name, std::function<void()> call) {
  if (!Takes(Collects::Actions, name)) return;
  AddAction(name, [call = std::move(call)](const ActionArgument&) { call(); });
}

const BoundField* Binder::FindField(std::string_view name) const { return FindBound(Fields, name); }
const BoundAction* Binder::FindAction(std::string_view name) const { return FindBound(Actions, name); }
const BoundEvent* Binder::FindEvent(std::string_view name) const { return FindBound(Events, name); }

// The first component with that name wins. The entry is copied out because its binder ends with
// the loop step, while the address still points into the component.
BoundField FindBoundField(const Node& node, std::string_view name) {
  for (const auto& component : node.Components()) {
    const Binder binder(*component, Binder::Collects::Fields, name);
    if (const BoundField* field = binder.FindField(name)) return *field;
  }
  return {};
}

}  // namespace Vantle
