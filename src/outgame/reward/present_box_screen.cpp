/*
 * Runs the present box page, where the selected tab's content is shown and the others are hidden.
 * The contents work alike: showing one requests its list, then loads the resources for that list,
 * and only then draws the rows through a payload renderer. A row's button and the bulk button both
 * end in Receive, which updates the header's amounts and fetches the list again, so that the page
 * follows the answer and does not remove rows by itself.
 */
#include "outgame/reward/present_box_screen.h"

#include "assets/screens/item_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/texts/friends.h"
#include "core/texts/page_titles.h"
#include "core/texts/units.h"
#include "core/util/time_utility.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/footer/home_footer.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

VANTLE_COMPONENT(PresentBoxListViewItem)
VANTLE_COMPONENT(PresentBoxListView)
VANTLE_COMPONENT(PresentBoxListContent)
VANTLE_COMPONENT(PresentBoxReceiveHistoryContent)
VANTLE_COMPONENT(PresentBoxScene)
VANTLE_COMPONENT(PresentBoxScreen)

void PresentBoxListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(title, count, message, distributionDate, expirationDate, characterIcon, itemIcon);
  bind.Action("OnReceveButtonClick", [this] { OnReceveButtonClickHandler(); });
}

void PresentBoxListViewItem::SetParameter(const PresentContent& present, std::string date, std::string deadline,
                                          const Ref<RectClip>& mask) {
  title->Text = present.Name;
  message->Text = present.Message;
  // The count is written only from 2 up; a single present leaves the label empty, which also
  // clears the layout's text.
  count->Text = present.Count > 1 ? Format(GameString::CountFormat, present.Count) : "";
  distributionDate->Text = std::move(date);
  expirationDate->Text = std::move(deadline);
  characterIcon->SetActive(present.IsCharacter());
  itemIcon->SetActive(!present.IsCharacter());
  // Exactly one of the two icons is active in a row, and only that one gets the list's mask and an
  // image: a character's id for a character, an item's id otherwise.
  const Ref<UIIconBase> icon = present.IsCharacter() ? characterIcon : itemIcon;
  icon->SetListMask(mask);
  icon->SetImage(present.IsCharacter() ? present.CharacterId : present.ItemId);
}

Ref<PresentBoxListViewItem> PresentBoxListView::AddRow(const PresentContent& present, std::string date,
                                                       std::string deadline) {
  const auto row = NewRow<PresentBoxListViewItem>();
  row->SetParameter(present, std::move(date), std::move(deadline), mask2D);
  AddChild(row);
  // Handed back so that the caller can connect the receive button; the history ignores it.
  return row;
}

void PresentBoxScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabGroup, tabContents, warningText);
  BIND_OPTIONAL(defaultTabNumer);
}

void PresentBoxScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderPresentBox;
  for (const auto& tab : tabContents) tab->Initialize();
  tabGroup->Initialize();
  tabGroup->OnSelect = {this, &PresentBoxScreen::OnTabSelect};
}

void PresentBoxScreen::Show() {
  ScreenBase::Show();
  CommonHeader::GetInstance()->HideBannerWindow();
  ShowFooter();
  tabGroup->Select(defaultTabNumer);
  Display();
  warningText->Text = GameString::PresentBoxTimeLimitWarningText;
}

void PresentBoxScreen::ShowFooter() { HomeFooter::Instance()->Open<PresentBoxScene>(); }

// The index is not needed, as Display asks the tab group for its selection. The group must
// therefore hold the new index before it calls this.
void PresentBoxScreen::OnTabSelect(int /*index*/) { Display(); }

void PresentBoxScreen::Display() {
  for (int tab = 0; tab < std::ssize(tabContents); ++tab) {
    // Showing a tab fetches its list again, so coming back to a tab also refreshes it.
    tab == tabGroup->SelectIndex() ? tabContents[tab]->Show() : tabContents[tab]->Hide();
  }
  content->SetActive(true);
  ShowSubHeaer();
}

void PresentBoxListContent::Bind(Binder& bind) {
  PresentBoxTabContentBase::Bind(bind);
  BIND_FIELDS(presentList, noPresents, bulkReceiveButton);
  // The bulk button takes the same way as a row's button. No single present is meant, so the id is
  // 0.
  bind.Action("OnBulkReceiveButtonClick", [this] { Receive(ReceivePresentItemService::All, 0); });
}

void PresentBoxListContent::Initialize() {
  presentList->Initialize();
  noPresents->Text = GameString::PresentListEmptyMessage;
}

void PresentBoxListContent::Show() {
  // Opening the tab is not a receive, so the message about received presents must not appear after
  // this fetch. Receive sets the flag and calls Fetch directly, which leaves it set.
  isReceiveProcess = false;
  Fetch();
}

