#include "outgame/friend/friend_screen.h"

#include "assets/screens/friend_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/constants/game_constant.h"
#include "core/constants/game_string.h"
#include "engine/layout/binder.h"
#include "engine/platform/desktop.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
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

template <class Loader, class Payload>
void LoadIcons(std::shared_ptr<Payload> Loader::*field, const std::shared_ptr<Payload>& payload,
               const Handler<>& then) {
  const auto loader = std::make_shared<Loader>();
  (*loader).*field = payload;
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

void FriendCountFrame::SetCount(int newValue, int max) {
  maxCount = max;
  AddCount(newValue - value);
  if (value > maxCount) Log::Warning("フレンド数、maxフレンド数の値がおかしい。\n{0}", count->Text);
}

void FriendCountFrame::AddCount(int amount) {
  value += amount;
  count->Text = Format(GameString::FriendCountFormat, value, maxCount);
}

void FriendIdSearchWindow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(idSearchResult, inputField, searchUserId);
  BIND_ACTIONS(CopyToClipboad);
}

void FriendIdSearchWindow::Show() {
  idSearchResult->SetActive(false);
  inputField->SetText("");
  SetActive(true);
}

int FriendIdSearchWindow::GetInputId() const {
  return inputField->Text().empty() ? 0 : ParseInt(inputField->Text()).value_or(-1);
}

void FriendIdSearchWindow::CopyToClipboad() {
  SoundPlayManager::PlaySEClickEnter2Button();
  Desktop::SetClipboard(searchUserId->Text);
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
  const auto attach = [this](FriendListViewBase& list, auto onButton) {
    list.Initialize();
    list.OnButtonClickHandler = {this, onButton};
    list.OnCompleteReturnFedeHandler = {this, &FriendScreen::SceneReturn};
  };
  attach(*friendListView, &FriendScreen::OnClickRemoveButton);
  attach(*friendRequestListView, &FriendScreen::OnClickApproveButton);
  attach(*searchResultListView, &FriendScreen::OnClickRequestButton);
  idSearchResult->OnButtonClickHandler = {this, &FriendScreen::OnClickRequestButton};
}

void FriendScreen::Show() {
  currentTabIndex = FriendsTab;
  ShowCurrentTab();
  friendListView->SetCanvasGroupAlpha(0);
  friendPopup->AlphaZeroHide();
  friendApprovePopup->AlphaZeroHide();
  ScreenBase::Show();
  isInitialized = false;
  Reload();
  Prepare();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
}

void FriendScreen::Reload() {
  tabGroup->Select(currentTabIndex);
  OnTabSelect(currentTabIndex);
}

void FriendScreen::ShowFooter() { HomeFooter::Instance()->Open<FriendScene>(); }

// A second request for the list, which only refills the store.
void FriendScreen::Prepare() { std::make_shared<GetFriendListService>()->Get(); }

void FriendScreen::OnTabSelect(int index) {
  currentTabIndex = index;
  SetResultToPotalFunction(index);
  switch (index) {
    case FriendsTab: return OnFriendListTabSelect();
    case RequestsTab: return OnFriendRequestListTabSelect();
    case RecommendedTab:
      searchResultListView->SetCanvasGroupAlpha(0);
      return Search(GameConstant::FRIEND_SEARCH_TYPE_ID_RANDOM, 0, true);
    default: return ShowCurrentTab();
  }
}

// The return button slides the current list out first. Earlier tabs' actions are dropped, or they would be left over
// for later visits.
void FriendScreen::SetResultToPotalFunction(int index) {
  ClearReturnFunction();
  const Ref<FriendListViewBase> lists[] = {friendListView, friendRequestListView, searchResultListView};
  if (index != IdSearchTab) AddReturnFunction({lists[index], &ListViewBase::ReturnFedeOut});
}

void FriendScreen::SceneReturn() {
  HomeFooter::Instance()->Close<HomeScene>([] { SubSceneManager::Instance()->Return(); });
}

void FriendScreen::OnFriendListTabSelect() {
  FriendServiceFor<GetFriendListService>(this, [this](const std::shared_ptr<FriendListPayload>& payload) {
    LoadIcons(&FriendListLoadResourceService::friendListPayload, payload, {this, [this, payload] {
                                                                             friendListPayloadRenderer.Render(*payload);
                                                                             DisplayList(*friendListView);
                                                                           }});
  })->Get();
}

void FriendScreen::OnFriendRequestListTabSelect() {
  FriendServiceFor<GetFriendRequestListService>(this, [this](const std::shared_ptr<FriendRequestListPayload>& payload) {
    LoadIcons(&FriendRequestListLoadResourceService::friendRequestListPayload, payload,
              {this, [this, payload] {
                 friendRequestListPayloadRenderer.Render(*payload);
                 DisplayList(*friendRequestListView);
               }});
  })->Get();
}

void FriendScreen::Search(int searchType, int id, bool slidesIn) {
  FriendServiceFor<SearchFriendService>(this, [this,
                                               slidesIn](const std::shared_ptr<FriendSearchResultPayload>& payload) {
    LoadIcons(&FriendSearchResultListLoadResourceService::friendSearchResultPayload, payload,
              {this, [this, payload, slidesIn] {
                 friendSearchResultPayloadRenderer.Render(*payload);
                 slidesIn ? DisplayList(*searchResultListView) : searchResultListView->EndFade();
               }});
  })->Search(searchType, id);
}

