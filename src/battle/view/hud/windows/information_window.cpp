/*
 * Fades one explanatory overlay in and out while lighting parts of the darkened board behind it. A
 * single tween drives the canvas alpha, and each fade kills the one before it, so that two never
 * pull at the alpha together.
 */
#include "battle/view/hud/windows/information_window.h"

#include "battle/view/field/field_block_board.h"
#include "battle/view/field/range_frames.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"

namespace Vantle {

void InformationWindow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(characterInfomationRangeFrames, fieldBlockBoard);
  BIND_FIELDS(content, canvasGroup);
  BIND_ACTIONS(OnClickScrrenButton);
}

void InformationWindow::HideNow() {
  tweener.Kill();
  canvasGroup->Alpha = 0;
  content->SetActive(false);
}

void InformationWindow::FadeIn() {
  // Starting from HideNow makes the fade begin at alpha 0, even when a fade-out was only half
  // done.
  HideNow();
  content->SetActive(true);
  canvasGroup->BlocksRaycasts = true;
  tweener = Animate(canvasGroup).Fade(1, FadeTime);
}

void InformationWindow::FadeOut(Handler<> done) {
  RestoreBoard();
  tweener.Kill();
  // So that the next skill of a chain can be flicked at once.
  canvasGroup->BlocksRaycasts = false;
  tweener = Animate(canvasGroup).Fade(0, FadeTime).OnComplete([this, done = std::move(done)] {
    // The content goes off before the callback runs, so a callback that opens the window again is
    // not undone.
    content->SetActive(false);
    done();
  });
}

void InformationWindow::Lighten(const AttackRange& range, PuzzleBoardPoint origin) {
  // A whole-board range returns here, before its areas are looked at.
  if (range.Type == AttackRangeType::Whole) return fieldBlockBoard->SetShadows(false);
  for (const PuzzleBoardRect& area : PuzzleBoardRect::CreateRects(origin, range.Areas)) Lighten(area);
}

void InformationWindow::Lighten(PuzzleBoardRect cells) {
  for (const PuzzleBoardPoint cell : cells.GetPoints()) fieldBlockBoard->SetShadow(false, cell.X, cell.Y);
}

void InformationWindow::RestoreBoard() {
  characterInfomationRangeFrames->Hide();
  fieldBlockBoard->SetShadows(false);
  fieldBlockBoard->SetCharacterShadows();
}

}  // namespace Vantle
