/*
 * Compares the equipment that the selected team carries with a picked piece, and carries out the
 * change on a yes. Open fills both sides and the differences from one payload before the popup is
 * shown. Each side runs two endless tweens, one for the skill labels and one for the descriptions,
 * which have to be killed before a refill and on closing. The yes handler changes the team first,
 * then decides by the previous page whether to go back or to save at once.
 */
#include "outgame/equipment/select_popups.h"

#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/scene/text_utility.h"
#include "core/texts/units.h"
#include "domain/organization/change_organization.h"
#include "engine/layout/binder.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"
#include "outgame/equipment/equipment_list_view.h"
#include "outgame/equipment/select_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/team_save.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {
namespace {

constexpr float SkillShowSeconds = 2.5f;
constexpr float SkillFadeSeconds = 0.5f;

// The active skill shows first; then the two take turns without end.
Tween TakeTurns(Component& owner, const Ref<Graphic>& active, const Ref<Graphic>& passive) {
  // The tweens are made with the component as their owner, and each one moves a single graphic's
  // alpha.
  const auto fade = [&owner](const Ref<Graphic>& graphic, float alpha, Ease ease) {
    return Tweener(graphic, &owner).Fade(alpha, SkillFadeSeconds).SetEase(ease);
  };
  // The steps run one after another, so one skill is gone before the other appears. A round takes
  // 2.5 + 0.5 + 0.5 + 2.5 + 0.5 + 0.5 = 7 seconds. It ends with the active skill at full alpha and
  // the passive one at 0, which must also be the state at the start, or the loop would jump.
  return owner.Sequence()
      .AppendInterval(SkillShowSeconds)
      .Append(fade(active, 0, Ease::InQuart))
      .Append(fade(passive, 1, Ease::OutQuart))
      .AppendInterval(SkillShowSeconds)
      .Append(fade(passive, 0, Ease::InQuart))
      .Append(fade(active, 1, Ease::OutQuart))
      .SetLoops(-1);
}

void SetAlpha(Graphic& graphic, float alpha) { graphic.Color.a = alpha; }

}  // namespace

VANTLE_COMPONENT(EquipmentChangeBefore)
VANTLE_COMPONENT(EquipmentChangeAfter)
VANTLE_COMPONENT(EquipmentChangeDifference)
VANTLE_COMPONENT(EquipmentChangePopup)
VANTLE_COMPONENT(EquipmentChangeCompletePopup)

void EquipmentChangeBefore::Bind(Binder& bind) {
  StatLabels::Bind(bind);
  BIND_FIELDS(itemIcon, reinforceCount, rartyIcon, grade, activeSkillDescription, passiveSkillDescription,
              activeSkillLabel, passiveSkillLabel);
}

void EquipmentChangeBefore::SetParameter(const EquipmentPayload& payload) {
  const EquipmentInformation& equipment = Deref(payload.EquipmentInformation, "the equipment to compare");
  // The old loops must end before the alphas are reset, or they would go on writing to the same
  // graphics as the new ones.
  TweenKill();
  ShowActiveSkillSide();

  itemIcon->SetImage(equipment.ItemId);
  // SetEmpty switches this node off, so a side that was empty before needs it switched on again.
  rartyIcon->GetNode()->SetActive(true);
  rartyIcon->SetImage(equipment.Rarity);
  grade->Text = PassiveSkillGrade(equipment.PassiveSkill);
  TextUtility::SetReinfoceCount(reinforceCount, equipment.ReinforceCount, equipment.IsMaxLevel());
  ShowStats(equipment, RateStyle::Percent);
  activeSkillDescription->Text = equipment.ActiveSkill ? equipment.ActiveSkill->Description : GameString::None;
  passiveSkillDescription->Text = equipment.PassiveSkill ? equipment.PassiveSkill->Description : GameString::None;

  // Label and description run in separate sequences of equal length, started together, so that
  // each text stays under its own heading.
  ImageTween = TakeTurns(*this, activeSkillLabel, passiveSkillLabel);
  TextTween = TakeTurns(*this, activeSkillDescription, passiveSkillDescription);
}

