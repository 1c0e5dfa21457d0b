/*
 * Shows a team before a sortie: its members, the support member and the totals for hit points and
 * luck. The renderers at the end unpack their payloads and pass the parts to the frames. The team
 * frame hands one member, or null, to each member frame, which fills or clears itself. Presses
 * travel the other way: a member frame tells a tap from a long press and calls the matching
 * handler, which the team frame has set in Initialize.
 */
#include "outgame/mission/mission_team_frames.h"

#include "base/format.h"
#include "core/constants/ui_constant.h"
#include "core/texts/members.h"
#include "core/texts/units.h"
#include "engine/layout/binder.h"
#include "services/member/character_detail_services.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

namespace {

// A bonus of 1 or more is added to the luck and also shown beside it in green: luck 40 with bonus
// 5 reads 45(+5). Without a bonus the plain luck is shown.
std::string MemberLuckText(const MemberInformation& member) {
  const int bonus = RankCorrectionLuck(member);
  return bonus >= 1 ? Format("{0}(<color=#55ff33>+{1}</color>)", member.Luck + bonus, bonus) : ToText(member.Luck);
}

}  // namespace

VANTLE_COMPONENT(MissionTeamSelectTeamMemberFrame)
VANTLE_COMPONENT(MissionTeamSelectTeamFrame)
VANTLE_COMPONENT(ChangeMissionTeamOrganizationPayloadRenderer)
VANTLE_COMPONENT(SelectMissionTeamPayloadRenderer)
VANTLE_COMPONENT(MissionTeamSelectStartPayloadRenderer)

void MissionTeamSelectTeamMemberFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(icon, characteristicIcon, rarityIcon, level, luck, limitBreak, characteristicLight);
  BIND_OPTIONAL(statLabels);
}

void MissionTeamSelectTeamMemberFrame::SetParameter(const std::shared_ptr<Vantle::MemberInformation>& member,
                                                    bool isSupportMember) {
  // Null stands for an empty slot, so callers can pass it for places that have no member.
  if (!member) return Clear();
  MemberInformation = member;
  // A long press left over from the member shown before must not swallow the first tap on this
  // one.
  longPressed = false;
  SetMarksActive(true);
  // The luck of a support member is hidden, though its text is still written below.
  luck->SetActive(!isSupportMember);
  luck->Text = MemberLuckText(*member);
  icon->LoadImageSync(member->CharacterId);
  rarityIcon->SetImage(member->Rarity, member->RarityIconColorId);
  ShowLimitBreak(*limitBreak, member->LimitBreak);
  ShowMemberLevel(*level, member->Level, member->IsMaxLevel());
  characteristicIcon->SetImage(member->CharacteristicType);
}

void MissionTeamSelectTeamMemberFrame::Clear() {
  MemberInformation = nullptr;
  // These two labels aren't among the marks switched off below, so their text is emptied instead.
  luck->Text = limitBreak->Text = "";
  SetMarksActive(false);
  icon->Clear();
}

void MissionTeamSelectTeamMemberFrame::SetMarksActive(bool isShown) {
  characteristicIcon->SetActive(isShown);
  level->SetActive(isShown);
  rarityIcon->SetActive(isShown);
  characteristicLight->SetActive(isShown);
  // The labels are bound as optional, so a layout may do without them.
  if (statLabels) statLabels->SetActive(isShown);
}

void MissionTeamSelectTeamMemberFrame::OnPointerDown(const PointerEvent& /*event*/) {
  // While a wait is running, a second press doesn't start another, so one wait leads to one long
  // press at most.
  if (longPressWait) return;
  longPressed = false;
  longPressWait = DelayReal(UIConstant::LongPressTime, {this, &MissionTeamSelectTeamMemberFrame::LongPress});
}

void MissionTeamSelectTeamMemberFrame::LongPress() {
  // The wait is over once this runs. Without the reset, OnPointerDown would take it for a running
  // one and ignore later presses.
  longPressWait = {};
  OnLongPressHandler(*this);
  longPressed = true;
}

void MissionTeamSelectTeamMemberFrame::OnPointerUp(const PointerEvent& /*event*/) {
  // The release that ends a long press isn't a tap as well. The flag is used up here, so the next
  // short press selects again.
  if (std::exchange(longPressed, false)) return;
  ClearLongPressWait();
  OnSelectHandler(*this);
}

void MissionTeamSelectTeamFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(teamName, labelTotalHitpoint, teamTotalHitpoint, labelTotalLuck, teamTotalLuck, teamRankCorrectionLuck,
              LabelteamRankCorrectionLuck, memberFrames, supportMemberFrame);
}

void MissionTeamSelectTeamFrame::Initialize() {
  labelTotalHitpoint->Text = GameString::TotalHitpointShort;
  labelTotalLuck->Text = GameString::TotalLuck;
  int slotNumber = 0;
  for (const auto& frame : memberFrames) {
    // Slots count from 1: the number is raised before it is captured, and each lambda keeps its
    // own copy. The first frame reports slot 1, the second slot 2.
    frame->OnSelectHandler = {this,
                              [this, slot = ++slotNumber](const MemberFrame&) { OnSelectCharacterHandler(slot); }};
    frame->OnLongPressHandler = {this, &MissionTeamSelectTeamFrame::OnLongPress};
  }
  supportMemberFrame->OnLongPressHandler = {this, &MissionTeamSelectTeamFrame::OnSupportMemberLongPress};
}

void MissionTeamSelectTeamFrame::SetParameter(const MissionTeamPayload& team) {
  const OrganizationPayload& own = *team.Organization;
  teamName->Text = Format(GameString::TeamNameFormat, own.OrganizationInformation->SetNumber);
  // Unlike the team page, this total counts the protagonist's characteristic without the equipment.
  const auto characteristic = PlayerCharacteristicRepository().Find(own.OrganizationInformation->CharacteristicType);
  // A characteristic that isn't found counts as 0. With 500 from the characteristic and a team
  // total of 12000, the label shows 12500.
  teamTotalHitpoint->Text = ToText((characteristic ? characteristic->Hitpoint : 0) + team.TotalHitpoint);
  teamTotalLuck->Text = ToText(own.Luck);

  // Below 1, both the bonus and its caption are left empty rather than showing a zero.
  const bool hasBonus = own.TotalRankCorrectionLuck >= 1;
  teamRankCorrectionLuck->Text = hasBonus ? ToText(own.TotalRankCorrectionLuck) : "";
  teamRankCorrectionLuck->Color = Color::Green;
  LabelteamRankCorrectionLuck->Text = hasBonus ? GameString::TeamRankCorrectionLuckLabel : "";

  for (size_t i = 0; i < memberFrames.size(); ++i) {
    // Frames beyond the last member get null and clear themselves. With 3 members, the frames from
    // index 3 on are emptied, so nobody from a team shown earlier stays behind.
    memberFrames[i]->SetParameter(i < own.MemberInformations.size() ? own.MemberInformations[i] : nullptr, false);
  }
  supportMemberFrame->SetParameter(team.SupportMemberInformation, true);
}

void MissionTeamSelectTeamFrame::OnSupportMemberLongPress(const MemberFrame& frame) {
  // An empty support slot has no one to show.
  if (!frame.MemberInformation) return;
  // The member itself is handed over here, not just an id, and the Other mode goes with it before
  // the scene changes.
  SetDetailOthersCharacterService().Set(frame.MemberInformation);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Other));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void ChangeMissionTeamOrganizationPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(teamFrame);
}

void SelectMissionTeamPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(playerFrame, teamFrame);
}

// Player and Team must both be set, as they are dereferenced without a check.
void SelectMissionTeamPayloadRenderer::Render(const SelectMissionTeamPayload& payload) {
  playerFrame->SetParameter(*payload.Player);
  teamFrame->SetParameter(*payload.Team);
}

void MissionTeamSelectStartPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(evaluationFrame, teamRenderer);
}

void MissionTeamSelectStartPayloadRenderer::Render(const MissionTeamSelectStartPayload& payload) {
  // The area goes through Deref, which is given a description of what is expected. Player and team
  // are then repacked for teamRenderer.
  evaluationFrame->SetParameter(Deref(payload.MissionAreaInformation, "the selected area"));
  teamRenderer->Render({payload.Player, payload.Team});
}

}  // namespace Vantle
