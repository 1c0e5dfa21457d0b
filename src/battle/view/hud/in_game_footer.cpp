/*
 * Runs the row of skill buttons, the player's hit point gauge and the turn counter. Initialize
 * connects the buttons' gestures to the footer's own handlers, and SetParamater fills the buttons
 * from the start payload. RefreshSkillGauges later copies skill power from the battle into the
 * buttons, finding each member's button by user character id, so each team member needs a button
 * that carries that id.
 */
#include "battle/view/hud/in_game_footer.h"

#include <algorithm>
#include "battle/flow/battle_session.h"

#include "battle/flow/resources/in_game_sound.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/current_battle.h"
#include "battle/view/hud/player_character_hitpoint_gauge.h"
#include "engine/layout/binder.h"
#include "ui/widgets/numeric_text.h"

namespace Vantle {
namespace {

constexpr int FewTurnsLeft = 4;
constexpr Color TurnCountColor = Color::FromBytes(235, 255, 205);
constexpr Color FewTurnsColor = Color::FromBytes(235, 60, 60);

}  // namespace

VANTLE_COMPONENT(InGameFooter)

void InGameFooter::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(ePlayerActiveSkillButton, eMemberActiveSkillButtons, eHitpointGauge, eTurnCount);
}

void InGameFooter::Initialize() {
  PlayerActiveSkillButton& player = *ePlayerActiveSkillButton;
  player.Initilize();
  player.OnPointDownHandler = {this, [this] { OnPointDownPlayerHandler(); }};
  player.OnPointUpHandler = {this, [this] { OnPointUpPlayerHandler(); }};
  player.OnSwipeUpHandler = {this, [this] { OnFlickPlayerActiveSkillHandler(); }};
  player.OnSwipeDownHandler = {this, [this] { OnFlickPlayerEquipmentSkillHandler(); }};

  // The handler is captured by reference and read when the button is touched, so it may be
  // assigned after Initialize. It has to be something that lives as long as the footer, not a
  // temporary. The id is read then too, so the button reports whichever member it holds at that
  // time.
  const auto forwardTo = [this](const Handler<void(int)>& handler) -> MemberActiveSkillButton::ButtonHandler {
    return {this, [&handler](const Ref<MemberActiveSkillButton>& button) { handler(button->UserCharacterId); }};
  };
  for (const auto& button : eMemberActiveSkillButtons) {
    button->Initilize();
    button->OnPointDownHandler = forwardTo(OnPointDownMemberHandler);
    button->OnPointUpHandler = forwardTo(OnPointUpMemberHandler);
    button->OnSwipeUpHandler = forwardTo(OnFlickMemberHandler);
    button->SetActiveSkillValue(0, false);
  }
}

void InGameFooter::SetParamater(const InGameStartPayload& payload) {
  ePlayerActiveSkillButton->SetParameter(payload.PlayerCharacter);
  eHitpointGauge->SetValue(payload.PlayerCharacter->Hitpoint.Value, payload.PlayerCharacter->Hitpoint.Max, false);

  // A support member takes the last slot whatever its index, while the others keep theirs. With
  // four slots, the list A, B, support gives A, B, null, support. Members past the number of
  // buttons are ignored, and buttons without a member are passed null.
  MemberList slots(eMemberActiveSkillButtons.size());
  for (std::size_t i = 0; i < std::min(payload.Members.size(), slots.size()); ++i) {
    const MemberPtr& member = payload.Members[i];
    (member->Type == InGameTeamMemberData::MemberType::SupportMember ? slots.back() : slots[i]) = member;
  }
  for (std::size_t i = 0; i < slots.size(); ++i)
    eMemberActiveSkillButtons[i]->SetParameter(static_cast<int>(i), slots[i]);
}

void InGameFooter::SetTurnCount(int turnCount) {
  eTurnCount->SetNumber(turnCount);
  // At 4 the count still has the normal colour; 3 and below are red.
  eTurnCount->SetColor(turnCount < FewTurnsLeft ? FewTurnsColor : TurnCountColor);
}

void InGameFooter::SetChargeSkillLabel(const std::shared_ptr<PlayerChargeSkillInformation>& playerSkill,
                                       const std::vector<int>& useChargeSkillMembers) {
  ePlayerActiveSkillButton->SetChargeSkillLabel(playerSkill);
  for (const auto& button : eMemberActiveSkillButtons) button->SetChargeSkillLabel(useChargeSkillMembers);
}

void InGameFooter::ResetSkillComboCount() {
  ePlayerActiveSkillButton->HideActiveSkillComboCount();
  ePlayerActiveSkillButton->HideEquipmentSkillComboCount();
  for (const auto& button : eMemberActiveSkillButtons) button->HideActiveSkillComboCount();
}

void InGameFooter::ShowFlickHints(bool shown) {
  ePlayerActiveSkillButton->ShowFlickHints(shown);
  for (const auto& button : eMemberActiveSkillButtons) button->ShowFlickHints(shown);
}

void InGameFooter::RefreshSkillGauges(bool withEquipment) {
  const CurrentBattle battle(SessionOf(*this).Battle);
  // Counted before the values change, as the sound depends on the difference.
  const int readyBefore = CountReadySkills();
  ePlayerActiveSkillButton->SetActiveSkillValue(battle.Player->ActiveSkillPower.Percentage(), true);
  if (withEquipment && battle.Player->Equipment) {
    ePlayerActiveSkillButton->SetEquipmentSkillValue(battle.Player->EquipmentSkillPower.Percentage(), true);
  }
  for (const auto& member : battle.Team->GetAll()) {
    // Fails if a team member has no button, so the team and the buttons must agree.
    GetMemberButton(member->UserCharacterId)->SetActiveSkillValue(member->ActiveSkillPower.Percentage(), true);
  }
  // One sound serves the whole refresh, however many gauges filled. Going from 1 ready skill to 3
  // plays it once; a count that stays the same plays nothing.
  if (CountReadySkills() > readyBefore) InGameSound::PlaySe(InGameSound::SE_SKILL_GAUGE_MAX);
}

int InGameFooter::CountReadySkills() const {
  int count = ePlayerActiveSkillButton->IsActiveSkillMax() + ePlayerActiveSkillButton->IsEquipmentSkillMax();
  for (const auto& button : eMemberActiveSkillButtons) count += button->IsActiveSkillMax();
  return count;
}

Ref<MemberActiveSkillButton> InGameFooter::GetMemberButtonByIndex(int index) const {
  // A negative index becomes a huge one in the cast, and at() throws for it as for one past the
  // end.
  return eMemberActiveSkillButtons.at(static_cast<std::size_t>(index));
}

// For callers that know the member has a button; FindMemberButton is for those where it may be
// missing.
Ref<MemberActiveSkillButton> InGameFooter::GetMemberButton(int userCharacterId) const {
  auto button = FindMemberButton(userCharacterId);
  Require(static_cast<bool>(button), "no skill button has this member");
  return button;
}

Ref<MemberActiveSkillButton> InGameFooter::FindMemberButton(int userCharacterId) const {
  // Empty entries are skipped before the id is read.
  const auto found =
      std::find_if(eMemberActiveSkillButtons.begin(), eMemberActiveSkillButtons.end(),
                   [&](const auto& button) { return button && button->UserCharacterId == userCharacterId; });
  return found == eMemberActiveSkillButtons.end() ? Ref<MemberActiveSkillButton>() : *found;
}

}  // namespace Vantle
