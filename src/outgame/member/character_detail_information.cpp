/*
 * Fills the detail panel of one member from a CharacterDetailPayload: who it is, how far it has
 * grown, its stats, and the texts of its skill tabs. CharacterDetailInformation::SetParameter
 * drives it all and hands the same payload on to the tab contents. The tab buttons and the
 * contents are separate objects that are both told the number of charge skills, so they have to be
 * updated together. CharacterDetailTabContents must be initialized before it is given a payload or
 * asked to show a tab, since its list is empty until then.
 */
#include "outgame/member/character_detail_information.h"

#include "base/format.h"
#include "base/whole_numbers.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "domain/member/member_payloads.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/widgets/horizon_gauge.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

namespace {

// Null for a member without a limit break.
std::shared_ptr<const MasterCharacterLimitBreakDto> LimitBreakRowOf(const MemberInformation& member) {
  const auto character = MasterCharacterRepository().Find(member.CharacterId);
  // A character without a master row gives null as well. ShowStats then uses a correction of 1,
  // which yields no bonus.
  if (member.LimitBreak < 1 || !character) return nullptr;
  return MasterCharacterLimitBreakRepository().Find(character->characterLimitBreakGroupId, member.LimitBreak);
}

// Shows a stat as it would be without the limit break, and beside it what that adds.
void ShowStatWithBonus(Label& plain, Label& bonusLabel, int value, float correction) {
  // The value already includes the limit break, so the plain stat is found by dividing. A value of
  // 1500 with a correction of 1.25 gives 1200, hence a bonus of 300, shown as 1200 and +300. The
  // check keeps a correction of zero from being divided by.
  const int bonus = correction > 0 ? value - TruncateToInt(static_cast<float>(value) / correction) : 0;
  // Subtracting the bonus, instead of showing the quotient, makes the two labels add up to the
  // real value despite the truncation.
  plain.Text = ToText(value - bonus);
  bonusLabel.Text = bonus >= 1 ? Format("+{0}", bonus) : "";
}

}  // namespace

VANTLE_COMPONENT(CharacterDetailTabAndContent)
VANTLE_COMPONENT(CharacterDetailTabGroup)
VANTLE_COMPONENT(CharacterDetailContent)
VANTLE_COMPONENT(CharacterDetailActiveSkillContent)
VANTLE_COMPONENT(CharacterDetailChargeSkillContent)
VANTLE_COMPONENT(CharacterDetailLeaderSkillContent)
VANTLE_COMPONENT(CharacterDetailTabContents)
VANTLE_COMPONENT(CharacterDetailInformation)

void CharacterDetailContent::Bind(Binder& bind) {
  DetailTabContent::Bind(bind);
  BIND_FIELDS(description);
}

void CharacterDetailContent::SetDescription(const std::string& value) { description->Text = value; }

void CharacterDetailTabContents::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(detailContent, activeSkillContent, chargeSkill1Content, chargeSkill2Content, leaderSkillContent);
}

void CharacterDetailTabContents::Initialize() {
  // The order is the tab order: ShowContent uses the position as the tab's index, so moving an
  // entry here would open the wrong content.
  tabContents = {detailContent, activeSkillContent, chargeSkill1Content, chargeSkill2Content, leaderSkillContent};
}

void CharacterDetailTabContents::SetParameter(const CharacterDetailPayload& payload) {
  const MemberInformation& member = Deref(payload.MemberInformation);
  // A member without a charge skill list is treated like one with an empty list, so both charge
  // skill contents are still refreshed and keep nothing from the member shown before.
  const auto chargeSkills = member.ChargeSkills.value_or(SharedList<CharacterChargeSkillInformation>());
  detailContent->SetDescription(payload.Description);
  // Passed as a plain pointer, which is null for a member without an active skill.
  activeSkillContent->SetInformation(member.ActiveSkill.get());
  SetChargeSkillTabCount(static_cast<int>(chargeSkills.size()));
  ShowChargeSkills(chargeSkills, *chargeSkill1Content, *chargeSkill2Content);
}

