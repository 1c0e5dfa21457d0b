// The team on the organization page: its totals and four members with their stats. Unlike the sortie's team it has no
// support member, and its total hit points include the protagonist's.
#pragma once

#include "domain/organization/organization_payloads.h"
#include "outgame/mission/mission_team_frames.h"

namespace Vantle {

// A sortie member frame that also shows four of the member's stats. Tap and long press work alike.
class OrganizationTeamMemberFrame : public MissionTeamSelectTeamMemberFrame {
 public:
  void Bind(Binder& bind) override;
  // Null clears the frame.
  void SetParameter(const std::shared_ptr<Vantle::MemberInformation>& member);
  void Clear();

 private:
  Ref<Label> hitpoint, attackPower, recoveryPower, defence;
};

class OrganizationTeamFrame : public Component {
 public:
  Handler<void(int)> OnSelectCharacterHandler;     // With the slot number, from 1.
  Handler<void(int)> OnLongPressCharacterHandler;  // With the user character id; 0 for an empty slot.

  void Bind(Binder& bind) override;
  void Initialize();
  void SetParameter(const OrganizationPayload& organization, const OrganizationPlayerPayload& player);

 private:
  Ref<Label> teamName, labelTotalHitpoint, teamTotalHitpoint, labelTotalLuck, teamTotalLuck;
  Ref<Label> teamRankCorrectionLuck, LabelteamRankCorrectionLuck;
  std::vector<Ref<OrganizationTeamMemberFrame>> memberFrames;
};

class OrganizationStartPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const OrganizationStartPayload& payload) {
    teamFrame->SetParameter(*payload.Organization, *payload.Player);
  }

 private:
  Ref<OrganizationTeamFrame> teamFrame;
};

class OrganizationSelectPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const OrganizationSelectPayload& payload);

 private:
  Ref<OrganizationPlayerFrame> playerFrame;
  Ref<OrganizationTeamFrame> teamFrame;
};

}  // namespace Vantle
