/*
 * Gives components their default behaviour and passes the rest on: activity to Lifecycle, timed
 * calls to TweenState and routines to RoutineRun, with the component itself as the owner.
 */
#include "engine/scene/component.h"

#include "engine/layout/registry.h"
#include "engine/routine/routine_run.h"
#include "engine/scene/lifecycle.h"
#include "engine/tween/tween_state.h"

namespace Vantle {

Component::Component() = default;
Component::~Component() = default;

void Component::Bind(Binder& /*bind*/) {}

const std::string& Component::TypeName() const { return RegisteredNameOf(typeid(*this)); }

void Component::SetEnabled(bool value) {
  // Stored first, because RefreshActivity works out the new state from it. Setting the same value
  // again runs no hook.
  ownEnabled = value;
  Lifecycle::RefreshActivity(*this);
}

Tween Component::Sequence() { return TweenState::Launch(std::make_shared<SequenceState>(), this); }

Tween Component::Delay(float seconds, Handler<void()> callback) {
  return TweenState::Launch(std::make_shared<TweenState>(seconds), this).OnComplete(std::move(callback));
}

Tween Component::DelayReal(float seconds, Handler<void()> callback) {
  return Delay(seconds, std::move(callback)).UseRealTime();
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRun::Start(std::move(routine), *this); }
void Component::StopAllRoutines() { RoutineRun::StopAllOf(*this); }

}  // namespace Vantle
