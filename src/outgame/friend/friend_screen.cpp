/*
 * Runs the friend page's four tabs and the commands on another player. Selecting a list tab sends
 * a request, keeps the reply in a payload field, loads the icons of its rows and draws it through
 * a payload renderer; the list slides in only at the end of that chain. A row's button opens a
 * popup, whose answer leads to the command, and the command's reply redraws the list without a
 * slide. These paths share the current tab index: replies arrive later, and what is shown then
 * depends on the tab selected by that time.
 */
#include "outgame/friend/friend_screen.h"

#include "assets/screens/friend_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/constants/game_constant.h"
#include "core/texts/friends.h"
#include "core/texts/page_titles.h"
#include "core/texts/units.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "engine/window/desktop.h"
#include "outgame/friend/friend_popups.h"
#include "services/friend/friend_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {
namespace {

// A service whose payload goes to `onPayload`, if the screen still exists by then.
template <class Service, class OnPayload>
std::shared_ptr<Service> FriendServiceFor(FriendScreen* screen, OnPayload onPayload) {
  auto service = std::make_shared<Service>();
  service->OnCompleteHandler = {screen, onPayload};
  return service;
}

// The player's leader, name, friend-search id, level, last play and message.
void OpenPlayerPopup(FriendPopupBase& popup, const OtherPlayerInformation& player, Handler<void()> yes,
                     Handler<void()> no = {}) {
  popup.Open(player.CharacterId, player.CharacterLevel, player.ActiveSkillLevel, player.LimitBreak, player.Name,
             Format(GameString::IDFormat, player.SearchUserId), Format(GameString::LevelFormat, player.Level),
             player.LastPlayTime, player.Message, std::move(yes), std::move(no));
}

// The member pointer lets one helper serve loaders whose payload fields differ in name. The
// completion handler takes no argument, so the caller must already have kept the payload in a
// field of its own, where the display method reads it.
template <class Loader, class Payload>
void LoadIcons(std::shared_ptr<Payload> Loader::*field, const std::shared_ptr<Payload>& payload,
               const Handler<>& then) {
  const auto loader = std::make_shared<Loader>();
  (*loader).*field = payload;
  // Set before Load, so that a load that finishes at once still reports.
  loader->OnCompleteHander = then;
  loader->Load();
}

}  // namespace

VANTLE_COMPONENT(FriendCountFrame)
VANTLE_COMPONENT(FriendIdSearchWindow)
VANTLE_COMPONENT(FriendScene)
VANTLE_COMPONENT(FriendScreen)

void FriendCountFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(count);
}

// Moves the shown value by the difference, so that AddCount stays the one place that writes the
// text: from 12, a new value of 15 adds 3. The maximum is stored first because that text includes
// it. A value above the maximum is still shown, and logged.
void FriendCountFrame::SetCount(int newValue, int max) {
  maxCount = max;
  AddCount(newValue - value);
  if (value > maxCount) Log::Warning("フレンド数、maxフレンド数の値がおかしい。\n{0}", count->Text);
}

// The amount is negative when SetCount lowers the number, as -1 from 12 to 11 after a removal.
void FriendCountFrame::AddCount(int amount) {
  value += amount;
  count->Text = Format(GameString::FriendCountFormat, value, maxCount);
}

void FriendIdSearchWindow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(idSearchResult, inputField, searchUserId);
  BIND_ACTIONS(CopyToClipboad);
}

// Each showing starts with an empty entry and no result, so a call while the user is on the tab
// discards what was typed and found.
void FriendIdSearchWindow::Show() {
  idSearchResult->SetActive(false);
  inputField->SetText("");
  SetActive(true);
}

// An entry such as abc becomes -1, which the screen passes on to the search, while a typed 0
// counts as an empty entry.
int FriendIdSearchWindow::GetInputId() const {
  return inputField->Text().empty() ? 0 : ParseInt(inputField->Text()).value_or(-1);
}

std::string FriendIdSearchWindow::GetUserSearchId() const { return searchUserId->Text; }

void FriendIdSearchWindow::CopyToClipboad() {
  SoundPlayManager::PlaySEClickEnter2Button();
  Desktop::SetClipboard(GetUserSearchId());
}

void FriendScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabGroup, friendListView, friendRequestListView, searchResultListView, updateButton, idSearchWindow,
              idSearchResult, searchUserId, friendCount, friendPopup, friendButton, friendApprovePopup);
  BIND_ACTIONS(OnClickSearchButton, OnClickUpdateButton);
}

void FriendScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderFriend;
  tabGroup->Initialize();
  tabGroup->OnSelect = {this, &FriendScreen::OnTabSelect};
  // The three lists differ only in what their row button does. From each of them, the end of the
  // slide-out leads to SceneReturn.
  const auto attach = [this](FriendListViewBase& list, auto onButton) {
    list.Initialize();
    list.OnButtonClickHandler = {this, onButton};
    list.OnCompleteReturnFedeHandler = {this, &FriendScreen::SceneReturn};
  };
  attach(*friendListView, &FriendScreen::OnClickRemoveButton);
  attach(*friendRequestListView, &FriendScreen::OnClickApproveButton);
  attach(*searchResultListView, &FriendScreen::OnClickRequestButton);
  // This row belongs to none of the lists, so its button is connected directly and not through a
  // list's OnButtonClickHandler.
  idSearchResult->OnRequestButtonClickHandler = {this, &FriendScreen::OnClickRequestButton};
}

// Begins each visit on the friends tab. The lists are made transparent and the popups hidden
// before the base class shows the page, or rows from the previous visit could be seen until the
// new reply arrives.
void FriendScreen::Show() {
  currentTabIndex = FriendsTab;
  ShowCurrentTab();
  friendListView->SetCanvasGroupAlpha(0);
  friendRequestListView->SetCanvasGroupAlpha(0);
  searchResultListView->SetCanvasGroupAlpha(0);
  friendPopup->AlphaZeroHide();
  friendApprovePopup->AlphaZeroHide();
  ScreenBase::Show();
  // Reset before Reload, so that the first list displayed in this visit brings up the title and
  // the footer again.
  isInitialized = false;
  Reload();
  Prepare();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
}

// Fetches the current tab's data again without changing the tab. The id search tab has nothing to
// fetch, so there it clears the entry.
void FriendScreen::Reload() {
  tabGroup->Select(currentTabIndex);
  OnTabSelect(currentTabIndex);
}

void FriendScreen::ShowFooter() { HomeFooter::Instance()->Open<FriendScene>(); }

// A second request for the list, whose reply is only kept.
void FriendScreen::Prepare() {
  FriendServiceFor<GetFriendListService>(this, [this](const std::shared_ptr<FriendListPayload>& payload) {
    friendListPayload = payload;
  })->Get();
}

// The index is stored first, since the id search tab is shown from it at once and later replies
// check it. For a list tab, the earlier tab's part stays on the page until the new list is ready
// and DisplayList calls ShowCurrentTab.
void FriendScreen::OnTabSelect(int index) {
  currentTabIndex = index;
  SetResultToPotalFunction(index);
  switch (index) {
    case FriendsTab: return OnFriendListTabSelect();
    case RequestsTab: return OnFriendRequestListTabSelect();
    case RecommendedTab: return OnRecommendSearchTabSelect();
    default: return OnIdSearchTabSelect();
  }
}

// The return button slides the current list out first. Earlier tabs' actions are dropped, or they would be left over
// for later visits.
void FriendScreen::SetResultToPotalFunction(int index) {
  ClearReturnFunction();
  // The order must follow FriendTab, as the index picks the list: 1 gives the request list. The id
  // search tab is 3, which would run past the end, and it has no list to slide out, so it adds no
  // action.
  const Ref<FriendListViewBase> lists[] = {friendListView, friendRequestListView, searchResultListView};
  if (index != IdSearchTab) AddReturnFunction({lists[index], &ListViewBase::ReturnFedeOut});
}

// Runs once the current list has slid out. The sub scene is left from the footer's callback and
// not straight after the call to Close.
void FriendScreen::SceneReturn() {
  HomeFooter::Instance()->Close<HomeScene>([] { SubSceneManager::Instance()->Return(); });
}

