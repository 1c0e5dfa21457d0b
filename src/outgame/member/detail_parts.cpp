/*
 * Moves and fills the parts that the detail pages share. Panels and the picture's frame each keep
 * their running tween and kill it before starting another, so a quick change of view continues
 * from wherever the last one had got to. The tab group adapts its captions and order to the number
 * of charge skills. The skill contents copy a skill into their labels, or blank them when there is
 * none.
 */
#include "outgame/member/detail_parts.h"

#include "base/format.h"
#include "core/texts/units.h"
#include "domain/skill/skill_information.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

// Counts without looking at a suit; an absent list counts as 0.
int ChargeSkillCountOf(const PlayerCharacteristic& characteristic) {
  return characteristic.ChargeSkillsNone ? static_cast<int>(characteristic.ChargeSkillsNone->size()) : 0;
}

PlayerCharacteristic::ChargeSkills ChargeSkillsOf(const PlayerCharacteristic& characteristic, Attribute attribute) {
  switch (attribute) {
    case Attribute::Spade: return characteristic.ChargeSkillsSpade;
    case Attribute::Heart: return characteristic.ChargeSkillsHeart;
    case Attribute::Diamond: return characteristic.ChargeSkillsDiamond;
    case Attribute::Clubs: return characteristic.ChargeSkillsClover;
    // Attribute::None ends up here too: no list at all, even where ChargeSkillCountOf is above 0.
    default: return std::nullopt;
  }
}

VANTLE_COMPONENT(DetailFigureFrame)

void SlidingDetailPanel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(canvasGroup, HidePoxitionX);
}

void SlidingDetailPanel::Show(bool animation) {
  // An unfinished Hide must be stopped first, or its completion would deactivate the panel that is
  // being shown.
  slide.Kill();
  SetActive(true);
  if (animation) {
    slide = SlideTo(ShowPoxitionX, 1);
  } else {
    // Set outright, because a killed slide may have left the panel half faded and half way.
    canvasGroup->Alpha = 1;
    GetNode()->AnchoredPosition.x = ShowPoxitionX;
  }
}

void SlidingDetailPanel::Hide() {
  slide.Kill();
  // Deactivated only when the slide has finished, since an inactive panel would vanish without
  // fading.
  slide = SlideTo(HidePoxitionX, 0).OnComplete([this] { SetActive(false); });
}

Tween SlidingDetailPanel::SlideTo(float x, float alpha) {
  // Join runs the move alongside the fade, so both take 0.2 seconds together and not 0.4 in a row.
  return Sequence().Append(Animate().Fade(alpha, AnimationTime)).Join(Animate().MoveAnchoredX(x, AnimationTime));
}

void DetailFigureFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(bustupPosition, wholePosition, bustupScale, wholeScale);
}

void DetailFigureFrame::Place(bool isWhole, float seconds) {
  move.Kill();
  // Starts from the frame's present place and scale; 0 seconds gives a placement without a glide.
  move = Sequence()
             .Append(Animate().MoveAnchored(isWhole ? wholePosition : bustupPosition, seconds))
             .Join(Animate().Scale(isWhole ? wholeScale : bustupScale, seconds));
}

void DetailTabGroup::Bind(Binder& bind) {
  RadioButtonGroup::Bind(bind);
  BIND_FIELDS(chargeSkillTab1, chargeSkillTab2, oneSkillCaption, twoSkillCaption);
}

void DetailTabGroup::SetChargeSkillTabCount(int count) {
  chargeSkillTab1->SetCaption(count >= 2 ? twoSkillCaption : oneSkillCaption);
  // With 0 or 1 skills the tab is hidden and also moved to the end, so the visible tabs keep
  // indices without a gap.
  chargeSkillTab2->SetActive(count >= 2);
  PlaceSecondChargeSkill(buttons, chargeSkillTab2, count, secondChargeSkillIndex);
}

void ActiveSkillTabContent::Bind(Binder& bind) {
  DetailTabContent::Bind(bind);
  BIND_FIELDS(skillName, skillLevel, blockCount, description, attributeIcon);
}

// Virtual, so that a derived content can word the needed power differently.
const char* ActiveSkillTabContent::NeedPowerFormat() const { return GameString::BlockCountFormat; }

void ActiveSkillTabContent::SetInformation(const ActiveSkillInformationBase* skill) {
  if (!skill) return Clear();
  skillName->Text = skill->SkillName;
  skillLevel->Text = Format(GameString::LevelFormat, skill->Level);
  blockCount->Text = Format(NeedPowerFormat(), skill->NeedPower);
  description->Text = skill->Description;
  attributeIcon->SetImage(skill->Attribute);
}

void ActiveSkillTabContent::Clear() {
  for (const auto& label : {skillName, skillLevel, blockCount, description}) label->Text.clear();
  attributeIcon->SetImage(Attribute::None);
}

void ChargeSkillTabContent::Bind(Binder& bind) {
  DetailTabContent::Bind(bind);
  BIND_FIELDS(skillName, chargeCount, description, attributeIcon);
}

// Takes a reference and so has no empty case; ShowChargeSkills clears both contents before it
// fills them.
void ChargeSkillTabContent::SetInformation(const ChargeSkillInformationBase& skill) {
  skillName->Text = skill.SkillName;
  chargeCount->Text = Format(GameString::ChargeCountFormat, skill.BootCount);
  description->Text = skill.Description;
  attributeIcon->SetImage(skill.Attribute);
}

void ChargeSkillTabContent::Clear() {
  for (const auto& label : {skillName, chargeCount, description}) label->Text.clear();
  attributeIcon->SetImage(Attribute::None);
}

}  // namespace Vantle
