/*
 * Keeps a grid of effect holders, one for each board cell, and turns cell coordinates into
 * holders. Adding or removing an effect goes to every square, while playing goes to the one at the
 * given cell. Initialize clears each square, so effects have to be added after it.
 */
#include "battle/view/effects/field_skill_effect_board_view.h"

#include "base/format.h"
#include "core/board/puzzle_utility.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(FieldSkillEffectSquare)
VANTLE_COMPONENT(FieldSkillEffectBoardView)

void FieldSkillEffectSquare::SetPosition(int x, int y) {
  GetNode()->SetLocalPosition(PuzzleUtility::PointToVector3(PuzzleBoardPoint(x, y)));
}

void FieldSkillEffectBoardView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(fieldSkillEffects);
}

void FieldSkillEffectBoardView::Initialize() {
  for (int y = 1; y <= Rows; ++y) {
    for (int x = 1; x <= Columns; ++x) {
      const auto square = GetEffect(x, y);
      square->Initialize();
      square->SetPosition(x, y);
      square->GetNode()->Name = Format("FieldSkillEffect({0},{1})", x, y);
    }
  }
}

void FieldSkillEffectBoardView::AddEffect(const std::string& name, const TemplatePtr& effectTemplate) {
  for (const auto& square : fieldSkillEffects) square->AddEffect(name, effectTemplate);
}

void FieldSkillEffectBoardView::RemoveEffect(const std::string& name) {
  for (const auto& square : fieldSkillEffects) square->RemoveEffect(name);
}

Ref<FieldSkillEffectSquare> FieldSkillEffectBoardView::GetEffect(int x, int y) const {
  if (x < 1 || x > Columns || y < 1 || y > Rows) return nullptr;
  // Coordinates count from 1: cell (3, 2) is entry (2 - 1) * 7 + (3 - 1) = 9.
  return fieldSkillEffects[(y - 1) * Columns + (x - 1)];
}

bool FieldSkillEffectBoardView::PlayEffect(int x, int y, const std::string& name, float delay) {
  const auto square = GetEffect(x, y);
  if (square) square->Play(name, delay);
  // True tells that the cell exists, not that its square holds the name.
  return static_cast<bool>(square);
}

}  // namespace Vantle
