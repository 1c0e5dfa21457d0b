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
void OpenLentMemberDetail(const OtherPlayerInformation& player);

class FriendListViewItemBase : public ListViewItemBase {
 public:
  using ButtonHandler = Handler<void(const Ref<FriendListViewItemBase>&)>;

  void Bind(Binder& bind) override;
  void SetParams(const OtherPlayerInformation& player, const Ref<RectClip>& mask);
  void HideRequestButton() { button->SetActive(false); }
  void Dispose() override;

  OtherPlayerInformation Player;
  ButtonHandler OnButtonClickHandler;  // Remove, answer or request, by the kind of row.

 private:
  virtual std::string LastPlayText() const { return Player.LastPlayTime; }
  void ShowLentMember();

  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreak, characterLevel, playerName, playerLevel, lastPlayTime, message;
  Ref<Node> button;
};

class FriendListViewItem : public FriendListViewItemBase {
  std::string LastPlayText() const override { return Player.LastPlayTime + "前"; }
};
class FriendRequestListViewItem : public FriendListViewItemBase {};
class FriendSearchResultListViewItem : public FriendListViewItemBase {};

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

 private:
  void CreateChild(const OtherPlayerInformation& player);
  Routine SlideRowsIn();

  Ref<CanvasGroup> canvasGroup;
  Ref<Node> emptyText;
};

class FriendListView : public FriendListViewBase {};
class FriendRequestListView : public FriendListViewBase {};
class FriendSearchResultListView : public FriendListViewBase {};

}  // namespace Vantle
