// The chain of active skills: those flicked while one is being played wait their turn, each with a higher combo count.
#include <algorithm>

#include "battle/flow/battle_session.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/rules/current_battle.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/windows/in_player_skill_infomation.h"
#include "battle/view/input/in_game_input_manager.h"
#include "battle/view/renderers/active_skill_result_renderers.h"

namespace Vantle {
namespace {

using ReservedSkillType = ReserveActiveSkillData::Type;

// Percentage is compared as a fraction, not out of a hundred: 0.99 is still refused and exactly
// 1.0 passes.
bool IsCharged(const ActiveSkillPower& power) { return power.Percentage() >= 1.0f; }

}  // namespace

void InGameScreen::onPlayerActiveSkillButton() { OnSkillFlicked({this, &InGameScreen::reservePlayerActiveSkill}); }

void InGameScreen::onEquipmentActiveSkillButton() { OnSkillFlicked({this, &InGameScreen::reserveEquipmentSkill}); }

void InGameScreen::onMemberActiveSkillButton(int userCharacterId) {
  OnSkillFlicked([this, userCharacterId] { return ReserveMemberActiveSkill(userCharacterId); });
}

// The reservation comes in as a handler because it has effects of its own: it raises the combo
// count and marks the button, so it may run only after TakesSkills has agreed. While another skill
// is being played the new one just stays in the list, and CompleteActiveSkill picks it up.
void InGameScreen::OnSkillFlicked(const Handler<bool()>& reserve) {
  eInGamePlayerSkillInformation->Close();
  if (TakesSkills() && reserve() && !IsInActiveSkill()) startActiveSkill();
}

bool InGameScreen::reservePlayerActiveSkill() {
  // The gauge is tested first, so a flick on a half-filled one neither joins the chain nor uses up
  // a combo number. The id 0 is a mere filler, since entries are told apart by type as well.
  return IsCharged(CurrentBattle(Session().Battle).Player->ActiveSkillPower) &&
         reserveActiveSkill(ReservedSkillType::Player, 0);
}

bool InGameScreen::reserveEquipmentSkill() {
  const CharacterPtr player = CurrentBattle(Session().Battle).Player;
  return player->Equipment && IsCharged(player->EquipmentSkillPower) &&
         reserveActiveSkill(ReservedSkillType::Equipment, 0);
}

bool InGameScreen::ReserveMemberActiveSkill(int userCharacterId) {
  const MemberPtr member = CurrentBattle(Session().Battle).Team->GetMember(userCharacterId);
  return member && IsCharged(member->ActiveSkillPower) &&
         reserveActiveSkill(ReservedSkillType::Member, userCharacterId);
}

// False for a skill that is waiting already.
bool InGameScreen::reserveActiveSkill(ReserveActiveSkillData::Type type, int userCharacterId) {
  // Tested before the count goes up, or a repeated flick would leave a gap in the numbers. The
  // skill now being played has already left the list, so for that one only the gauge check in the
  // callers can refuse.
  if (ExistReserveActiveSkill(type, userCharacterId)) return false;
  ++mSkillComboCount;
  if (type == ReservedSkillType::Member) {
    eFooter->GetMemberButton(userCharacterId)->ShowActiveSkillComboCount(mSkillComboCount);
  } else if (type == ReservedSkillType::Equipment) {
    eFooter->GetPlayerButton()->ShowEquipmentSkillComboCount(mSkillComboCount);
  } else {
    eFooter->GetPlayerButton()->ShowActiveSkillComboCount(mSkillComboCount);
  }
  // The entry keeps its own number, because the counter runs on while it waits: with skills 1 and
  // 2 reserved, a flick during the first gets 3, and the second is still used with 2.
  mReserveActiveSkillList.emplace_back(type, userCharacterId, mSkillComboCount);
  return true;
}

bool InGameScreen::ExistReserveActiveSkill(ReserveActiveSkillData::Type type, int characterId) const {
  return std::ranges::any_of(mReserveActiveSkillList, [&](const ReserveActiveSkillData& skill) {
    return skill.SkillType == type && skill.CharacterId == characterId;
  });
}

void InGameScreen::startActiveSkill() {
  if (mReserveActiveSkillList.empty()) return;
  hideActiveSkillNavigation();
  // A copy, since the erase on the next line would leave a reference pointing at another entry or
  // at none.
  const ReserveActiveSkillData skill = mReserveActiveSkillList.front();
  mReserveActiveSkillList.erase(mReserveActiveSkillList.begin());

  mStatus = Status::PlayerInActiveSkill;
  InGameInputManager::Instance()->StartActiveSkill();
  if (skill.SkillType == ReservedSkillType::Player) return startPlayerActiveSkill(skill.ComboCount);
  if (skill.SkillType == ReservedSkillType::Equipment) return startEquipmentSkill(skill.ComboCount);
  startMemberActiveSkill(skill.CharacterId, skill.ComboCount);
}

// There is no payload for a skill whose gauge is no longer full, and the chain goes on without it.
template <class Renderer, class Payload>
void InGameScreen::RenderActiveSkill(const std::shared_ptr<Payload>& payload) {
  // This may call back into startActiveSkill, but every round has taken one entry off the list, so
  // the calls end with it. Later skills keep their numbers: if the second of three is skipped, the
  // third still plays with 3.
  if (!payload) return CompleteActiveSkill();
  RendererFor<Renderer>()->Render(payload);
}

void InGameScreen::startPlayerActiveSkill(int comboCount) {
  RenderActiveSkill<PlayerActiveSkillResultPayloadRenderer>(UsePlayerActiveSkillService(Session()).Use(comboCount));
}

void InGameScreen::startEquipmentSkill(int comboCount) {
  RenderActiveSkill<EquipmentActiveSkillResultPayloadRenderer>(
      UseEquipmentActiveSkillService(Session()).Use(comboCount));
}

void InGameScreen::startMemberActiveSkill(int userCharacterId, int comboCount) {
  RenderActiveSkill<MemberActiveSkillResultPayloadRenderer>(
      UseMemberActiveSkillService(Session()).Use(userCharacterId, comboCount));
}

void InGameScreen::CompleteActiveSkill() {
  if (!mReserveActiveSkillList.empty()) return startActiveSkill();
  EndSkillChain();
  WaitForInputAfterSkill();
}

// Also for a chain that the end of the wave, or a defeat, cuts short.
void InGameScreen::EndSkillChain() {
  ResetReserveActiveSkill();
  clearForceUseSkill();
}

// Kept apart from EndSkillChain because it hands itself over as the step to resume after a
// tutorial, and resuming must not clear the chain again. While held, the status remains
// PlayerInActiveSkill.
void InGameScreen::WaitForInputAfterSkill() {
  if (IsHeldByTutorial(PlayTiming::InGameAfterUseSkill, &InGameScreen::WaitForInputAfterSkill)) return;
  setPlayerInputWaitSatus();
}

// Counter, list and footer are cleared together, so that the next chain starts at 1 with no old
// number on a button. Skills still waiting are dropped without having been used.
void InGameScreen::ResetReserveActiveSkill() {
  mSkillComboCount = 0;
  mReserveActiveSkillList.clear();
  eFooter->ResetSkillComboCount();
}

void InGameScreen::onPlayerActiveSkillInformationOpen() {
  if (TakesSkills()) eInGamePlayerSkillInformation->OpenPlayerSkill();
}

void InGameScreen::onPlayerActiveSkillInformationClose() { eInGamePlayerSkillInformation->Close(); }

void InGameScreen::onMemberActiveSkillInformationOpen(int userCharacterId) {
  if (!TakesSkills()) return;
  if (const MemberPtr member = CurrentBattle(Session().Battle).Team->GetMember(userCharacterId))
    eInGamePlayerSkillInformation->OpenMemberSkill(member);
}

void InGameScreen::onSelectMemberIcon(int memberId) {
  // Stricter than a flick: once a chain has started the status is PlayerInActiveSkill, and the
  // icon opens nothing until input is awaited again.
  if (mStatus != Status::PlayerInputWait) return;
  const MemberPtr member = CurrentBattle(Session().Battle).Team->GetMember(memberId);
  if (member && member->ActiveSkill) eInGamePlayerSkillInformation->OpenMemberSkill(member);
}

}  // namespace Vantle
