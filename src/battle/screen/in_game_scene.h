// The battle's page. It has the battle set up and loaded behind the closed curtain, and only then starts its screen.
#pragma once

#include <memory>

#include "battle/flow/battle_session.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CharacterInfomationRangeFrames;
class ChargeSkillAttackRangeFrames;
class EquipmentPassiveSkillInformationEffect;
class HitpointGauges;
class InGameHeader;
class InGameScreen;
class InGameStartPayloadRenderer;
class MemberAttackBallContainer;
class SkillRangeFrames;
struct InGameStartPayload;

// Holds the battle's session from its load; the result page takes it over.
class InGameScene : public SubSceneBase, public BattleSessionOwner {
 public:
  void Bind(Binder& bind) override;
  // The result page takes it over.
  std::shared_ptr<BattleSession> SharedSession() const override { return mSession; }

  // As fast as the display goes.
  int FPS() const override { return -1; }
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void Dispose() override;

 private:
  void OnBuilt() override;
  void InitializeViews();
  void OnInGameStartComplete(std::shared_ptr<InGameStartPayload> payload);
  void Prepare();

  Ref<InGameStartPayloadRenderer> eInGameStartPayloadRenderer;
  Ref<InGameScreen> eScreen;
  Ref<MemberAttackBallContainer> eMemberAttackBallContainer;
  Ref<ChargeSkillAttackRangeFrames> eChargeSkillAttackRangeFrames;
  Ref<SkillRangeFrames> eSkillRangeFrames;
  Ref<CharacterInfomationRangeFrames> eCharacterInfomationRangeFrames;
  Ref<EquipmentPassiveSkillInformationEffect> eEquipmentPassiveSkillInformationEffect;
  Ref<InGameHeader> eInGameHeader;
  Ref<HitpointGauges> eHitpointGauges;
  std::shared_ptr<BattleSession> mSession;
  std::shared_ptr<InGameStartPayload> mPayload;
};

}  // namespace Vantle
