// Fills every view of the battle scene, once and at once, before the screen is shown.
#pragma once

#include <memory>

#include "battle/view/renderers/board/wave_renderer_base.h"

namespace Vantle {

class CooperationAttackEffect;
class FieldSkillEffectBoardView;
class Image;
class InGameNavigation;
class MemberAttackActionEffect;
class SkillComboCountEffect;
class SkillMotionStageEffect;
class SkillScreenStageEffect;
class TargetSkillStageEffectContainer;
struct InGameSkillStageEffectData;
struct InGameStartPayload;

class InGameStartPayloadRenderer : public WaveRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const std::shared_ptr<InGameStartPayload>& payload);
  // Binds every view that holds the battle's objects to those of `standing`, the battle as it is now, and shows each
  // in its place at once: the blocks on the board, the characters where they stand, gauges at their values.
  void ShowAsItStands(const InGameStartPayload& standing);

 private:
  void AddStageEffect(const InGameSkillStageEffectData& effect);

  Ref<Image> backGroundImage;
  Ref<MemberAttackActionEffect> memberAttackEffect;
  Ref<InGameNavigation> inGameNavigation;
  Ref<SkillComboCountEffect> eSkillComboCountEffect;
  Ref<FieldSkillEffectBoardView> fieldSkillEffectBoardView;
  Ref<SkillScreenStageEffect> skillScreenStageEffect;
  Ref<SkillMotionStageEffect> skillMotionStageEffect;
  Ref<TargetSkillStageEffectContainer> targetSkillStageEffectContainer;
  Ref<CooperationAttackEffect> cooperationAttackEffect;
};

}  // namespace Vantle
