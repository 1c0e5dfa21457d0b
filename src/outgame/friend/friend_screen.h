// The friend page: friends, received requests, recommended players and the search by id.
#pragma once

#include "domain/friend/friend_payloads.h"
#include "outgame/friend/friend_list_views.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class FriendApprovePopup;
class FriendButton;
class FriendPopup;
class RadioButtonGroup;
class TextField;

// Shows the number of friends with its maximum. Both numbers are kept as integers because the
// label holds only their formatted text, and a change of one needs the other to write that text
// again.
class FriendCountFrame : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetCount(int newValue, int max);
  void SetCount(int newValue) { SetCount(newValue, maxCount); }
  void AddCount(int amount);

 private:
  Ref<Label> count;
  int maxCount = 0;
  int value = 0;
};

// Holds the entry for the search by id but sends no request itself: the screen reads the id from
// here, searches and fills the result.
class FriendIdSearchWindow : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show();
  // Leaves the entry as it is; clearing it is left to the next Show.
  void Hide() { SetActive(false); }
  // 0 for an empty entry; one that is no number gives an id that nobody has.
  int GetInputId() const;
  // The player's own id, for others to search by.
  std::string GetUserSearchId() const;
  void CopyToClipboad();

 private:
  Ref<Node> idSearchResult;
  Ref<TextField> inputField;
  Ref<Label> searchUserId;
};

// Adds nothing to its base. It serves as the template argument that tells HomeFooter which page to
// open.
class FriendScene : public StandardSubScene {};

// The values are the tab group's indices and, for the first three, positions in the screen's array
// of lists. A new tab or another order must be matched in both.
enum FriendTab : int { FriendsTab, RequestsTab, RecommendedTab, IdSearchTab };

// The renderers draw a payload into parts of the page that the screen binds and lends them.
class FriendListPayloadRenderer {
 public:
  // Takes references to the screen's Ref fields and not copies, because the fields are still empty
  // at construction and are filled later by Bind. The parameter types must equal the field types
  // exactly: a Ref converted on the way would be a temporary, and the stored reference would
  // outlive it.
  FriendListPayloadRenderer(const Ref<FriendListView>& list, const Ref<Label>& searchUserId,
                            const Ref<FriendCountFrame>& count)
      : friendListView(list), searchUserId(searchUserId), friendCount(count) {}
  // Must not run before the screen's Bind, as it uses the referenced fields without a null check.
  void Render(const FriendListPayload& payload) const;

 private:
  const Ref<FriendListView>& friendListView;
  const Ref<Label>& searchUserId;
  const Ref<FriendCountFrame>& friendCount;
};

class FriendRequestListPayloadRenderer {
 public:
  explicit FriendRequestListPayloadRenderer(const Ref<FriendRequestListView>& list) : friendRequestListView(list) {}
  void Render(const FriendRequestListPayload& payload) const;

 private:
  const Ref<FriendRequestListView>& friendRequestListView;
};

// The same kind of reply becomes rows on one tab and a single row on another, so this renderer
// also follows the current tab.
class FriendSearchResultPayloadRenderer {
 public:
  FriendSearchResultPayloadRenderer(const Ref<FriendSearchResultListView>& list,
                                    const Ref<FriendSearchResultListViewItem>& idSearchResult, const int& tab)
      : searchResultListView(list), idSearchResult(idSearchResult), currentTabIndex(tab) {}
  void Render(const FriendSearchResultPayload& payload) const;

 private:
  const Ref<FriendSearchResultListView>& searchResultListView;
  const Ref<FriendSearchResultListViewItem>& idSearchResult;
  // As a reference, it gives Render the tab at the time of the reply and not the one at
  // construction.
  const int& currentTabIndex;
};

// Needs no tab, unlike the search renderer, because it updates both the rows and the single row
// each time.
class FriendRequestPayloadRenderer {
 public:
  FriendRequestPayloadRenderer(const Ref<FriendSearchResultListView>& list,
                               const Ref<FriendSearchResultListViewItem>& idSearchResult)
      : searchResultListView(list), idSearchResult(idSearchResult) {}
  void Render(const FriendRequestPayload& payload) const;

 private:
  const Ref<FriendSearchResultListView>& searchResultListView;
  const Ref<FriendSearchResultListViewItem>& idSearchResult;
};

