// The information panel and the tabs of a member's detail page.
#pragma once

#include <string>
#include <vector>

#include "outgame/member/detail_parts.h"

namespace Vantle {

// Forward declarations are enough here, since these types are used just as Ref targets or by
// reference; code that reads their members has to include the definitions.
class CharacteristicIcon;
class HorizonGauge;
class RarityIcon;
struct CharacterDetailPayload;
struct MemberInformation;

// Holds the tabs and their contents as a panel of its own, so that the screen can slide it apart
// from CharacterDetailInformation.
class CharacterDetailTabAndContent : public SlidingDetailPanel {};

class CharacterDetailTabGroup : public DetailTabGroup {
 public:
  // Counted from zero. In a list of five, two charge skills put the second one's tab at 3 and the
  // last of the others at 4; with one skill the hidden tab goes to 4 and the others fill 0 to 3.
  static constexpr int SecondChargeSkillIndex = 3;

  CharacterDetailTabGroup() : DetailTabGroup(SecondChargeSkillIndex) {}
};

using CharacterDetailTabContentBase = DetailTabContent;

class CharacterDetailContent : public CharacterDetailTabContentBase {
 public:
  void Bind(Binder& bind) override;
  void SetDescription(const std::string& value);

 private:
  Ref<Label> description;
};

// Overrides nothing, so the power a skill needs is written in the base's block count format.
class CharacterDetailActiveSkillContent : public ActiveSkillTabContent {};
class CharacterDetailChargeSkillContent : public ChargeSkillTabContent {};
// No member has a leader skill, so the tab shows the layout's text.
class CharacterDetailLeaderSkillContent : public CharacterDetailTabContentBase {};

class CharacterDetailTabContents : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize();
  void SetParameter(const CharacterDetailPayload& payload);
  // Has to get the same count as the tab group, because a tab's index is used unchanged to pick
  // its content.
  void SetChargeSkillTabCount(int count);
  // Hides every content.
  void Clear();
  // The screen passes the index that the tab group reports, or 0 when it goes back to the first
  // tab.
  void ShowContent(int index);

 private:
  Ref<CharacterDetailContent> detailContent;
  Ref<CharacterDetailActiveSkillContent> activeSkillContent;
  Ref<CharacterDetailChargeSkillContent> chargeSkill1Content;
  Ref<CharacterDetailChargeSkillContent> chargeSkill2Content;
  Ref<CharacterDetailLeaderSkillContent> leaderSkillContent;
  std::vector<Ref<CharacterDetailTabContentBase>> tabContents;  // In the order of the tabs.
};

class CharacterDetailInformation : public SlidingDetailPanel {
 public:
  void Bind(Binder& bind) override;
  // Also fills the tabs and sets the protect toggle.
  void SetParameter(const CharacterDetailPayload& payload);

 private:
  void ShowIdentity(const MemberInformation& member);
  void ShowGrowth(const MemberInformation& member);
  void ShowStats(const MemberInformation& member);

  Ref<RarityIcon> rarityIcon;
  Ref<AttributeIcon> attributeIcon1;
  Ref<AttributeIcon> attributeIcon2;
  Ref<CharacteristicIcon> characteristicIcon;
  Ref<Label> LimitBreak, characterNumber, memberName, characterVoice, level, toNextLevel;
  Ref<HorizonGauge> experienceGauge;
  Ref<Label> hitpoint, attackPower, recoveryPower, defencePower, evasionRate, criticalRate, luck;
  Ref<Label> LimitBreakAttackPower, LimitBreakRecoveryPower, LimitBreakDefence;
  Ref<CharacterDetailTabGroup> tabGroup;
  Ref<CharacterDetailTabContents> tabContents;
  // Set from the payload here, and read back by the screen when it saves the protection.
  Ref<ToggleButton> protectButton;
};

}  // namespace Vantle
