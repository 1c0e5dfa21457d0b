// The bases of the components that each play one class of action record, and the dispatch that finds them by name.
//
// Whoever holds a record listens to the renderer's OnCompleteHandler and calls Render. The renderer reports exactly
// once, possibly before Render returns.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/view/renderers/continuations.h"
#include "engine/scene/component.h"

namespace Vantle {

class ActorActionBase;
class CharacterActionBase;
class GimmickActionBase;
class TurnActionBase;

class ActionRendererBase : public Component {
 public:
  // The class name of the record that it plays.
  virtual std::string_view ActionName() const { return {}; }
  virtual void OnComplete() { OnCompleteHandler(); }

  Handler<> OnCompleteHandler;

 protected:
  Handler<> Completion() { return {this, &ActionRendererBase::OnComplete}; }
  void CompleteAfter(float seconds) { Delay(seconds, Completion()); }
};

template <class Record>
class ActionRenderer : public ActionRendererBase {
 public:
  using ActionPtr = std::shared_ptr<Record>;

  // The record is always of the class that ActionName names.
  virtual void Render(const ActionPtr& /*action*/) {}
};

// What a character does in its own turn. These give up their listeners when they report.
template <class Record>
class CharacterTurnRenderer : public ActionRenderer<Record> {
 public:
  static constexpr float WAIT_RECOVERY_EFFECT_TIME = 0.5f;
  static constexpr float WaitDamageEffectTime = 0.2f;

  void OnComplete() override { this->OnCompleteHandler.CallOnce(); }
};

using TurnActionRendererBase = ActionRenderer<TurnActionBase>;
using GimmickActionRendererBase = ActionRenderer<GimmickActionBase>;
using CharacterActionRendererBase = CharacterTurnRenderer<CharacterActionBase>;
using ActorActionRendererBase = CharacterTurnRenderer<ActorActionBase>;
using EnemyActionRendererBase = ActorActionRendererBase;
using NpcActionRendererBase = ActorActionRendererBase;

// The renderer of one record class. Near twins share a body, which is made with the arguments.
template <class Record, class Body, auto... Arguments>
class RendererOf final : public Body {
 public:
  RendererOf() : Body(Arguments...) {}
  std::string_view ActionName() const override { return Record::RecordName; }
};

// The first of that name, or none.
template <class Renderer>
Ref<Renderer> GetActionRender(const std::vector<Ref<Renderer>>& renderers, std::string_view actionName) {
  for (const auto& renderer : renderers) {
    if (renderer->ActionName() == actionName) return renderer;
  }
  return nullptr;
}

[[noreturn]] void FailForMissingRenderer(std::string_view actionName);

// Throws when none of the renderers plays the record's class.
template <class Renderer>
void RenderAction(const std::vector<Ref<Renderer>>& renderers, const typename Renderer::ActionPtr& action,
                  const Handler<>& then) {
  const Ref<Renderer> renderer = GetActionRender(renderers, action->ClassName());
  if (!renderer) FailForMissingRenderer(action->ClassName());
  OnNext(renderer->OnCompleteHandler, then);
  renderer->Render(action);
}

template <class Renderer>
void RenderInOrder(const std::vector<Ref<Renderer>>& renderers,
                   const std::vector<typename Renderer::ActionPtr>& actions, const Handler<>& then) {
  OneAfterAnother(
      actions, [renderers](const auto& action, const Handler<>& done) { RenderAction(renderers, action, done); }, then);
}

}  // namespace Vantle

// Declares the RendererOf a record under its own name, and lets layouts use it. Needs engine/layout/binder.h.
#define VANTLE_RENDERER(Name, Record, ...)                \
  using Name = ::Vantle::RendererOf<Record, __VA_ARGS__>; \
  VANTLE_COMPONENT(Name)
