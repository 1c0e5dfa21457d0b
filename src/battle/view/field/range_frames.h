// The three uses of range frames: a skill in play, the charge skills of a route, and the information windows.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/in_game_range_frame_data.h"
#include "battle/view/field/range_frame.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// Marks the cells of a single skill's range. The marking and the visibility are separate: SetRange
// updates the squares, while Show and Hide switch the frame that holds them.
class SkillRangeFrames : public Component {
 public:
  void Bind(Binder& bind) override;

  // Has to come before SetRange, which matches cells against the positions assigned here.
  void Initialize() { rangeFrame->Initialize(); }
  void SetRange(const InGameRangeFrameData& rangeData) {
    rangeFrame->SetSquare(rangeData.Position, rangeData.Range, rangeData.Attribute);
  }
  void Show() { rangeFrame->Show(); }
  void Hide() { rangeFrame->Hide(); }

 private:
  Ref<SkillRangeFrame> rangeFrame;
};

// Shows the ranges one after another, a second each.
class ChargeSkillAttackRangeFrames : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize();
  void SetPlayerSkill(PuzzleBoardPoint position, const AttackRange& attackRange, Attribute attribute);
  void SetMemberSkills(PuzzleBoardPoint position,
                       const std::vector<std::shared_ptr<CharacterChargeSkillInformation>>& memberChargeSkills);
  void StartShowAnimation();
  void Clear();

 private:
  void ShowCurrentFrame();
  void ShowNextFrame();

  Ref<ChargeSkillAttackRangeFrame> playerSkillRange;
  // Matched by index with the skills passed to SetMemberSkills, so its size caps how many members
  // can be shown.
  std::vector<Ref<ChargeSkillAttackRangeFrame>> memberSkillRange;

  // Index into showFrames of the frame now visible; StartShowAnimation resets it to 0.
  size_t currentFrameIndex = 0;
  // Refers to the frames above in the order they are shown, and holds only those that were given a
  // skill.
  std::vector<Ref<ChargeSkillAttackRangeFrame>> showFrames;
  // The wait before the next step. Each step replaces it, so killing it stops the whole cycle.
  Tween tween;
};

// Keeps a character's attack and move ranges in separate frames, so that either can be shown alone
// or both together without recomputing the squares.
class CharacterInfomationRangeFrames : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize();
  void SetAttack(PuzzleBoardPoint position, const AttackRange& attackRange, Attribute attribute) {
    characterAttackRange->SetAttackSquare(position, attackRange, attribute);
  }
  void SetMove(PuzzleBoardPoint position, Size size, int walkCount, Attribute attribute) {
    characterMoveRange->SetMoveSquare(position, size, walkCount, attribute);
  }

  void Show() { ShowFrames(true, true); }
  void ShowAttackRange() { ShowFrames(true, false); }
  void ShowMoveRange() { ShowFrames(false, true); }
  void Hide() { ShowFrames(false, false); }

  // Both colours come from one shared table and differ only in the warning logged for an unknown
  // attribute.
  static Color GetAttackColor(Attribute attribute);
  static Color GetMoveColor(Attribute attribute);

 private:
  void ShowFrames(bool attack, bool move);

  Ref<CharacterInfomationRangeFrame> characterAttackRange;
  Ref<CharacterInfomationRangeFrame> characterMoveRange;
};

}  // namespace Vantle