void FriendScreen::OnFriendListTabSelect() {
  FriendServiceFor<GetFriendListService>(this, &FriendScreen::OnGetFliendListComplete)->Get();
}

void FriendScreen::OnGetFliendListComplete(const std::shared_ptr<FriendListPayload>& payload) {
  friendListPayload = payload;
  LoadAssetBundleFliendList();
}

void FriendScreen::LoadAssetBundleFliendList() {
  LoadIcons(&FriendListLoadResourceService::friendListPayload, friendListPayload,
            {this, &FriendScreen::DisplayFriendList});
}

// Runs after the icons are loaded. Rendering comes first because it creates the rows that
// DisplayList then slides in.
void FriendScreen::DisplayFriendList() {
  friendListPayloadRenderer.Render(*friendListPayload);
  DisplayList(*friendListView);
}

void FriendScreen::OnFriendRequestListTabSelect() {
  FriendServiceFor<GetFriendRequestListService>(this, &FriendScreen::OnGetFliendRequestListComplete)->Get();
}

void FriendScreen::OnGetFliendRequestListComplete(const std::shared_ptr<FriendRequestListPayload>& payload) {
  friendRequestListPayload = payload;
  LoadAssetBundleFriendRequestList();
}

void FriendScreen::LoadAssetBundleFriendRequestList() {
  LoadIcons(&FriendRequestListLoadResourceService::friendRequestListPayload, friendRequestListPayload,
            {this, &FriendScreen::DisplayFriendRequestList});
}

void FriendScreen::DisplayFriendRequestList() {
  friendRequestListPayloadRenderer.Render(*friendRequestListPayload);
  DisplayList(*friendRequestListView);
}

// The earlier rows turn transparent at once, as this list may already be on screen when the tab is
// reloaded. A random search looks for no particular id, hence the 0.
void FriendScreen::OnRecommendSearchTabSelect() {
  searchResultListView->SetCanvasGroupAlpha(0);
  FriendServiceFor<SearchFriendService>(this, &FriendScreen::OnRecommendSearchResult)
      ->Search(GameConstant::FRIEND_SEARCH_TYPE_ID_RANDOM, 0);
}

void FriendScreen::OnRecommendSearchResult(const std::shared_ptr<FriendSearchResultPayload>& payload) {
  friendSearchResultPayload = payload;
  LoadAssetBundleFriendSearchResultList();
}

void FriendScreen::LoadAssetBundleFriendSearchResultList() {
  LoadIcons(&FriendSearchResultListLoadResourceService::friendSearchResultPayload, friendSearchResultPayload,
            {this, &FriendScreen::DisplayFriendSearchResultList});
}

void FriendScreen::DisplayFriendSearchResultList() {
  friendSearchResultPayloadRenderer.Render(*friendSearchResultPayload);
  DisplayList(*searchResultListView);
}

// Serves the update button and the id search. Unlike the recommended tab's first search, its reply
// ends in OnSearchResult, which must not call ShowCurrentTab: on the id search tab that would
// clear the entry and hide the result.
void FriendScreen::Search(int searchType, int id) {
  FriendServiceFor<SearchFriendService>(this, &FriendScreen::SearchResultLoadResource)->Search(searchType, id);
}

void FriendScreen::SearchResultLoadResource(const std::shared_ptr<FriendSearchResultPayload>& payload) {
  friendSearchResultPayload = payload;
  LoadIcons(&FriendSearchResultListLoadResourceService::friendSearchResultPayload, friendSearchResultPayload,
            {this, &FriendScreen::OnSearchResult});
}

// Rendering new rows starts a fade that blocks scrolling, so EndFade has to follow even though
// nothing slides in here.
void FriendScreen::OnSearchResult() {
  friendSearchResultPayloadRenderer.Render(*friendSearchResultPayload);
  searchResultListView->EndFade();
}

void FriendScreen::ShowCurrentTab() {
  friendListView->SetActive(currentTabIndex == FriendsTab);
  friendRequestListView->SetActive(currentTabIndex == RequestsTab);
  searchResultListView->SetActive(currentTabIndex == RecommendedTab);
  updateButton->SetActive(currentTabIndex == RecommendedTab);
  currentTabIndex == IdSearchTab ? idSearchWindow->Show() : idSearchWindow->Hide();
}

