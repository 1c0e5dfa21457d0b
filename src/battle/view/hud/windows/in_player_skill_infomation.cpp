/*
 * Shows a skill's name, description and range while its window is open, taking turns when there
 * are two. The two public openers build a list of slots, Open drops the empty ones and shows the
 * first, and OnUpdate moves on to the next. OnUpdate also closes the window as soon as the battle
 * is neither waiting for input nor in an active skill.
 */
#include "battle/view/hud/windows/in_player_skill_infomation.h"

#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/current_battle.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/input/in_game_input_manager.h"
#include "core/texts/units.h"
#include "domain/equipment/equipment_information.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(InPlayerSkillInfomation)

void InPlayerSkillInfomation::Bind(Binder& bind) {
  InformationWindow::Bind(bind);
  BIND_PEERS(eInGameScreen);
  BIND_FIELDS(skillLabelSprites, skillLabelTexts, skillLabelImage, skillLabel, skillName, skillDescription);
}

void InPlayerSkillInfomation::Initilaize() {
  HideNow();
  isOpen = false;
}

void InPlayerSkillInfomation::OpenPlayerSkill() {
  const CharacterPtr player = CurrentBattle(SessionOf(*this).Battle).Player;
  Open({{player->ActiveSkill, SkillKind::Active},
        {player->Equipment ? player->Equipment->ActiveSkill : nullptr, SkillKind::Equipment}});
}

void InPlayerSkillInfomation::OpenMemberSkill(const MemberPtr& member) {
  // A missing member is logged, but the window still opens: its slot is dropped and DisplaySlot
  // falls back to the text for no skill.
  if (!member) Log::Error("data null");
  Open({{member ? member->ActiveSkill : nullptr, SkillKind::Active}});
}

void InPlayerSkillInfomation::Open(std::vector<Slot> skills) {
  slots = std::move(skills);
  // Only slots with a skill stay, so a player without an equipment skill has one slot and OnUpdate
  // does not switch.
  std::erase_if(slots, [](const Slot& slot) { return !slot.Skill; });
  position = CurrentBattle(SessionOf(*this).Battle).Player->Position;  // Members act from there too.
  isOpen = true;
  FadeIn();
  InGameInputManager::Instance()->OpenSkillInformation();
  DisplaySlot(0);
}

void InPlayerSkillInfomation::Close() {
  // In any other state the controls are off for a reason of its own, and the next wait for input turns them on.
  if (eInGameScreen->GetStatus() == BattleConductor::Status::PlayerInputWait) {
    InGameInputManager::Instance()->CloseSkillInformation();
  }
  // Only the first call after opening fades out; a second one finds isOpen already false.
  if (std::exchange(isOpen, false)) FadeOut();
}

void InPlayerSkillInfomation::OnUpdate() {
  if (!isOpen) return;
  // A skill that ends the wave disables the held button, whose release is then never reported.
  const auto status = eInGameScreen->GetStatus();
  if (status != BattleConductor::Status::PlayerInputWait && status != BattleConductor::Status::PlayerInActiveSkill) {
    return Close();
  }
  if (slots.size() < 2) return;
  time += Time::Delta();
  // The tolerance accepts a sum of frame times that falls just short of a second. With two slots
  // the index goes 0, 1, 0.
  if (time + Time::Tolerance >= SWITCH_TIME) DisplaySlot((displayIndex + 1) % slots.size());
}

void InPlayerSkillInfomation::DisplaySlot(std::size_t index) {
  displayIndex = index;
  // Starts from zero on every change, so the time by which a frame overshot is not taken from the
  // next slot.
  time = 0;
  // Covers the empty list that Open may leave, for which index 0 is already out of range.
  const Slot slot = index < slots.size() ? slots[index] : Slot{nullptr, SkillKind::Active};
  skillLabelImage->Sprite = SpriteFor(skillLabelSprites, slot.Kind);
  // Throws if the layout gives no text for this kind.
  skillLabel->Text = skillLabelTexts.at(static_cast<std::size_t>(slot.Kind));
  skillName->Text = slot.Skill ? slot.Skill->SkillName : GameString::None;
  skillDescription->Text = slot.Skill ? slot.Skill->Description : "";
  // Without a skill there is no range to mark, so the board goes back to normal.
  if (!slot.Skill) return RestoreBoard();

  characterInfomationRangeFrames->SetAttack(position, slot.Skill->AttackRange, slot.Skill->Attribute);
  characterInfomationRangeFrames->ShowAttackRange();
  // Shaded again at every switch, before the new range is lightened, so that the other skill's
  // squares do not stay lit.
  fieldBlockBoard->SetShadows(true);
  Lighten(slot.Skill->AttackRange, position);
}

}  // namespace Vantle
