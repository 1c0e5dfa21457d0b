// The views of the protagonist, the NPCs and the enemies.
#pragma once

#include "battle/rules/battle_types.h"
#include "battle/view/field/field_in_game_character_base.h"

namespace Vantle {

class CanvasGroup;
class CharacterActionRendererManager;
class Model;

class FieldAllyCharacter : public FieldInGameCharacterBase {
 public:
  // Empty for a view whose layout gives it none.
  Ref<CharacterActionRendererManager> ActionRendererManager() const;
};

// Wears a pulsing outline while the C-Ball runs.
class FieldPlayerCharacter : public FieldAllyCharacter {
 public:
  static constexpr const char* WIN_ANIMATION_NAME = "Win";
  static constexpr float CBALL_OUTLINE_WIDTH = 2.5f;
  static constexpr Color CBALL_OUTLINE_COLOR{0, 1, 0, 1};
  static constexpr Color NORMAL_OUTLINE_COLOR{1, 1, 1, 0};
  static constexpr float OUTLINE_EFFECT_TIME = 0.5f;
  static constexpr float USING_EFFECT_SPEED = 4;

  using FieldInGameCharacterBase::LoadModel;
  bool LoadModel(const CharacterPtr& character);
  void ResetModel() override;

  void PlayWinAnimation();
  void PlayDownAnimation() { PlayAnimation(DIE_ANIMATION_NAME); }
  // The protagonist falls only with the failure telop, by PlayDownAnimation.
  void PlayDieAnimation() override {}

  void PlayUseCBall(bool anim);
  void PlayEndCBall(bool anim);
  bool IsPlayingUseCBallEffect() const { return isUseCballEffect && effectTime > 0; }
  bool IsPlayingEndCBallEffect() const { return !isUseCballEffect && effectTime > 0; }

  void ShowOutline();
  void HideOutline();
  void SetOutlineColor(Color color);
  void SetOutlineWidth(float width);

 private:
  void OnUpdate() override;
  void ApplyOutline();

  Ref<Model> bodyMesh;
  float effectTime = 0;       // What is left of the growing or the shrinking.
  float usingEffectTime = 0;  // The phase of the pulse.
  bool isUseCballEffect = false;
  bool outlineShown = false;
  Color outlineColor = NORMAL_OUTLINE_COLOR;
  float outlineWidth = 0;
};

// Hides itself when it has fallen.
class FieldNonPlayerCharacter : public FieldAllyCharacter {
 public:
  using FieldInGameCharacterBase::LoadModel;
  bool LoadModel(const CharacterPtr& character);

 protected:
  void OnPlayDieAnimationComplete() override;
};

// Hides itself when it has fallen.
class FieldEnemyCharacter : public FieldInGameCharacterBase {
 public:
  void Bind(Binder& bind) override;

  using FieldInGameCharacterBase::LoadModel;
  bool LoadModel(const CharacterPtr& enemy);
  void PlayDamageAnimation() override;

 protected:
  void OnPlayDieAnimationComplete() override;

 private:
  void OnUpdate() override;

  Ref<CanvasGroup> well;  // The dark ground that it stands on while it is at rest.
};

}  // namespace Vantle
