/*
 * Fills the organization page's team frame from payloads: the name, the totals and one frame per
 * member. The two payload renderers pass their data to OrganizationTeamFrame, which hands each
 * member on to its frame or clears the frame. Taps travel the other way, from a member frame
 * through the team frame's handlers to the page. Initialize must run once the fields are bound,
 * since it sets labels and attaches those handlers.
 */
#include "outgame/organization/organization_team_frame.h"

#include "base/format.h"
#include "core/texts/members.h"
#include "core/texts/units.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(OrganizationTeamMemberFrame)
VANTLE_COMPONENT(OrganizationTeamFrame)
VANTLE_COMPONENT(OrganizationStartPayloadRenderer)
VANTLE_COMPONENT(OrganizationSelectPayloadRenderer)

void OrganizationTeamMemberFrame::Bind(Binder& bind) {
  MissionTeamSelectTeamMemberFrame::Bind(bind);
  BIND_FIELDS(hitpoint, attackPower, recoveryPower, defence);
}

void OrganizationTeamMemberFrame::SetParameter(const std::shared_ptr<Vantle::MemberInformation>& member) {
  // An empty slot takes this way out, so the lines below can rely on a member.
  if (!member) return Clear();
  MissionTeamSelectTeamMemberFrame::SetParameter(member, false);
  hitpoint->Text = ToText(member->Hitpoint);
  attackPower->Text = ToText(member->AttackPower);
  recoveryPower->Text = ToText(member->RecoveryPower);
  defence->Text = ToText(member->Defence);
}

void OrganizationTeamMemberFrame::Clear() {
  // The base clears what it shows itself; the four stats belong to this class and are emptied
  // here.
  MissionTeamSelectTeamMemberFrame::Clear();
  hitpoint->Text = attackPower->Text = recoveryPower->Text = defence->Text = "";
}

void OrganizationTeamFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(teamName, labelTotalHitpoint, teamTotalHitpoint, labelTotalLuck, teamTotalLuck, teamRankCorrectionLuck,
              LabelteamRankCorrectionLuck, memberFrames);
}

void OrganizationTeamFrame::Initialize() {
  labelTotalHitpoint->Text = GameString::TotalHitpointShort;
  labelTotalLuck->Text = GameString::TotalLuck;
  int slotNumber = 0;
  for (const auto& frame : memberFrames) {
    // Each lambda keeps its own copy of the number, so the first frame reports 1 and the fourth 4.
    // The team frame's handler is looked up at the tap, which lets the page assign it after
    // Initialize.
    frame->OnSelectHandler = {
        this, [this, slot = ++slotNumber](const MissionTeamSelectTeamMemberFrame&) { OnSelectCharacterHandler(slot); }};
    frame->OnLongPressHandler = {this, [this](const MissionTeamSelectTeamMemberFrame& pressed) {
                                   OnLongPressCharacterHandler(pressed.UserCharacterId());
                                 }};
  }
}

void OrganizationTeamFrame::SetParameter(const OrganizationPayload& organization,
                                         const OrganizationPlayerPayload& player) {
  teamName->Text = Format(GameString::TeamNameFormat, organization.OrganizationInformation->SetNumber);
  // The protagonist adds hit points but no luck: a team with 12000 and a protagonist with 3000
  // show 15000, while luck is the team's value alone.
  teamTotalHitpoint->Text = ToText(organization.Hitpoint + player.PlayerHitpoint);
  teamTotalLuck->Text = ToText(organization.Luck);

  // A correction of 0 or less empties both the number and its label, so no stale bonus is left
  // from the team shown before.
  const bool hasBonus = organization.TotalRankCorrectionLuck >= 1;
  teamRankCorrectionLuck->Text = hasBonus ? ToText(organization.TotalRankCorrectionLuck) : "";
  teamRankCorrectionLuck->Color = Color::Green;
  LabelteamRankCorrectionLuck->Text = hasBonus ? GameString::TeamRankCorrectionLuckLabel : "";

  const auto& members = organization.MemberInformations;
  // Runs over the frames, not the members: with two members and four frames, the last two are
  // cleared. Members beyond the last frame are not shown, and a null member clears its frame too.
  for (size_t i = 0; i < memberFrames.size(); ++i) {
    i < members.size() ? memberFrames[i]->SetParameter(members[i]) : memberFrames[i]->Clear();
  }
}

void OrganizationStartPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(teamFrame);
}

void OrganizationSelectPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(playerFrame, teamFrame);
}

// Both parts of the payload are dereferenced, so neither may be null.
void OrganizationSelectPayloadRenderer::Render(const OrganizationSelectPayload& payload) {
  playerFrame->SetParameter(*payload.Player);
  teamFrame->SetParameter(*payload.Organization, *payload.Player);
}

}  // namespace Vantle
