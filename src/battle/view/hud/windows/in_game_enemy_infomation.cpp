/*
 * Shows one character's details in a window and its reach on the board. Open turns the battle's
 * input off and fills the window; Close gives the input back only after the fade out. Fill looks
 * up the master data and hands over to ShowRanges, which shades the board and then lightens the
 * squares the character can walk to or strike.
 */
#include "battle/view/hud/windows/in_game_enemy_infomation.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/character_status_icons.h"
#include "battle/view/input/in_game_input_manager.h"
#include "core/texts/units.h"
#include "data/master/field_repositories.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(InGameEnemyInfomation)

std::vector<PuzzleBoardRect> InGameEnemyInfomation::MoveAreas(PuzzleBoardRect footprint, int walkCount) {
  if (walkCount < 0) return {};
  // Moves the corner back by x and y and adds twice that to the size, so the footprint grows
  // equally on opposite sides.
  const auto grown = [&](int x, int y) {
    return PuzzleBoardRect(footprint.X - x, footprint.Y - y, footprint.Width + 2 * x, footprint.Height + 2 * y);
  };
  // A 1x1 footprint at (3, 3) with a walk count of 2 gives a 5x1 row from (1, 3), a 1x5 column
  // from (3, 1) and a 3x3 square from (2, 2): 13 squares together. At 0 the max keeps the square
  // from shrinking, and all three are the footprint itself. The areas overlap and are not cut off
  // at the board's edge.
  const int diagonal = std::max(walkCount - 1, 0);
  return {grown(walkCount, 0), grown(0, walkCount), grown(diagonal, diagonal)};
}

void InGameEnemyInfomation::Bind(Binder& bind) {
  InformationWindow::Bind(bind);
  BIND_FIELDS(frameSprites, skillFrameSprites, skillLabelSprites, JobSprites, AttributeSprites, enemyName, level,
              skillName, skillDescription, frameImage, skillFrameImage, skillLabelImage, attributeIcon, jobIcon,
              statusIcons);
}

void InGameEnemyInfomation::Initilaize() {
  HideNow();
  statusIcons->Initilaize();
}

void InGameEnemyInfomation::Open(const CharacterPtr& character) {
  if (IsFading()) return;
  FadeIn();
  InGameInputManager::Instance()->SetEnableAll(false);
  Fill(character);
}

void InGameEnemyInfomation::Close() {
  if (IsFading()) return;
  // Input comes back in the completion handler, so the board takes no touches while the window is
  // still fading.
  FadeOut([this] {
    statusIcons->Hide();
    InGameInputManager::Instance()->SetEnableAll(true);
  });
}

void InGameEnemyInfomation::Fill(const CharacterPtr& character) {
  // Cleared first, since the early returns, a level of 0 and a missing skill all leave labels
  // unwritten, which would otherwise keep the last character's texts.
  for (const auto& label : {enemyName, level, skillName, skillDescription}) label->Text.clear();
  // The window is already fading in here, so on a failure it stays open without texts or new
  // ranges until Close, which also restores the input.
  if (!character) return Log::Error("data null");
  const auto master = MasterEnemyRepository().Find(character->CharacterId);
  if (!master) return Log::Error("Not Found Enemy Mater:{0}", character->CharacterId);

  const int side = character->IsEnemy() ? 0 : 1;
  frameImage->Sprite = SpriteFor(frameSprites, side);
  skillFrameImage->Sprite = SpriteFor(skillFrameSprites, side);
  skillLabelImage->Sprite = SpriteFor(skillLabelSprites, side);
  enemyName->Text = master->name;
  if (character->LevelNumber > 0) level->Text = Format(GameString::LevelFormat, character->LevelNumber);
  attributeIcon->Sprite = SpriteFor(AttributeSprites, character->Attribute);
  jobIcon->Sprite = SpriteFor(JobSprites, character->CharacteristicType);
  statusIcons->CopyStatuses(*character);
  statusIcons->Show();
  if (const auto& skill = character->CurrentEnemySkillInformation) {
    skillName->Text = skill->SkillName;
    skillDescription->Text = skill->Description;
  }
  ShowRanges(*character);
}

void InGameEnemyInfomation::ShowRanges(const InGameCharacterData& character) {
  CharacterInfomationRangeFrames& frames = *characterInfomationRangeFrames;
  // The shading comes before the Lighten calls, which pick the reachable squares out of it.
  fieldBlockBoard->SetShadows(true);
  frames.SetMove(character.Position, character.Size, character.WalkCount, character.Attribute);
  for (const PuzzleBoardRect& area : MoveAreas(character.Rect(), character.WalkCount)) Lighten(area);

  // Without a skill, the attack frame still holds the range of whoever was shown last.
  const auto& skill = character.CurrentEnemySkillInformation;
  if (!skill) return frames.ShowMoveRange();
  // The range is built for the direction the character faces and is relative to its position, so
  // both are passed on together.
  const AttackRange range = AttackRangeFactory().Create(skill->AttackRangeType, character.Direction);
  frames.SetAttack(character.Position, range, skill->Attribute);
  frames.Show();
  Lighten(range, character.Position);
}

}  // namespace Vantle
