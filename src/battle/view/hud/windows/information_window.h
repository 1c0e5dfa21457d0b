// The base of the two overlays that explain a range on the darkened board.
#pragma once

#include "battle/view/hud/hud_types.h"
#include "domain/shared/attack_range.h"

namespace Vantle {

class CharacterInfomationRangeFrames;
class FieldBlockBoard;

class InformationWindow : public Component {
 public:
  static constexpr float FadeTime = 0.2f;

  void Bind(Binder& bind) override;
  virtual void Close() = 0;
  void OnClickScrrenButton() { Close(); }

 protected:
  void HideNow();
  void FadeIn(Handler<> done = {});
  // Also gives the board its own look back.
  void FadeOut(Handler<> done = {});
  bool IsFading() const { return tweener.IsActive(); }
  // Moves the panel to the end of the board that is further from the row, so that it covers little of the range.
  void KeepClearOf(int row);

  void Lighten(const AttackRange& range, PuzzleBoardPoint origin);
  void Lighten(PuzzleBoardRect cells);
  void RestoreBoard();

  Ref<CharacterInfomationRangeFrames> characterInfomationRangeFrames;
  Ref<FieldBlockBoard> fieldBlockBoard;
  Ref<CanvasGroup> canvasGroup;

 private:
  Ref<Node> content;
  Ref<Node> panel;
  float upperY = 0;
  float lowerY = 0;
  Tween tweener;
};

}  // namespace Vantle