// The list is transparent before ShowCurrentTab activates it, so its rows do not flash up before
// FadeIn starts. If the user has moved to another tab in the meantime, ShowCurrentTab keeps this
// list inactive.
void FriendScreen::DisplayList(FriendListViewBase& list) {
  list.SetCanvasGroupAlpha(0);
  ShowCurrentTab();
  list.FadeIn();
  Display();
}

// The title and the footer, the first time a list is shown.
void FriendScreen::Display() {
  if (std::exchange(isInitialized, true)) return;
  ShowSubHeaer();
  ShowFooter();
}

void FriendListPayloadRenderer::Render(const FriendListPayload& payload) const {
  friendListView->CreateChildren(payload.Friends);
  // The payload of a removal has neither the own id nor the maximum.
  if (!payload.SearchUserId.empty()) searchUserId->Text = payload.SearchUserId;
  const int count = static_cast<int>(payload.Friends.size());
  // Without a maximum the frame keeps the last one: a removal that leaves 11 friends turns 12 of
  // 50 into 11 of 50.
  payload.MaxFriendCount < 1 ? friendCount->SetCount(count) : friendCount->SetCount(count, payload.MaxFriendCount);
}

void FriendRequestListPayloadRenderer::Render(const FriendRequestListPayload& payload) const {
  friendRequestListView->CreateChildren(payload.FriendRequests);
}

// One kind of payload serves two tabs. The recommended tab draws all the results as rows, and the
// id search tab shows the first one in its single row. If the user has moved to another tab, found
// players are not drawn. An empty result clears the list and opens the alert on whichever tab is
// current.
void FriendSearchResultPayloadRenderer::Render(const FriendSearchResultPayload& payload) const {
  const auto& found = payload.FriendSearchResults;
  if (found.empty() || currentTabIndex == RecommendedTab) searchResultListView->CreateChildren(found);
  if (found.empty()) return AlertPopup::Open(GameString::UserNotFoundMessage);
  if (currentTabIndex != IdSearchTab) return;
  idSearchResult->SetActive(true);
  // The single row lies in none of the lists, so it gets no mask to clip it.
  idSearchResult->SetParams(*found.front(), nullptr);
}

// The single row loses its request button whatever the result code, and the code only picks the
// alert: 0 reports the request as sent, any other value opens the alert with a close button.
void FriendRequestPayloadRenderer::Render(const FriendRequestPayload& payload) const {
  searchResultListView->CreateChildren(payload.FriendSearchResults);
  searchResultListView->EndFade();
  idSearchResult->HideRequestButton();
  if (payload.ResultCode == 0) return AlertPopup::Open(GameString::RequestFriendMessage);
  AlertPopup::OpenWithCloseButton(GameString::AlreadyFriendOrSendRequest);
}

void FriendScreen::OnClickUpdateButton() {
  SoundPlayManager::PlaySEClickEnter2Button();
  Search(GameConstant::FRIEND_SEARCH_TYPE_ID_RANDOM, 0);
}

void FriendScreen::OnClickSearchButton() {
  SoundPlayManager::PlaySEClickEnter2Button();
  // An empty entry and the player's own id end in an alert without a request to the server. With
  // an own id of 1234, typing 1234 stops here and 1235 is searched for. An own id that cannot be
  // parsed gives an empty optional, which equals no entered id, so the search goes ahead.
  const int id = idSearchWindow->GetInputId();
  if (id == 0) return AlertPopup::Open(GameString::UserIdNotInputMessage);
  // The server finds no one for the player's own id, which would read as a mistyped one.
  if (ParseInt(PlayerRepository::Player()->SearchUserId) == id) return AlertPopup::Open(GameString::OwnUserIdMessage);
  Search(GameConstant::FRIEND_SEARCH_TYPE_ID_SEARCH_USER_ID, id);
}

void FriendScreen::OnClickRemoveButton(const Row& row) {
  friendListViewItem = row;
  OpenPlayerPopup(*friendPopup, row->Player, {this, &FriendScreen::OnFriendRemovePopup});
  // Removal and request share this popup and its button, so each opening must choose the face, or
  // the one from the last opening would remain.
  friendButton->FriendButtonChange(true);
}

