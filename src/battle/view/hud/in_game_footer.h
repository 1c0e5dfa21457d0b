// The bottom of the battle screen: the player's hit points, the turns left and the skill buttons.
#pragma once

#include "battle/view/hud/active_skill_buttons.h"

namespace Vantle {

class PlayerCharacterHitpointGauge;
struct InGameStartPayload;

class InGameFooter : public Component {
 public:
  // How the tutorial numbers the skills.
  static constexpr int PlayerSkillIndex = 0;
  static constexpr int EquipmentSkillIndex = 1;
  static constexpr int FirstMemberSkillIndex = 2;

  // The gestures of the buttons. A number is a member's user character id.
  Handler<> OnFlickPlayerActiveSkillHandler;
  Handler<> OnFlickPlayerEquipmentSkillHandler;
  Handler<void(int)> OnFlickMemberHandler;
  Handler<> OnPointDownPlayerHandler;
  Handler<> OnPointUpPlayerHandler;
  Handler<void(int)> OnPointDownMemberHandler;
  Handler<void(int)> OnPointUpMemberHandler;

  void Bind(Binder& bind) override;
  void Initialize();
  // The support member always takes the last button.
  void SetParamater(const InGameStartPayload& payload);
  void SetTurnCount(int turnCount);
  // Marks those whose charge skill the route would fire.
  void SetChargeSkillLabel(const std::shared_ptr<PlayerChargeSkillInformation>& playerSkill,
                           const std::vector<int>& useChargeSkillMembers);
  void ResetSkillComboCount();
  // Off while auto-play holds the buttons: full gauges then show no invitation to a flick that would do nothing.
  void ShowFlickHints(bool shown);
  // After a bonus: fills every skill gauge to the power that the rules hold, and chimes once if a skill became ready.
  // The turn bonus between waves leaves the equipment's gauge alone.
  void RefreshSkillGauges(bool withEquipment = true);

  Ref<PlayerActiveSkillButton> GetPlayerButton() const { return ePlayerActiveSkillButton; }
  const std::vector<Ref<MemberActiveSkillButton>>& GetMemberButtons() const { return eMemberActiveSkillButtons; }
  // These two throw when there is no such button.
  Ref<MemberActiveSkillButton> GetMemberButtonByIndex(int index) const;
  Ref<MemberActiveSkillButton> GetMemberButton(int userCharacterId) const;
  // Empty when the member has no button, or its button is gone.
  Ref<MemberActiveSkillButton> FindMemberButton(int userCharacterId) const;

 private:
  int CountReadySkills() const;

  Ref<PlayerActiveSkillButton> ePlayerActiveSkillButton;
  std::vector<Ref<MemberActiveSkillButton>> eMemberActiveSkillButtons;
  Ref<PlayerCharacterHitpointGauge> eHitpointGauge;
  Ref<NumericImageText> eTurnCount;
};

}  // namespace Vantle
