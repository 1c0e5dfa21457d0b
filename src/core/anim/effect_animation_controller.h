#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"

namespace Vantle {

// Plays an effect and turns the events of its clips into callbacks. Its user sets the handlers, shows it, plays a
// state, and hides it again from the finish handler.
class EffectAnimationController : public Component {
 public:
  // Not cleared by being called.
  Handler<> OnStartHandler;
  Handler<> OnFinishHandler;
  Handler<void(int)> OnShowDamageHandler;
  Handler<void(int)> OnSetDamageCountHandler;
  Handler<void(const std::string&)> OnPlayBGMHandler;
  Handler<void(const std::string&)> OnPlaySEHandler;
  Handler<void(const std::string&)> OnPlayVoiceHandler;
  Handler<void(const std::string&)> OnCharacterAnimationHandler;

  // Unless the layout binds another, that of the same node. It may be missing.
  Ref<Animator> animator;

  void Bind(Binder& bind) override;

  void Play(std::string_view name);
  void Stop();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // The events of the clips.
  void OnEffectStart() { OnStartHandler(); }
  void OnEffectFinish() { OnFinishHandler(); }
  void OnSetDamageCount(int count) { OnSetDamageCountHandler(count); }
  void OnShowDamage(int count) { OnShowDamageHandler(count); }
  void OnPlayBGM(const std::string& soundKey) { OnPlayBGMHandler(soundKey); }
  void OnPlaySE(const std::string& soundKey) { OnPlaySEHandler(soundKey); }
  void OnPlayVoice(const std::string& soundKey) { OnPlayVoiceHandler(soundKey); }
  void OnCharacterAnimation(const std::string& name) { OnCharacterAnimationHandler(name); }

 protected:
  void OnCreate() override;
};

}  // namespace Vantle
