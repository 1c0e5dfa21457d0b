// The titles that announce the big moments of a battle across the whole screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class EffectAnimationController;
class FieldPlayerCharacter;
class HitpointGauges;

// Every Play makes a new copy of the telop's template. Without the template it completes at once.
class InGameTelopEffectBase : public Component {
 public:
  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;

  virtual std::string_view TemplatePath() const { return {}; }
  virtual void Play();
  virtual void OnCharacterAnimationHandler(const std::string& /*name*/) {}
  virtual void OnPlaySe(const std::string& soundKey);
  virtual void OnComplete();

 protected:
  void LoadEffectObject();
  void PlayEffect(std::string_view animName, const Handler<>& callback);

  Ref<EffectAnimationController> mController;

 private:
  bool eIsHideComplete = true;  // Else the last picture stays.
};

class MissionStartEffect : public InGameTelopEffectBase {
 public:
  std::string_view TemplatePath() const override { return "InGame/Effects/TelopStart2"; }
  void Play() override;
};

class MissionCompleteEffect : public InGameTelopEffectBase {
 public:
  void Bind(Binder& bind) override;
  std::string_view TemplatePath() const override { return "InGame/Effects/TelopClear2"; }
  void Play() override;
  void OnCharacterAnimationHandler(const std::string& name) override;

 private:
  Ref<FieldPlayerCharacter> eFieldPlayerCharacter;
};

class MissionFailedEffect : public InGameTelopEffectBase {
 public:
  void Bind(Binder& bind) override;
  std::string_view TemplatePath() const override { return "InGame/Effects/TelopMissionFailed"; }
  void Play() override;
  void OnCharacterAnimationHandler(const std::string& name) override;

 private:
  Ref<FieldPlayerCharacter> eFieldPlayerCharacter;
};

// Has a figure of the protagonist of its own, which acts as the telop's clip tells it.
class GameOverEffect : public InGameTelopEffectBase {
 public:
  void Bind(Binder& bind) override;
  std::string_view TemplatePath() const override { return "InGame/Effects/TelopGameOver2"; }
  void Play() override;
  void OnCharacterAnimationHandler(const std::string& name) override;

 private:
  void LoadCharacter();

  Ref<HitpointGauges> hitpointGauges;
  Ref<Animator> characterAnimator;
};

// For the boss wave too.
class EmergencyWaveEffect : public InGameTelopEffectBase {
 public:
  std::string_view TemplatePath() const override { return "InGame/Effects/TelopEmergencyWave"; }
};

class ContinueBonusEffect : public InGameTelopEffectBase {
 public:
  std::string_view TemplatePath() const override { return "InGame/Effects/ContinueBonus"; }
};

}  // namespace Vantle
