// The profile of a player who was offered as support, with the way to ask them for friendship.
#pragma once

#include <memory>

#include "base/handler.h"
#include "core/scene/mono_singleton_base.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class CharacterIcon;
class Label;
class RarityIcon;
struct FriendListPayload;
struct FriendRequestPayload;
struct SupportPlayerInformation;

class UserInformationPopupBase : public AnyPopup {
 public:
  // Runs when the notice after a friend action is closed, and stays set.
  Handler<void()> OnCompleteClickEventHandler;

  void Bind(Binder& bind) override;

  virtual void Open(const std::shared_ptr<SupportPlayerInformation>& info);
  // Leaves the other groups as they are.
  void ShowButtons(int friendStatus);
  void HideButtons();

  virtual void OnClickClose();
  void OnClickFriendRequest();
  void OnClickUnFriend();
  void OnClickFriendApprovalt() { OnClickClose(); }
  void OnClickFriendRejected() { OnClickClose(); }
  virtual void OnClickCharacterIcon();
  void OnCompleteClickEvent() const { OnCompleteClickEventHandler(); }

 private:
  void OnFriendRequestComplete(const std::shared_ptr<FriendRequestPayload>& payload);
  void OnUnFriendComplete(const std::shared_ptr<FriendListPayload>& payload);

  std::shared_ptr<SupportPlayerInformation> supportPlayerInformation;
  Ref<CharacterIcon> icon;
  Ref<Label> userName, userId, userLevel, lastPlayTime, message;
  Ref<Node> ownButtons, friendButtons, guestButtons, otherButtons;
};

// Before a battle. Put the template of this name into the page.
class UserInformationPopup : public UserInformationPopupBase {
 public:
  static Ref<UserInformationPopup> GetInstance() { return MonoSingletonBase<UserInformationPopup>::GetInstance(); }

  void Bind(Binder& bind) override;
  void Open(const std::shared_ptr<SupportPlayerInformation>& info) override;
  void OnClickClose() override;
  void OnClickCharacterIcon() override;

 private:
  Ref<RarityIcon> rarityIcon;
};

// After a battle: silent, and without the rarity.
class UserResultInformationPopup : public UserInformationPopupBase {
 public:
  static Ref<UserResultInformationPopup> GetInstance() {
    return MonoSingletonBase<UserResultInformationPopup>::GetInstance();
  }
};

}  // namespace Vantle
