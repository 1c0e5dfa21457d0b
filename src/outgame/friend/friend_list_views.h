// The friend page's three lists of other players, and their rows.
#pragma once

#include "domain/friend/friend_information.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class CanvasGroup;
class CharacterIcon;
class Label;
class RarityIcon;

// Opens the member that a player lends.
void OpenLentMemberDetail(int characterId, int characterLevel, int characterActiveSkillLevel, int limitBreak);

class FriendListViewItemBase : public ListViewItemBase {
 public:
  using ButtonHandler = Handler<void(const Ref<FriendListViewItemBase>&)>;

  void Bind(Binder& bind) override;
  void SetParams(const OtherPlayerInformation& player, const Ref<RectClip>& mask);
  void Dispose() override;
  // The event of the row's one button: remove, answer or request, by the kind of row.
  virtual ButtonHandler& ButtonClickHandler() = 0;
  void OnCharacterIconClick() const;

  OtherPlayerInformation Player;

 protected:
  // The button's sound, then its event.
  void Press();
  Ref<Node> button;  // Each kind of row binds it under its own name.

 private:
  virtual std::string LastPlayText() const { return Player.LastPlayTime; }
  void ShowLentMember();

  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreak, characterLevel, playerName, playerLevel, lastPlayTime, message;
};

class FriendListViewItem : public FriendListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  ButtonHandler& ButtonClickHandler() override { return OnRemoveButtonClickHandler; }
  void OnClickFriendRemoveButton() { Press(); }

  ButtonHandler OnRemoveButtonClickHandler;

 private:
  std::string LastPlayText() const override;
};

class FriendRequestListViewItem : public FriendListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  ButtonHandler& ButtonClickHandler() override { return OnApproveButtonClickHandler; }
  void OnClickApproveButton() { Press(); }

  ButtonHandler OnApproveButtonClickHandler;
};

class FriendSearchResultListViewItem : public FriendListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  ButtonHandler& ButtonClickHandler() override { return OnRequestButtonClickHandler; }
  void OnClickRquestButton() { Press(); }
  void HideRequestButton() { button->SetActive(false); }

  ButtonHandler OnRequestButtonClickHandler;
};

class FriendListViewBase : public ListViewBase {
 public:
  void Bind(Binder& bind) override;

  // The list cannot scroll until FadeIn has run, or EndFade.
  template <class Record>
  void CreateChildren(const SharedList<Record>& players) {
    Clear();
    for (const auto& player : players) CreateChild(*player);
    emptyText->SetActive(players.empty());
    StartFade();
  }
  void FadeIn();
  void SetCanvasGroupAlpha(float alpha);

  FriendListViewItemBase::ButtonHandler OnButtonClickHandler;
  Ref<FriendListViewItemBase> selectItem;  // The row whose button was pressed last.

 protected:
  Ref<Node> emptyText;  // Bound under the list's own name for it.

 private:
  void CreateChild(const OtherPlayerInformation& player);
  Routine SlideRowsIn();

  Ref<CanvasGroup> canvasGroup;
};

class FriendListView : public FriendListViewBase {
 public:
  void Bind(Binder& bind) override;
};
class FriendRequestListView : public FriendListViewBase {
 public:
  void Bind(Binder& bind) override;
};
class FriendSearchResultListView : public FriendListViewBase {
 public:
  void Bind(Binder& bind) override;
};

}  // namespace Vantle
