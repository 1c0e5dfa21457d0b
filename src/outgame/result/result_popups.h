// What the result asks at its end: about the support player, about playing again, about a function just unlocked.
#pragma once

#include "battle/flow/outcome/in_game_result_payload.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class Label;
class MissionAreaListViewItem;
class SupportPlayerListViewItem;

// Fills the support player's popup at the start of the result, still hidden.
class ResultSupportPlayerRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const InGameResultPayload& payload);
  void SetFriendP(int point);

 private:
  Ref<SupportPlayerListViewItem> supportPlayerListViewItem;
  Ref<Vantle::Label> FriendPoint, PlayerFriendPoint;
  Ref<Node> YesButton, NoButton, CloseButton, Label;
};

class ResultSupportPlayerPopup : public AnyPopup {
 public:
  void Bind(Binder& bind) override;
  // Asks about proposing to that player.
  void Open(std::shared_ptr<SupportPlayerInformation> player) {
    supportPlayer = std::move(player);
    Show();
  }
  bool IsOpen() const { return content->IsActive(); }

  Handler<void()> OnCloseHandler;

 private:
  void OnYesButtonClick();
  void OnNoButtonClick();
  void OnFriendProposeComplete();
  void Close();

  std::shared_ptr<SupportPlayerInformation> supportPlayer;
};

// Fills the area row that the play-again question shows.
class ResultPlayAgainRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const InGameResultPayload& payload);

 private:
  Ref<MissionAreaListViewItem> missionAreaListViewItem;
};

// Either answer closes it, and runs its handler once after `answerDelay`.
class ResultQuestionPopup : public AnyPopup {
 public:
  void Bind(Binder& bind) override;
  virtual void Open(Handler<void()> yes, Handler<void()> no);

 private:
  void OnYesButtonClick();
  void OnNoButtonClick();
  void YesButtonClickHandler();
  void NoButtonClickHandler();

  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;
  float answerDelay = 0;
};

class PlayAgainConfirmPopup : public ResultQuestionPopup {
 public:
  void Open(Handler<void()> yes, Handler<void()> no) override;

 private:
  static void Prepare();
};

class ResultUnLockNoticePopup : public ResultQuestionPopup {
 public:
  void Bind(Binder& bind) override;
  void Prepare(const std::string& title, const std::string& body);

 private:
  Ref<Label> dialogTitle, dialogBody;
};

}  // namespace Vantle