void EquipmentChangeBefore::SetEmpty() {
  // No new tweens are started for an empty side, so it rests on the active skill with the None
  // text.
  TweenKill();
  itemIcon->SetEmpty();
  rartyIcon->GetNode()->SetActive(false);
  for (const auto& label : {grade, reinforceCount, hitpoint, attackPower, recoveryPower, defence, evasionRate,
                            criticalRate, passiveSkillDescription}) {
    label->Text.clear();
  }
  activeSkillDescription->Text = GameString::None;
  ShowActiveSkillSide();
}

// The skills take turns, the active one first.
void EquipmentChangeBefore::ShowActiveSkillSide() {
  SetAlpha(*activeSkillDescription, 1);
  SetAlpha(*activeSkillLabel, 1);
  SetAlpha(*passiveSkillDescription, 0);
  SetAlpha(*passiveSkillLabel, 0);
}

// Also called before the first tween was ever started, when both handles are still default ones.
// They are reset after the kill so that no handle to a dead tween is kept.
void EquipmentChangeBefore::TweenKill() {
  ImageTween.Kill();
  TextTween.Kill();
  ImageTween = {};
  TextTween = {};
}

void EquipmentChangeDifference::SetParameter(const EquipmentDifferencePayload& payload) { ShowDifferences(payload); }

void EquipmentChangePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(before, after, difference, mask, closeButton);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

void EquipmentChangePopup::Open(int afterUserEquipmentId) {
  const auto popup = NotNull(GetInstance(), "the equipment change popup");
  popup->SetParameter(afterUserEquipmentId);
  popup->Show();
}

void EquipmentChangePopup::SetParameter(int id) {
  afterUserEquipmentId = id;
  const auto payload = GetEquipmentDifferenceService().Get(id);
  // Before may be null, but After is read without a check: the picked piece must exist.
  if (payload->Before) {
    before->SetParameter(*payload->Before);
  } else {
    before->SetEmpty();
  }
  after->SetParameter(*payload->After);
  difference->SetParameter(*payload);
  if (IsTeamTutorial()) {
    // In the lesson the popup cannot be left by its close button. The yes handler takes both
    // settings back, since the same popup serves later visits.
    mask->SetActive(true);
    closeButton->SetDisabled(true);
  }
}

void EquipmentChangePopup::OnYesButtonClick() {
  OnEnter1();
  if (IsTeamTutorial()) {
    mask->SetActive(false);
    closeButton->SetDisabled(false);
  }
  StopTweens();
  // Must come before SaveChangedTeam below, which would otherwise send the team with its old
  // piece.
  ChangeEquipmentService().Change(afterUserEquipmentId);
  OrganizationChangeFlags::Get().Equipment = true;

  SubSceneManager* pages = SubSceneManager::Instance();
  // Marked before Return, so that the page returned to already knows it has to reload.
  pages->SetReload<OrganizationScene>();
  pages->SetReload<MissionTeamSelectScene>();
  pages->SetReload<PlayerScene>();
  const auto previous = pages->GetLastAt(1);
  // Without a previous page the name is empty, matches no page, and the team is saved at once.
  const std::string name = previous ? previous->SceneNam() : std::string();
  if (name == SceneNameOf<OrganizationScene> || name == SceneNameOf<MissionTeamSelectScene>) {
    pages->Return();  // Which sends the team when that page is left.
  } else {
    // No team page may be left later to send it, and a restart would lose the change.
    SaveChangedTeam();
    if (name == SceneNameOf<PlayerScene>) EquipmentChangeCompletePopup::Open();
  }
  Hide();
}

void EquipmentChangePopup::OnNoButtonClick() {
  OnCancel();
  StopTweens();
  Hide();
}

// The loops have no end of their own, so both ways out of the popup stop them here.
void EquipmentChangePopup::StopTweens() {
  before->TweenKill();
  after->TweenKill();
}

}  // namespace Vantle
