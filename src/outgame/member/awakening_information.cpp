/*
 * Fills and shows the panel with the stats of the awakened member. Show takes the member from the
 * payload and hands it to Initialize, which sets the heading and icons and leaves the stat labels
 * to SetParameterText. That in turn calls GetLimitBreakParameter, which leaves its results in
 * LimitAttack, LimitDefense and LimitRecover, so it must run before the bonus labels are written.
 */
#include "outgame/member/awakening_information.h"

#include "base/format.h"
#include "base/whole_numbers.h"
#include "core/constants/game_constant.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "domain/member/awakening.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

namespace {

constexpr const char* AwakenedLevelFormat = "Lv. {0}/{1}";

// What a limit break adds to a stat that already includes it, with the division in single precision.
int BonusOf(int value, float correction) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative
  // corrections; none of them reaches the division.
  if (!(correction > 0)) return 0;
  // Dividing by the correction recovers the stat before the bonus. A value of 1250 with a
  // correction of 1.25 gives 1000, so the bonus is 250; for 1001 the quotient 800.8 is cut to 800
  // and the bonus is 201.
  return value - TruncateToInt(static_cast<float>(value) / correction);
}

// Only an exact match shows the maximum text; any other value, even one above max, is written as a
// number.
std::string MaxOr(int value, int max) { return value == max ? GameString::PlusMax : ToText(value); }

// A bonus of 250 reads "+250", while 0 leaves the label blank.
std::string PlusOrEmpty(int bonus) { return bonus != 0 ? Format("+{0}", bonus) : ""; }

}  // namespace

VANTLE_COMPONENT(MemberAwakeningInformation)

void MemberAwakeningInformation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(common, parameters, memberName, level, rarityIcon, limitBreakNumber, attributeIcon1, attributeIcon2,
              characteristicIcon);
  BIND_FIELDS(after.level, after.hitpoint, after.attackPower, after.defence, after.recoveryPower, after.evasionRate,
              after.criticalRate, after.luck, after.skillLevel, after.limitBreak, after.LimitBreakAttackPower,
              after.LimitBreakDefence, after.LimitBreakRecoveryPower);
}

void MemberAwakeningInformation::Show(const AwakeningResultPayload& payload) {
  // The awakened member is passed for both parameters, as Initialize leaves the first unused.
  const auto& awakened = Deref(payload.AfterMember, "the awakened member").MemberInformation;
  Initialize(awakened, awakened);
  // The nodes are activated after the labels are filled, so the panel does not appear with the
  // texts of an earlier member.
  common->SetActive(true);
  parameters->SetActive(true);
}

void MemberAwakeningInformation::Hide() {
  parameters->SetActive(false);
  common->SetActive(false);
}

void MemberAwakeningInformation::Initialize(const std::shared_ptr<MemberInformation>& /*beforeMemberInformation*/,
                                            const std::shared_ptr<MemberInformation>& afterMemberInformation) {
  const MemberInformation& member = Deref(afterMemberInformation, "the awakened member");
  memberName->Text = member.Name;
  // The heading shows the level with its maximum, such as "Lv. 1/80"; the stat row below gets the
  // plain number.
  level->Text = Format(AwakenedLevelFormat, member.Level, member.MaxLevel);
  rarityIcon->SetImage(member.Rarity);
  attributeIcon1->SetImage(member.Attribute);
  attributeIcon2->SetImage(member.SubAttribute);
  characteristicIcon->SetImage(member.CharacteristicType);
  ShowLimitBreak(*limitBreakNumber, member.LimitBreak);
  SetParameterText(after, &member);
}

void MemberAwakeningInformation::SetParameterText(const ParameterText& parameterText,
                                                  const MemberInformation* memberInformation) {
  // Returns before touching anything, so the labels and the three bonuses keep their last values.
  if (!memberInformation) return;
  const MemberInformation& member = *memberInformation;
  // Has to come before the three bonus labels at the end, which read the fields it sets.
  GetLimitBreakParameter(member.CharacterId, member.LimitBreak, member);
  parameterText.level->Text = ToText(member.Level);
  parameterText.hitpoint->Text = ToText(member.Hitpoint);
  parameterText.attackPower->Text = ToText(member.AttackPower);
  parameterText.defence->Text = ToText(member.Defence);
  parameterText.recoveryPower->Text = ToText(member.RecoveryPower);
  parameterText.evasionRate->Text = Format(GameString::RateFormat, member.EvasionRate);
  parameterText.criticalRate->Text = Format(GameString::RateFormat, member.CriticalRate);
  parameterText.luck->Text = Format(GameString::LuckFormat, member.Luck, member.MaxLuck);
  parameterText.skillLevel->Text = MaxOr(member.ActiveSkillLevel(), GameConstant::MAX_SKILL_LEVEL);
  parameterText.limitBreak->Text = MaxOr(member.LimitBreak, GameConstant::LIMIT_BREAK_LIMIT);
  parameterText.LimitBreakAttackPower->Text = PlusOrEmpty(LimitAttack);
  parameterText.LimitBreakRecoveryPower->Text = PlusOrEmpty(LimitRecover);
  parameterText.LimitBreakDefence->Text = PlusOrEmpty(LimitDefense);
}

void MemberAwakeningInformation::GetLimitBreakParameter(int characterId, int limitBreakNumber,
                                                        const MemberInformation& memberInformation) {
  // Reset first, so that each early return below leaves zeros, and thus blank labels, instead of
  // the bonuses of the member shown before.
  LimitAttack = LimitDefense = LimitRecover = 0;
  // A member without a limit break has no bonus to work out.
  if (limitBreakNumber < 1) return;
  const auto character = MasterCharacterRepository().Find(characterId);
  if (!character) return;
  // The row is found by the character's group and the number of limit breaks together; characters
  // sharing a group share its corrections.
  const auto row = MasterCharacterLimitBreakRepository().Find(character->characterLimitBreakGroupId, limitBreakNumber);
  if (!row) return;
  // The stats passed in must already include the limit break, because BonusOf works backwards from
  // the raised value.
  LimitAttack = BonusOf(memberInformation.AttackPower, row->attackCorrection);
  LimitDefense = BonusOf(memberInformation.Defence, row->defenseCorrection);
  LimitRecover = BonusOf(memberInformation.RecoveryPower, row->recoverCorrection);
}

}  // namespace Vantle