void FriendScreen::OnFriendRemovePopup() {
  if (!friendListViewItem) return;
  // The name comes from another player, so its markup is escaped before it joins the message;
  // otherwise tags in it would be read as formatting.
  ConfirmPopup::Open(
      Format(GameString::FriendRemoveConfirmMessageFormat, EscapeMarkup(friendListViewItem->Player.Name)),
      {this, &FriendScreen::OnFriendRemoveYesClick});
}

void FriendScreen::OnFriendRemoveYesClick() {
  if (!friendListView->selectItem) return;
  // The command takes the player's UserId, not the SearchUserId that the popup displays.
  FriendServiceFor<RemoveFriendService>(this, &FriendScreen::OnRemoveFriendtComplete)
      ->Remove(friendListView->selectItem->Player.UserId);
}

// The reply holds the remaining friends and is drawn straight away, without the icon loading and
// the slide of a tab change.
void FriendScreen::OnRemoveFriendtComplete(const std::shared_ptr<FriendListPayload>& payload) {
  friendListPayloadRenderer.Render(*payload);
  friendListView->EndFade();
}

// Unlike removal and request, this keeps no row in a field of the screen: both answers read the
// list's selectItem.
void FriendScreen::OnClickApproveButton(const Row& row) {
  OpenPlayerPopup(*friendApprovePopup, row->Player, {this, &FriendScreen::OnFriendApprovePopupYes},
                  {this, &FriendScreen::OnFriendApprovePopupNo});
}

void FriendScreen::OnFriendApprovePopupYes() {
  if (!friendRequestListView->selectItem) return;
  FriendServiceFor<ApproveFriendRequestService>(this, &FriendScreen::OnAproveFriendtRequestComplete)
      ->Approve(friendRequestListView->selectItem->Player.UserId);
}

void FriendScreen::OnFriendApprovePopupNo() {
  if (!friendRequestListView->selectItem) return;
  FriendServiceFor<RefuseFriendRequestService>(this, &FriendScreen::OnRefuseFriendRequestComplete)
      ->Refuse(friendRequestListView->selectItem->Player.UserId);
}

void FriendScreen::OnAproveFriendtRequestComplete(const std::shared_ptr<FriendRequestListPayload>& payload) {
  // This reply is drawn only into the request list, so the friend count is moved here by one, as
  // from 12 to 13, until the next friend list payload sets it.
  friendCount->AddCount(1);
  ShowAnsweredRequests(*payload, GameString::ApproveFriendRequestMessage);
}

void FriendScreen::OnRefuseFriendRequestComplete(const std::shared_ptr<FriendRequestListPayload>& payload) {
  ShowAnsweredRequests(*payload, GameString::RefuseFriendRequestMessage);
}

void FriendScreen::ShowAnsweredRequests(const FriendRequestListPayload& payload, const char* alert) {
  friendRequestListPayloadRenderer.Render(payload);
  friendRequestListView->EndFade();
  // An answered request can change the footer's counts, so they are shown again. Without a footer
  // the alert still opens.
  if (const auto footer = HomeFooter::Instance()) footer->ShowNoticeCounts();
  AlertPopup::Open(alert);
}

// Called for rows of the recommended list and for the id search's single row. The latter is in no
// list that could record it as selectItem, so the row is kept in a field of the screen.
void FriendScreen::OnClickRequestButton(const Row& row) {
  selectSearchResultItem = row;
  OpenPlayerPopup(*friendPopup, row->Player, {this, &FriendScreen::OnFriendRequestPopupYes});
  friendButton->FriendButtonChange(false);
}

void FriendScreen::OnFriendRequestPopupYes() {
  if (!selectSearchResultItem) return;
  FriendServiceFor<RequestFriendService>(this, &FriendScreen::OnFriendRequestCompete)
      ->Request(selectSearchResultItem->Player.UserId);
}

// Runs for requests from either tab, as the renderer updates the list and the single row together.
void FriendScreen::OnFriendRequestCompete(const std::shared_ptr<FriendRequestPayload>& payload) {
  friendRequestPayloadRenderer.Render(*payload);
}

}  // namespace Vantle
