// The popups that show another player before a friend command.
#pragma once

#include "domain/friend/friend_information.h"
#include "ui/framework/popup_base.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

class CharacterIcon;
class Label;
class RarityIcon;

class FriendPopupBase : public AnyPopup {
 public:
  void Bind(Binder& bind) override;
  void Open(const OtherPlayerInformation& other, Handler<void()> yes, Handler<void()> no = {});

 private:
  void SetMessageText();
  void Answer(Handler<void()> chosen);

  OtherPlayerInformation player;
  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;
  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> friendname, friendUserId, friendLevel, friendLastPlayTime, friendMessage;
};

// Before a removal or a request.
class FriendPopup : public FriendPopupBase {};
// Accepts or refuses a request, or closes without doing either.
class FriendApprovePopup : public FriendPopupBase {};

// FriendPopup's action button.
class FriendButton : public ImageButton {
 public:
  void Bind(Binder& bind) override;
  void FriendButtonChange(bool removes) { SetFace(removes ? RemoveButton : RequestButton); }

 private:
  ButtonFace RemoveButton;
  ButtonFace RequestButton;
};

}  // namespace Vantle
