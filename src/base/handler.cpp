/*
 * Keeps a handler's targets in an immutable list: a change copies the live ones, edits the copy
 * and swaps it in. A call running on an earlier Snapshot thus keeps its own list, and targets
 * whose owner died fall away at the next change.
 */
#include "base/handler.h"

#include <algorithm>

namespace Vantle::HandlerDetail {

bool Key::operator==(const Key& other) const { return object == other.object && method == other.method; }

Target::~Target() = default;

TargetList::Targets TargetList::LiveTargets() const {
  Targets live;
  if (targets) std::ranges::copy_if(*targets, std::back_inserter(live), &Target::IsAlive);
  return live;
}

void TargetList::Adopt(std::unique_ptr<Target> target) {
  Targets next = LiveTargets();
  next.emplace_back(std::move(target));
  targets = std::make_shared<const Targets>(std::move(next));
}

void TargetList::Append(const TargetList& other) {
  if (!other.targets) return;
  Targets next = LiveTargets();
  next.insert(next.end(), other.targets->begin(), other.targets->end());
  targets = std::make_shared<const Targets>(std::move(next));
}

void TargetList::RemoveLast(const Key& key) {
  Targets next = LiveTargets();
  const auto found = std::find_if(next.rbegin(), next.rend(), [&](const auto& target) { return target->key == key; });
  // A reverse iterator's base lies one past its element, so it is advanced once to name the
  // element itself.
  if (found != next.rend()) next.erase(std::next(found).base());
  targets = std::make_shared<const Targets>(std::move(next));
}

void TargetList::RemoveOwner(const void* object) {
  // Lambdas without an owner carry a null object, so a null here would remove them all.
  if (!object) return;
  Targets next = LiveTargets();
  std::erase_if(next, [&](const auto& target) { return target->key.object == object; });
  targets = std::make_shared<const Targets>(std::move(next));
}

bool TargetList::HasLiveTarget() const { return targets && std::ranges::any_of(*targets, &Target::IsAlive); }

}  // namespace Vantle::HandlerDetail
