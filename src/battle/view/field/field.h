// The root of everything that is drawn on the board. Its origin is the middle of the top-left cell.
#pragma once

#include "core/scene/mono_singleton_base.h"

namespace Vantle {

// Forward declarations are enough because this header only holds and returns references. Code that
// calls into a part includes that part's own header, as field.cpp does.
class BarricadeBoardView;
class CBallActiveBoard;
class CharacterBoardView;
class DamageEffectContainer;
class DamageValueContainer;
class FieldBlockBoard;
class FieldItemBoardView;
class FieldSkillEffectBoardView;
class FieldWall;
class GimmickBoardView;
class SkillMotionStageEffect;
class SkillScreenStageEffect;
class TargetSkillStageEffectContainer;

// One shared instance, reached through Instance, from which other code gets at each part.
class Field : public MonoSingletonBase<Field> {
 public:
  void Bind(Binder& bind) override;

  static Ref<Field> Instance() { return GetInstance(); }

  void Initialize();
  Ref<FieldBlockBoard> BlockBoard() const { return blockBoard; }
  // Only Show can be overridden; Hide is not virtual.
  virtual void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // These references are filled by Bind and are open to callers directly; blockBoard can also be
  // read through BlockBoard.
  Ref<CharacterBoardView> characterBoard;
  Ref<FieldBlockBoard> blockBoard;
  Ref<GimmickBoardView> gimmickBoard;
  Ref<FieldItemBoardView> fieldItemBoard;
  Ref<BarricadeBoardView> barricadeBoardView;
  Ref<DamageValueContainer> damageValueContainer;
  Ref<DamageEffectContainer> damageEffectContainer;
  Ref<FieldSkillEffectBoardView> skillEffectBoard;
  Ref<SkillScreenStageEffect> skillScreenStageEffect;
  Ref<SkillMotionStageEffect> skillMotionStageEffect;
  Ref<TargetSkillStageEffectContainer> targetSkillStageEffectContainer;
  Ref<CBallActiveBoard> cBallActiveBoard;
  Ref<FieldWall> fieldWall;
};

}  // namespace Vantle
