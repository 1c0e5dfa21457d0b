// The effects that announce a skill on the field: over the screen, around its user, and on each of its targets.
#pragma once

#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/view/effects/effect_pool.h"
#include "battle/view/effects/named_effects.h"

namespace Vantle {

class CharacterBoardView;
class GimmickBoardView;
class TargetSkillStageEffectContainer;

// In the world. The middle of the screen for a character without a view.
Vec3 CenterOfCharacter(const CharacterBoardView& board, const CharacterPtr& character);
// Turns those of the characters that have a view towards a place on the field.
void FaceTowards(const CharacterBoardView& board, const CharacterList& characters, Vec3 place);

class SkillScreenStageEffect : public NamedEffectHolder {
 public:
  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  // On the character, else on the gimmick, else in the middle of the screen.
  void Play(const std::string& name, const CharacterPtr& character, const GimmickPtr& gimmick);

 private:
  Vec3 CenterOf(const CharacterPtr& character, const GimmickPtr& gimmick) const;

  Ref<CharacterBoardView> characterBoard;
  Ref<GimmickBoardView> gimmickBoard;
  Ref<Node> content;
};

// The user's skill motion together with its effect. It completes when both have ended.
class SkillMotionStageEffect : public NamedEffectHolder {
 public:
  enum class Type : int { None = 0, Skill1 = 1, Skill2 = 2 };

  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void Play(const std::string& name, Type type, const CharacterPtr& character, const CharacterList& targets);

 private:
  void StartMotion(Type type, const CharacterPtr& character, const CharacterList& targets);
  void OnMotionComplete();
  void OnEffectComplete();

  Ref<CharacterBoardView> characterBoard;
  Ref<Node> content;
  bool isEffectCompleted = false;
  bool isMotionCompleted = false;
};

// It is back in its pool by the time it reports.
class TargetSkillStageEffect : public SpotEffect {
 public:
  void SetContainer(const Ref<TargetSkillStageEffectContainer>& value) { container = value; }

 private:
  void OnLaunchComplete() override;

  Ref<TargetSkillStageEffectContainer> container;
};

class TargetSkillStageEffectContainer : public EffectPool<TargetSkillStageEffectContainer, TargetSkillStageEffect> {
 public:
  void Bind(Binder& bind) override;
  void Initialize();

  void AddEffect(const std::string& name, const TemplatePtr& effectTemplate);
  void RemoveEffect(const std::string& name);

  Ref<TargetSkillStageEffect> GetUnusedSkillEffect();
  void SetUnusedSkillEffect(const Ref<TargetSkillStageEffect>& effect);

 private:
  std::vector<Ref<TargetSkillStageEffect>> skillEffects;
};

}  // namespace Vantle
