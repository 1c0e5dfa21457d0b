/*
 * Translates each phase of the battle into an input set and applies it to the menu button, auto
 * button, block board, enemy board and footer. Every set passes through Apply, which also weighs
 * in the forced move or skill, so callers need not check for the tutorial themselves.
 */
#include "battle/view/input/in_game_input_manager.h"

#include "battle/view/hud/in_game_footer.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/input/enemy_input_board.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {
namespace {

template <class Board>
void SwitchBoard(Board& board, bool enable) {
  if (enable) {
    board.Enable();
  } else {
    board.Disable();
  }
}

bool HasFinishedRegistration() {
  const auto player = PlayerRepository::Player();
  // Without a player this is false, which keeps the menu and auto buttons disabled.
  return player && player->RegistrationEndFlag;
}

}  // namespace

VANTLE_COMPONENT(InGameInputManager)

void InGameInputManager::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(menuButton, autoButton);
  BIND_PEERS(blockInputBoard, enemyInputBoard, footer);
}

void InGameInputManager::SetEnableAll(bool enable) { Apply({enable, enable, enable, enable, enable}); }

void InGameInputManager::WaitLoad() {
  Apply({.Menu = false, .Auto = true, .EnemyInformation = false, .Footer = false});
}

void InGameInputManager::StartSelectBlock() {
  Apply({.Menu = false, .Auto = false, .EnemyInformation = false, .Footer = false});
}

void InGameInputManager::ClearSelectBlock() {
  Apply({.Menu = true, .Auto = true, .EnemyInformation = true, .Footer = true});
}

void InGameInputManager::StartPlayerInAction() {
  Apply({.Menu = false, .Auto = true, .Blocks = false, .EnemyInformation = false, .Footer = false});
}

void InGameInputManager::StartActiveSkill() {
  // The footer is not named, so it keeps its state while a skill plays.
  Apply({.Menu = false, .Auto = false, .Blocks = false, .EnemyInformation = false});
}

void InGameInputManager::OpenSkillInformation() {
  // Under a forced skill, opening and closing the information changes nothing, so the restrictions
  // set by ForceSkill stay in place.
  if (!IsForceSkill()) StartActiveSkill();
}

void InGameInputManager::CloseSkillInformation() {
  if (!IsForceSkill()) Apply({.Menu = true, .Auto = true, .Blocks = true, .EnemyInformation = true});
}

void InGameInputManager::ForceMove() {
  mIsForceMove = true;
  StartSelectBlock();
}

void InGameInputManager::ForceSkill(int index) {
  mForceSkillIndex = index;
  // A negative index is stored, but switches no controls.
  if (!IsForceSkill()) return;
  SetEnableAll(false);
  SetEnableFooter(true);
}

void InGameInputManager::CheckAutoButton(bool enable) { autoButton->Check(enable); }

void InGameInputManager::Apply(const InputSet& set) {
  const bool mayUseButtons = !IsGuided() && HasFinishedRegistration();
  if (set.Menu) menuButton->SetDisabled(!(*set.Menu && mayUseButtons));
  if (set.Auto) autoButton->SetDisabled(!(*set.Auto && mayUseButtons));
  // Only a forced skill holds the blocks back. A forced move must leave them usable, so IsGuided
  // would be too strict here.
  if (set.Blocks) SwitchBoard(*blockInputBoard, *set.Blocks && mForceSkillIndex == NoSkill);
  if (set.EnemyInformation) SwitchBoard(*enemyInputBoard, *set.EnemyInformation && !IsGuided());
  if (set.Footer) SetEnableFooter(*set.Footer);
}

void InGameInputManager::SetEnableFooter(bool enable) {
  const bool isUsable = enable && !mIsForceMove;
  const auto isLocked = [&](int skillIndex) {
    // With skill 3 forced and member slots starting at 2, only the member with index 1 can be
    // swiped up. The other buttons are not disabled, but their swipes are locked. A forced move
    // locks every swipe, whatever skill is forced.
    return !isUsable || (mForceSkillIndex != NoSkill && mForceSkillIndex != skillIndex);
  };
  const auto player = footer->GetPlayerButton();
  player->Disabled = !isUsable;
  player->SetLockSwipeUp(isLocked(InGameFooter::PlayerSkillIndex));
  player->SetLockSwipeDown(isLocked(InGameFooter::EquipmentSkillIndex));
  for (const auto& member : footer->GetMemberButtons()) {
    member->Disabled = !isUsable;
    member->SetLockSwipeUp(isLocked(InGameFooter::FirstMemberSkillIndex + member->Index));
  }
}

}  // namespace Vantle