// Bind must come before Initialize, which connects handlers to the bound widgets, and Initialize
// before Show, whose requests lead to rows that rely on those handlers.
class FriendScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void Reload() override;
  void ShowFooter() override;

 private:
  using Row = Ref<FriendListViewItemBase>;

  void OnTabSelect(int index);
  void Prepare();
  void SetResultToPotalFunction(int index);
  void SceneReturn();

  // Each tab fetches its list, loads the icons of its rows, then shows it.
  void OnFriendListTabSelect();
  void OnGetFliendListComplete(const std::shared_ptr<FriendListPayload>& payload);
  void LoadAssetBundleFliendList();
  void DisplayFriendList();
  void OnFriendRequestListTabSelect();
  void OnGetFliendRequestListComplete(const std::shared_ptr<FriendRequestListPayload>& payload);
  void LoadAssetBundleFriendRequestList();
  void DisplayFriendRequestList();
  void OnRecommendSearchTabSelect();
  void OnRecommendSearchResult(const std::shared_ptr<FriendSearchResultPayload>& payload);
  void LoadAssetBundleFriendSearchResultList();
  void DisplayFriendSearchResultList();
  // Has nothing to fetch, so the tab appears at once, while the others wait for their list.
  void OnIdSearchTabSelect() { ShowCurrentTab(); }

  // A search from the update button or the id window: the results show without sliding in.
  void SearchResultLoadResource(const std::shared_ptr<FriendSearchResultPayload>& payload);
  void OnSearchResult();
  void Search(int searchType, int id);

  // Hides all but the current tab's part of the page.
  void ShowCurrentTab();
  void DisplayList(FriendListViewBase& list);
  void Display();

  void OnClickSearchButton();
  void OnClickUpdateButton();
  void OnClickRemoveButton(const Row& row);
  void OnFriendRemovePopup();
  void OnFriendRemoveYesClick();
  void OnRemoveFriendtComplete(const std::shared_ptr<FriendListPayload>& payload);
  void OnClickApproveButton(const Row& row);
  void OnFriendApprovePopupYes();
  void OnFriendApprovePopupNo();
  void OnAproveFriendtRequestComplete(const std::shared_ptr<FriendRequestListPayload>& payload);
  void OnRefuseFriendRequestComplete(const std::shared_ptr<FriendRequestListPayload>& payload);
  // The common end of approval and refusal, which differ only in the alert and in the friend
  // count.
  void ShowAnsweredRequests(const FriendRequestListPayload& payload, const char* alert);
  void OnClickRequestButton(const Row& row);
  void OnFriendRequestPopupYes();
  void OnFriendRequestCompete(const std::shared_ptr<FriendRequestPayload>& payload);

  Ref<RadioButtonGroup> tabGroup;
  Ref<FriendListView> friendListView;
  Ref<FriendRequestListView> friendRequestListView;
  Ref<FriendSearchResultListView> searchResultListView;
  Ref<Node> updateButton;
  Ref<FriendIdSearchWindow> idSearchWindow;
  // Has the same type as a row of the recommended list, so a player found by id is shown and asked
  // in the same way.
  Ref<FriendSearchResultListViewItem> idSearchResult;
  Ref<Label> searchUserId;
  Ref<FriendCountFrame> friendCount;
  Ref<FriendPopup> friendPopup;
  Ref<FriendButton> friendButton;
  Ref<FriendApprovePopup> friendApprovePopup;
  Row selectSearchResultItem;  // The row whose request button was pressed.
  Row friendListViewItem;      // The row whose remove button was pressed.
  // These three payloads bridge the icon loading, whose completion passes none. Replies to
  // commands on a player are drawn directly and do not replace them.
  std::shared_ptr<FriendListPayload> friendListPayload;
  std::shared_ptr<FriendRequestListPayload> friendRequestListPayload;
  std::shared_ptr<FriendSearchResultPayload> friendSearchResultPayload;
  // Stays an int and not a FriendTab: the search renderer binds a const int reference to it, and
  // an enum would be converted to a temporary that never changes with the field.
  int currentTabIndex = FriendsTab;
  bool isInitialized = false;  // The title and the footer have been shown since Show.
  // The renderers read the fields above afresh at each Render, so they need no update when Bind
  // fills them or the tab changes.
  const FriendListPayloadRenderer friendListPayloadRenderer{friendListView, searchUserId, friendCount};
  const FriendRequestListPayloadRenderer friendRequestListPayloadRenderer{friendRequestListView};
  const FriendSearchResultPayloadRenderer friendSearchResultPayloadRenderer{searchResultListView, idSearchResult,
                                                                            currentTabIndex};
  const FriendRequestPayloadRenderer friendRequestPayloadRenderer{searchResultListView, idSearchResult};
};

}  // namespace Vantle
