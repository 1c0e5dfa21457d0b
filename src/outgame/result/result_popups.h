// What the result asks at its end: about the support player, about playing again, about a function just unlocked.
#pragma once

#include "battle/flow/outcome/in_game_result_payload.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class Label;
class SupportPlayerListViewItem;

class ResultSupportPlayerPopup : public AnyPopup {
 public:
  void Bind(Binder& bind) override;
  // Fills the popup at the start of the result, still hidden.
  void Render(const InGameResultPayload& payload);
  // Closes at once when the battle had no support player.
  void Open();
  bool IsOpen() const { return content->IsActive(); }

  Handler<void()> OnCloseHandler;

 private:
  void OnYesButtonClick();
  void OnNoButtonClick();
  void Close();

  Ref<SupportPlayerListViewItem> supportPlayerListViewItem;
  Ref<Vantle::Label> FriendPoint, PlayerFriendPoint;
  Ref<Node> YesButton, NoButton, CloseButton, Label;
  bool hasSupportPlayer = false;
};

// Either answer closes it, and runs its handler once after `answerDelay`.
class ResultQuestionPopup : public AnyPopup {
 public:
  void Bind(Binder& bind) override;
  void Open(Handler<void()> yes, Handler<void()> no);

 private:
  void Answer(Handler<void()> chosen);

  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;
  float answerDelay = 0;
};

class PlayAgainConfirmPopup : public ResultQuestionPopup {};

class ResultUnLockNoticePopup : public ResultQuestionPopup {
 public:
  void Bind(Binder& bind) override;
  void Prepare(const std::string& title, const std::string& body);

 private:
  Ref<Label> dialogTitle, dialogBody;
};

}  // namespace Vantle
