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
  void FadeIn();
  // Also gives the board its own look back.
  void FadeOut(Handler<> done = {});
  bool IsFading() const { return tweener.IsActive(); }

  void Lighten(const AttackRange& range, PuzzleBoardPoint origin);
  void Lighten(PuzzleBoardRect cells);
  void RestoreBoard();

  Ref<CharacterInfomationRangeFrames> characterInfomationRangeFrames;
  Ref<FieldBlockBoard> fieldBlockBoard;

 private:
  Ref<Node> content;
  Ref<CanvasGroup> canvasGroup;
  Tween tweener;
};

}  // namespace Vantle
