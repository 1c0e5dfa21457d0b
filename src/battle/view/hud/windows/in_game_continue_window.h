// Follows a defeat: go on for diamonds, buy some first, or give up.
#pragma once

#include "battle/view/hud/windows/in_game_window_base.h"

namespace Vantle {

class AcquiredItemsView;
class ContinueBonusEffect;
class FieldPlayerCharacter;
class GameOverEffect;
class HitpointGauges;
class InGameFooter;

class InGameContinueWindow : public InGameWindowBase {
 public:
  enum class Status : int {
    Initialize = 1,
    FirstConfirm = 2,
    LastConfirm = 3,
    ShopConfirm = 4,
    Continue = 5,
    GameOver = 6,
    WaitTapScreen = 7,
    End = 8,
  };

  void Bind(Binder& bind) override;
  // Asks whether to continue; a continue that a resumed battle left pending is sent again without asking.
  void Open();
  // Asks the first question again.
  void BackFromShop();
  void SetText();
  void Display();

  void OnYesButtonClick();
  void OnNoButtonClick();
  void OnScreenTap();

 private:
  void Ask(Status question);
  void StartRetry();
  void onGetContinueError(int resultCode);
  void onGetContinueComplete();
  Routine PlayRevival();
  void RestoreDisplay();
  void PlayContinueBonus();
  void CompleteContinue();
  void startGameOver();
  void onGetClearFailedComplete();
  void onGameOverEffectComplete();

  Ref<Image> eBackGround;
  Ref<Image> eModalScreen;  // The white veil behind which the player gets up.
  Ref<Node> eNext;
  Ref<Node> eCharacterImage;
  Ref<Label> eCharacterMessage;
  Ref<Node> eRewardGroup;
  Ref<Label> eContinueMessage;
  Ref<AcquiredItemsView> acquiredItems;
  Ref<Node> eDialogGroup;
  Ref<Label> eDialogLabel;
  Ref<Label> eDialogMessage;
  Ref<ContinueBonusEffect> eContinueBonusEffect;
  Ref<GameOverEffect> eGameOverEffect;
  Ref<FieldPlayerCharacter> fieldPlayerCharacter;
  Ref<InGameFooter> eInGameFooter;
  Ref<HitpointGauges> eHitpointGauges;
  Status mStatus = Status::Initialize;
  int mNeedChargePoint = 0;
  RoutineHandle revival;
};

}  // namespace Vantle