void FriendScreen::ShowCurrentTab() {
  friendListView->SetActive(currentTabIndex == FriendsTab);
  friendRequestListView->SetActive(currentTabIndex == RequestsTab);
  searchResultListView->SetActive(currentTabIndex == RecommendedTab);
  updateButton->SetActive(currentTabIndex == RecommendedTab);
  currentTabIndex == IdSearchTab ? idSearchWindow->Show() : idSearchWindow->Hide();
}

void FriendScreen::DisplayList(FriendListViewBase& list) {
  list.SetCanvasGroupAlpha(0);
  ShowCurrentTab();
  list.FadeIn();
  if (std::exchange(isInitialized, true)) return;
  ShowSubHeaer();
  ShowFooter();
}

void FriendListPayloadRenderer::Render(const FriendListPayload& payload) const {
  friendListView->CreateChildren(payload.Friends);
  // The payload of a removal has neither the own id nor the maximum.
  if (!payload.SearchUserId.empty()) searchUserId->Text = payload.SearchUserId;
  const int count = static_cast<int>(payload.Friends.size());
  payload.MaxFriendCount < 1 ? friendCount->SetCount(count) : friendCount->SetCount(count, payload.MaxFriendCount);
}

void FriendRequestListPayloadRenderer::Render(const FriendRequestListPayload& payload) const {
  friendRequestListView->CreateChildren(payload.FriendRequests);
}

void FriendSearchResultPayloadRenderer::Render(const FriendSearchResultPayload& payload) const {
  const auto& found = payload.FriendSearchResults;
  if (found.empty() || currentTabIndex == RecommendedTab) searchResultListView->CreateChildren(found);
  if (found.empty()) return AlertPopup::Open(GameString::UserNotFoundMessage);
  if (currentTabIndex != IdSearchTab) return;
  idSearchResult->SetActive(true);
  idSearchResult->SetParams(*found.front(), nullptr);
}

void FriendRequestPayloadRenderer::Render(const FriendRequestPayload& payload) const {
  searchResultListView->CreateChildren(payload.FriendSearchResults);
  searchResultListView->EndFade();
  idSearchResult->HideRequestButton();
  if (payload.ResultCode == 0) return AlertPopup::Open(GameString::RequestFriendMessage);
  AlertPopup::OpenWithCloseButton(GameString::AlreadyFriendOrSendRequest);
}

void FriendScreen::OnClickUpdateButton() {
  SoundPlayManager::PlaySEClickEnter2Button();
  Search(GameConstant::FRIEND_SEARCH_TYPE_ID_RANDOM, 0, false);
}

void FriendScreen::OnClickSearchButton() {
  SoundPlayManager::PlaySEClickEnter2Button();
  const int id = idSearchWindow->GetInputId();
  id == 0 ? AlertPopup::Open(GameString::UserIdNotInputMessage)
          : Search(GameConstant::FRIEND_SEARCH_TYPE_ID_SEARCH_USER_ID, id, false);
}

void FriendScreen::OnClickRemoveButton(const Row& row) {
  const std::string question = Format(GameString::FriendRemoveConfirmMessageFormat, EscapeMarkup(row->Player.Name));
  const Handler<> remove{this, [this, userId = row->Player.UserId] { RemoveFriend(userId); }};
  friendPopup->Open(row->Player, [question, remove] { ConfirmPopup::Open(question, remove); });
  friendButton->FriendButtonChange(true);
}

void FriendScreen::RemoveFriend(int userId) {
  FriendServiceFor<RemoveFriendService>(this, [this](const std::shared_ptr<FriendListPayload>& payload) {
    friendListPayloadRenderer.Render(*payload);
    friendListView->EndFade();
  })->Remove(userId);
}

void FriendScreen::OnClickApproveButton(const Row& row) {
  const int userId = row->Player.UserId;
  friendApprovePopup->Open(row->Player, {this, [this, userId] { AnswerRequest(userId, true); }},
                           {this, [this, userId] { AnswerRequest(userId, false); }});
}

void FriendScreen::AnswerRequest(int userId, bool approves) {
  const auto onAnswered = [this, approves](const std::shared_ptr<FriendRequestListPayload>& payload) {
    if (approves) friendCount->AddCount(1);
    friendRequestListPayloadRenderer.Render(*payload);
    friendRequestListView->EndFade();
    if (const auto footer = HomeFooter::Instance()) footer->ShowNoticeCounts();
    AlertPopup::Open(approves ? GameString::ApproveFriendRequestMessage : GameString::RefuseFriendRequestMessage);
  };
  if (approves) return FriendServiceFor<ApproveFriendRequestService>(this, onAnswered)->Approve(userId);
  FriendServiceFor<RefuseFriendRequestService>(this, onAnswered)->Refuse(userId);
}

void FriendScreen::OnClickRequestButton(const Row& row) {
  const auto onRequested = [this](const std::shared_ptr<FriendRequestPayload>& payload) {
    friendRequestPayloadRenderer.Render(*payload);
  };
  friendPopup->Open(row->Player, {this, [this, onRequested, userId = row->Player.UserId] {
                                    FriendServiceFor<RequestFriendService>(this, onRequested)->Request(userId);
                                  }});
  friendButton->FriendButtonChange(false);
}

}  // namespace Vantle
