// Everything that the renderers draw on or call, in one place, so that none of them needs wiring of its own.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/view/skill_renderers/skill_action_renderer_base.h"
#include "core/scene/mono_singleton_base.h"

namespace Vantle {

class BattleConductor;
class BlockInputBoard;
class CBallTimerBoard;
class CharacterBoardView;
class ChargeCount;
class ChargeSkillAttackRangeFrames;
class ChargeSkillCharacterCutInStageEffect;
class CooperationAttackEffect;
class FieldBlockBoard;
class FieldItemBoardView;
class GimmickActPayloadRenderer;
class GimmickBoardView;
class HitpointGauges;
class InGameFooter;
class InGameHeader;
class MemberAttackActionEffect;
class SkillComboCountEffect;
class SkillRangeFrames;
struct InGameRangeFrameData;

class BattleViews : public MonoSingletonBase<BattleViews> {
 public:
  void Bind(Binder& bind) override;

  // A null range shows nothing.
  void ShowRange(const std::shared_ptr<InGameRangeFrameData>& range) const;
  // Plays a skill's records, and then takes its range off the board.
  void RenderSkill(const std::vector<std::shared_ptr<SkillActionBase>>& actions, const Handler<>& then) const;

  // Hides the gimmick's gauge and plays its break effect. Completes at once for a gimmick without a square.
  void ShowDisappearance(const GimmickPtr& gimmick, const Handler<>& then) const;
  // Frees its square and its gauge.
  void RemoveGimmick(const GimmickPtr& gimmick) const;

  Ref<BattleConductor> inGameScreen;

  Ref<CharacterBoardView> characterBoard;
  Ref<FieldBlockBoard> blockBoard;
  Ref<GimmickBoardView> gimmickBoard;
  Ref<FieldItemBoardView> fieldItemBoard;
  Ref<BlockInputBoard> blockInputBoard;
  Ref<SkillRangeFrames> skillRangeFrames;
  Ref<ChargeSkillAttackRangeFrames> chargeSkillAttackRangeFrames;

  Ref<HitpointGauges> hitpointGauges;
  Ref<InGameHeader> inGameHeader;
  Ref<InGameFooter> footer;
  Ref<ChargeCount> chargeCount;
  Ref<CBallTimerBoard> cBallTimerBoard;

  Ref<MemberAttackActionEffect> memberAttackEffect;
  Ref<CooperationAttackEffect> cooperationAttackEffect;
  Ref<ChargeSkillCharacterCutInStageEffect> chargeSkillCutIn;
  Ref<SkillComboCountEffect> skillComboCountEffect;

  Ref<GimmickActPayloadRenderer> gimmickActPayloadRenderer;
  std::vector<Ref<SkillActionRendererBase>> skillRenderers;
};

// Throws outside a battle scene.
inline const BattleViews& Views() { return *BattleViews::GetInstance(); }

}  // namespace Vantle
