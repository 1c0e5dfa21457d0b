// The battle menu: what has been won so far, the area's goals, the options, and retiring.
#pragma once

#include "battle/view/hud/windows/in_game_window_base.h"

namespace Vantle {

class AcquiredItemsView;
class CBallTimerBoard;
class InGameHeader;

class InGameMenuWindow : public InGameWindowBase {
 public:
  void Bind(Binder& bind) override;
  // Holds the C-Ball timer and the battle's inputs until it has closed.
  void Open();
  // The callback is not used.
  void Close(Handler<> callback = {}) override;

  void OnRetireButtonClick();
  void OnOptionButtonClick();
  void OnCloseButtonClick();
  void OnYesButtonClick();
  void OnNoButtonClick();
  // Gives the battle up and leaves it for home, as the yes of the retire question does.
  void Retire();

 private:
  void AskToRetire(bool value);
  void Display();
  void ReleaseBattle();

  Ref<InGameHeader> eInGameHeader;
  Ref<CBallTimerBoard> eCBallTimerBoard;
  Ref<Label> eAreaName;
  Ref<AcquiredItemsView> acquiredItems;
  Ref<Label> eEvaluationLabel;
  std::vector<Ref<Label>> eEvaluationTexts;
  Ref<Node> eMenuButtonGroup;
  Ref<Node> eRetireButtonGroup;
};

}  // namespace Vantle
