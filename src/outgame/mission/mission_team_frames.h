// The team that is about to set out: its totals, four members and the support member.
#pragma once

#include "domain/mission/mission_payloads.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "outgame/mission/mission_widgets.h"
#include "outgame/organization/organization_player_frame.h"
#include "ui/framework/payload_renderer.h"
#include "ui/widgets/character_large_icon.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

// One slot of the team. Both handlers receive the frame itself, so a listener such as the team
// frame's OnLongPress can read the member's id from it and needs no separate record of which slot
// was touched.
class MissionTeamSelectTeamMemberFrame : public Component, public PointerHandler {
 public:
  using FrameHandler = Handler<void(const MissionTeamSelectTeamMemberFrame&)>;

  FrameHandler OnSelectHandler;
  FrameHandler OnLongPressHandler;
  // The field bears the name of its type and hides it inside the class, which is why the type is
  // written with its namespace here and in SetParameter.
  std::shared_ptr<Vantle::MemberInformation> MemberInformation;  // Null when empty.

  void Bind(Binder& bind) override;
  // The 0 of an empty slot travels through OnLongPressCharacterHandler to the screen, which tests
  // for it before it opens the detail page.
  int UserCharacterId() const { return MemberInformation ? MemberInformation->UserCharacterId : 0; }
  void SetParameter(const std::shared_ptr<Vantle::MemberInformation>& member, bool isSupportMember);
  void Clear();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // Once the pointer has left the slot, the wait is dropped, so a finger that slid off does not
  // end in a long press.
  void OnPointerExit(const PointerEvent& /*event*/) override { ClearLongPressWait(); }
  void ClearLongPressWait() { longPressWait.Kill(); }

 private:
  void LongPress();
  void SetMarksActive(bool isShown);

  Ref<CharacterLargeIcon> icon;
  Ref<CharacteristicIcon> characteristicIcon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> level, luck, limitBreak;
  Ref<Node> characteristicLight;
  Ref<Node> statLabels;  // The names of the values, which an empty slot leaves out with them.
  Tween longPressWait;
  bool longPressed = false;
};

class MissionTeamSelectTeamFrame : public Component {
 public:
  Handler<void(int)> OnSelectCharacterHandler;     // With the slot number, from 1.
  Handler<void(int)> OnLongPressCharacterHandler;  // With the user character id; 0 for an empty slot.

  void Bind(Binder& bind) override;
  void Initialize();
  void SetParameter(const MissionTeamPayload& team);

 private:
  using MemberFrame = MissionTeamSelectTeamMemberFrame;

  void OnLongPress(const MemberFrame& frame) { OnLongPressCharacterHandler(frame.UserCharacterId()); }
  void OnSupportMemberLongPress(const MemberFrame& frame);

  Ref<Label> teamName, labelTotalHitpoint, teamTotalHitpoint, labelTotalLuck, teamTotalLuck;
  Ref<Label> teamRankCorrectionLuck, LabelteamRankCorrectionLuck;
  std::vector<Ref<MemberFrame>> memberFrames;
  Ref<MemberFrame> supportMemberFrame;
};

class ChangeMissionTeamOrganizationPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  // Expects a payload that carries a team, as the pointer is dereferenced without a test.
  void Render(const ChangeMissionTeamOrganizationPayload& payload) { teamFrame->SetParameter(*payload.Team); }

 private:
  Ref<MissionTeamSelectTeamFrame> teamFrame;
};

class SelectMissionTeamPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const SelectMissionTeamPayload& payload);

 private:
  Ref<OrganizationPlayerFrame> playerFrame;
  Ref<MissionTeamSelectTeamFrame> teamFrame;
};

// The screen renders this once the page's resources are loaded. A change of tab afterwards goes
// through a SelectMissionTeamPayloadRenderer alone, since the area and its goals stay the same.
class MissionTeamSelectStartPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const MissionTeamSelectStartPayload& payload);

 private:
  Ref<MissionAreaEvaluationFrame> evaluationFrame;
  Ref<SelectMissionTeamPayloadRenderer> teamRenderer;
};

}  // namespace Vantle