void CharacterDetailTabContents::SetChargeSkillTabCount(int count) {
  // The index comes from the tab group, so that buttons and contents agree on where the second
  // charge skill belongs.
  PlaceSecondChargeSkill(tabContents, chargeSkill2Content, count, CharacterDetailTabGroup::SecondChargeSkillIndex);
}

void CharacterDetailTabContents::Clear() {
  for (const auto& tab : tabContents) tab->Hide();
}

void CharacterDetailTabContents::ShowContent(int index) {
  // Checked before Clear, so an index outside the list leaves the current tab on view instead of
  // hiding everything. With five tabs, 4 is the last that works and 5 does nothing.
  if (index < 0 || index >= std::ssize(tabContents)) return;
  Clear();
  tabContents[index]->Show();
}

void CharacterDetailInformation::Bind(Binder& bind) {
  SlidingDetailPanel::Bind(bind);
  BIND_FIELDS(rarityIcon, attributeIcon1, attributeIcon2, characteristicIcon, LimitBreak, characterNumber, memberName,
              characterVoice, level, toNextLevel, experienceGauge);
  BIND_FIELDS(hitpoint, attackPower, recoveryPower, defencePower, evasionRate, criticalRate, luck,
              LimitBreakAttackPower, LimitBreakRecoveryPower, LimitBreakDefence);
  BIND_PEERS(tabGroup, tabContents);
  BIND_FIELDS(protectButton);
}

void CharacterDetailInformation::SetParameter(const CharacterDetailPayload& payload) {
  const MemberInformation& member = Deref(payload.MemberInformation);
  ShowIdentity(member);
  ShowGrowth(member);
  ShowStats(member);
  // Counted from the same list that the contents use below, with 0 for a missing list, so the
  // buttons match the contents.
  tabGroup->SetChargeSkillTabCount(member.ChargeSkills ? static_cast<int>(member.ChargeSkills->size()) : 0);
  tabContents->SetParameter(payload);
  protectButton->Check(member.IsProtected);
}

void CharacterDetailInformation::ShowIdentity(const MemberInformation& member) {
  rarityIcon->SetImage(member.Rarity);
  characterNumber->Text = Format(GameString::CharacterNumberFormat, member.BookNumber);
  attributeIcon1->SetImage(member.Attribute);
  attributeIcon2->SetImage(member.SubAttribute);
  characteristicIcon->SetImage(member.CharacteristicType);
  memberName->Text = member.Name;
  characterVoice->Text = GameString::CharacterVoice + member.CharacterVoice;
}

void CharacterDetailInformation::ShowGrowth(const MemberInformation& member) {
  ShowLimitBreak(*LimitBreak, member.LimitBreak);
  ShowMemberLevel(*level, member);
  // Overwrites the text just set by ShowMemberLevel, so it has to come second. Below the maximum
  // the label shows both numbers, such as 30 and 50; at the maximum the earlier text stays.
  if (!member.IsMaxLevel()) level->Text = Format(GameString::LevelAndMaxFormat, member.Level, member.MaxLevel);
  toNextLevel->Text = ToText(member.ExperiencePoint.Difference());
  experienceGauge->SetValue(member.ExperiencePoint.Percentage());
}

void CharacterDetailInformation::ShowStats(const MemberInformation& member) {
  const auto row = LimitBreakRowOf(member);
  hitpoint->Text = ToText(member.Hitpoint);
  // Without a limit break row the correction is 1: the value divided by 1 is itself, the bonus is
  // 0 and its label stays blank. Hit points above are shown whole, with no bonus split off.
  ShowStatWithBonus(*attackPower, *LimitBreakAttackPower, member.AttackPower, row ? row->attackCorrection : 1);
  ShowStatWithBonus(*recoveryPower, *LimitBreakRecoveryPower, member.RecoveryPower, row ? row->recoverCorrection : 1);
  ShowStatWithBonus(*defencePower, *LimitBreakDefence, member.Defence, row ? row->defenseCorrection : 1);
  evasionRate->Text = Format(GameString::RateFormat, member.EvasionRate);
  criticalRate->Text = Format(GameString::RateFormat, member.CriticalRate);
  luck->Text = Format(GameString::LuckFormat, member.Luck, member.MaxLuck);
}

}  // namespace Vantle
