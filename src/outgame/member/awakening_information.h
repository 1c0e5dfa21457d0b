// The panel at the end of an awakening: the new member's name, level, icons and stats, with what its limit break adds.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Vantle {

class AttributeIcon;
class CharacteristicIcon;
class Label;
class RarityIcon;
struct AwakeningResultPayload;
struct MemberInformation;

class MemberAwakeningInformation : public Component {
 public:
  struct ParameterText {
    Ref<Label> level, hitpoint, attackPower, defence, recoveryPower, evasionRate, criticalRate, luck, skillLevel,
        limitBreak, LimitBreakAttackPower, LimitBreakDefence, LimitBreakRecoveryPower;
  };

  // What the member's limit break adds to these three; kept from the last fill.
  int LimitAttack = 0;
  int LimitDefense = 0;
  int LimitRecover = 0;

  void Bind(Binder& bind) override;
  void Show(const AwakeningResultPayload& payload);
  void Hide();
  // Only the member after the awakening is shown.
  void Initialize(const std::shared_ptr<MemberInformation>& beforeMemberInformation,
                  const std::shared_ptr<MemberInformation>& afterMemberInformation);
  // Does nothing without a member.
  void SetParameterText(const ParameterText& parameterText, const MemberInformation* memberInformation);
  void GetLimitBreakParameter(int characterId, int limitBreakNumber, const MemberInformation& memberInformation);

 private:
  Ref<Node> common;
  Ref<Node> parameters;
  Ref<Label> memberName;
  Ref<Label> level;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreakNumber;
  Ref<AttributeIcon> attributeIcon1;
  Ref<AttributeIcon> attributeIcon2;
  Ref<CharacteristicIcon> characteristicIcon;
  ParameterText after;
};

}  // namespace Vantle
