// The passive skills of the equipment, which sweep in one after the other from alternate sides.
#pragma once

#include <memory>
#include <vector>

#include "domain/skill/skill_information.h"
#include "engine/scene/component.h"

namespace Vantle {

class EffectAnimationController;
class Label;

// One line.
class PlayerPassiveSkillInfomation : public Component {
 public:
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void Initilaize();
  void Play(int index, const EquipmentPassiveSkillInformation& skill, float delay, const Handler<>& callback);

 private:
  void OnComplete();

  Ref<EffectAnimationController> eController;
  Ref<Label> eName;
  Ref<Label> eDescription;
};

class EquipmentPassiveSkillInformationEffect : public Component {
 public:
  static constexpr float DELAY_TIME = 0.5f;  // Between two lines.

  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void Initilaize();
  // Shows as many as it has lines for.
  void Play(const std::vector<std::shared_ptr<EquipmentPassiveSkillInformation>>& list);

 private:
  void onComplete() { OnCompleteHandler(); }

  std::vector<Ref<PlayerPassiveSkillInfomation>> eSkillInformations;
};

}  // namespace Vantle
