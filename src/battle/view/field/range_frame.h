// Marks on the cells of a range. A frame has a square for every cell, and shows those that the range covers.
#pragma once

#include <vector>

#include "core/board/puzzle_board_point.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/attack_range.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class Image;

class RangeSquare : public Component {
 public:
  PuzzleBoardPoint Position;

  void Bind(Binder& bind) override;

  void SetPosition(PuzzleBoardPoint point);
  void SetSprite(const SpritePtr& sprite);
  void SetColor(Color color);
  // With an animator, it plays "Show" anew.
  void Show();
  void Hide() { SetActive(false); }

 private:
  Ref<Image> spriteRenderer;
  Ref<Animator> animator;
};

using SkillRangeSquare = RangeSquare;
using ChargeSkillAttackRangeSquare = RangeSquare;
using CharacterInformationRangeSquare = RangeSquare;

class RangeFrame : public Component {
 public:
  std::vector<Ref<RangeSquare>> Squares;  // Row by row.
  // Of the last range that was set.
  Vantle::AttackRangeType AttackRangeType{};

  void Bind(Binder& bind) override;

  void Initialize();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // A range without areas leaves the squares as they are.
  void SetSquare(PuzzleBoardPoint position, const AttackRange& attackRange, Attribute attribute);
  void SetAttackSquare(PuzzleBoardPoint position, const AttackRange& attackRange, Attribute attribute) {
    SetSquare(position, attackRange, attribute);
  }
  void SetMoveSquare(PuzzleBoardPoint position, Size size, int walkCount, Attribute attribute);

 private:
  void Cover(const std::vector<PuzzleBoardRect>& rects, Attribute attribute);

  std::vector<SpritePtr> frameSprites;  // By the attribute's number.
};

using SkillRangeFrame = RangeFrame;
using ChargeSkillAttackRangeFrame = RangeFrame;
using CharacterInfomationRangeFrame = RangeFrame;

}  // namespace Vantle