// After a receive as well: the rows, the empty message and the bulk button follow the server's list. The old rows go
// at once, or a received present could be received again before the new list is drawn.
void PresentBoxListContent::Fetch() {
  presentList->Clear();
  // Stays disabled while the request and the loading run. Render sets it again by whether the new
  // list is empty.
  bulkReceiveButton->SetDisabled(true);
  const auto service = std::make_shared<GetPresentBoxListService>();
  service->OnCompleteHandler = {this, [this](const std::shared_ptr<PresentItemListPayload>& payload) {
                                  presentItemListPayload = payload;
                                  const auto loader = std::make_shared<PresentBoxListLoadResourceService>();
                                  loader->presentItemListPayload = payload;
                                  // The inner handler keeps its own shared pointer to this
                                  // payload, so the list drawn is the one whose resources were
                                  // loaded, even if another fetch has replaced the member
                                  // meanwhile.
                                  loader->OnCompleteHander = {
                                      this, [this, payload] {
                                        // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): the analyzer takes the
                                        // lambda's captured this for null.
                                        presentItemListPayloadRenderer.Render(
                                            *payload,
                                            {this, [this](int id) { Receive(ReceivePresentItemService::One, id); }});
                                        // NOLINTEND(clang-analyzer-core.CallAndMessage)
                                        SetActive(true);
                                        if (const auto footer = HomeFooter::Instance()) footer->ShowNoticeCounts();
                                        // Opened only after the new list has been drawn, not as
                                        // soon as the receive is answered.
                                        if (isReceiveProcess) AlertPopup::Open(GameString::PresentItemReceveMessage);
                                      }};
                                  loader->Load();
                                }};
  service->Get();
}

void PresentBoxListContent::Receive(int receivedTypeId, int id) {
  isReceiveProcess = true;
  SoundPlayManager::PlaySEClickEnter1Button();
  const Player& player = PlayerRepository::LoggedInPlayer();
  const auto service = std::make_shared<ReceivePresentItemService>();
  // The amounts are copied into the handler before the request is sent, because `player` is only a
  // reference to the stored record and the header needs the old values to change from. With 500
  // gold before and 800 in the result, SetMoney gets 500 and 800; diamonds that stay the same
  // leave their part of the header alone.
  service->OnCompleteHandler = {this, [this, gold = player.Money, diamonds = player.ChargePoint](
                                          const std::shared_ptr<ReceivePresentItemResultPayload>& result) {
                                  const auto header = CommonHeader::GetInstance();
                                  if (result->Player->Money != gold) header->SetMoney(gold, result->Player->Money);
                                  if (result->Player->ChargePoint != diamonds)
                                    header->SetChargePoint(diamonds, result->Player->ChargePoint);
                                  // The fetch comes after a finished receive, so the list it asks
                                  // for already reflects the presents taken.
                                  Fetch();
                                }};
  service->Receive(receivedTypeId, id);
}

void PresentBoxReceiveHistoryContent::Bind(Binder& bind) {
  PresentBoxTabContentBase::Bind(bind);
  BIND_FIELDS(historyList, noHistory);
}

void PresentBoxReceiveHistoryContent::Initialize() {
  historyList->Initialize();
  noHistory->Text = GameString::PresentHistoryEmptyMessage;
}

// Nothing is cleared at the start here: rows of an earlier visit stay in the list until Render
// replaces them. The content becomes active only once the resources have loaded.
void PresentBoxReceiveHistoryContent::Show() {
  const auto service = std::make_shared<GetPresentReceiveHistoryListService>();
  service->OnCompleteHandler = {this, [this](const std::shared_ptr<PresentReceiveHistoryListPayload>& payload) {
                                  const auto loader = std::make_shared<PresentBoxReceivedListLoadResourceService>();
                                  loader->presentReceiveHistoryListPayload = payload;
                                  loader->OnCompleteHander = {
                                      this, [this, payload] {
                                        SetActive(true);
                                        presentReceiveHistoryListPayloadRenderer.Render(*payload);
                                      }};
                                  loader->Load();
                                }};
  service->Get();
}

void PresentItemListPayloadRenderer::Render(const PresentItemListPayload& payload,
                                            const Handler<void(int)>& receive) const {
  presentList->Clear();
  for (const auto& present : payload.Items) {
    const auto row = presentList->AddRow(*present, present->DistributionDate, present->ExpirationDate);
    // The handler and the id are copied into the row's lambda. The button is pressed long after
    // this call has ended, when references to the parameter or the loop variable would no longer
    // hold.
    row->OnReceveButtonClickHandler = [receive, id = present->Id] { receive(id); };
  }
  // The payload's own IsEmpty decides on both the message and the button, not the number of rows
  // added.
  noPresents->SetActive(payload.IsEmpty);
  bulkReceiveButton->SetDisabled(payload.IsEmpty);
}

void PresentReceiveHistoryListPayloadRenderer::Render(const PresentReceiveHistoryListPayload& payload) const {
  // The history writes both dates in the short DateFormat, while the list of open presents shows
  // its dates just as they came.
  const auto shorten = [](const std::string& date) {
    return TimeUtility::DateTimeStringFormat(date, GameString::DateFormat);
  };
  historyList->Clear();
  for (const auto& past : payload.Histories)
    historyList->AddRow(*past, shorten(past->ReceivedDate), shorten(past->ExpirationDate));
  noHistory->SetActive(payload.IsEmpty);
}

}  // namespace Vantle
