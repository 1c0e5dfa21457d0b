// The portraits that sweep across the screen before a skill or a cooperation attack.
#pragma once

#include <vector>

#include "battle/rules/battle_types.h"
#include "engine/scene/component.h"

namespace Vantle {

class EffectAnimationController;
class Image;

// A picture that the battle lacks leaves the previous one in its place.
class CutInEffect : public Component {
 public:
  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;

 protected:
  void PlayCutIn();

  Ref<EffectAnimationController> controller;

 private:
  void OnComplete();
};

class SkillCharacterCutInStageEffect : public CutInEffect {
 public:
  void Bind(Binder& bind) override;
  void Play(int assetBundleId, int voiceAssetBundleId);

 private:
  Ref<Image> character;
};

class SkillEquipmentCutInStageEffect : public CutInEffect {
 public:
  void Bind(Binder& bind) override;
  void Play(int assetBundleId);

 private:
  Ref<Image> player;
  Ref<Image> equipment;
  int currentPlayerAssetBundleId = 0;
  int currentAssetBundleId = 0;
};

// A member who joins a charge skill rises above their own skill button.
class ChargeSkillCharacterCutInStageEffect : public CutInEffect {
 public:
  void Bind(Binder& bind) override;
  // `positionX` is in the world.
  void Play(int userCharacterId, float positionX);

 private:
  Ref<Image> character;
};

class CooperationAttackEffect : public CutInEffect {
 public:
  void Bind(Binder& bind) override;
  // Only a full team can cooperate: any other list changes nothing.
  void SetImage(const MemberList& members);
  void Play();

 private:
  void OnPlayVoice(const std::string& key);

  std::vector<Ref<Image>> memberImages;
  int voiceAssetBundleId = 0;
};

}  // namespace Vantle
