/*
 * Builds the character catalogue from the master rows and the player's records, and opens the
 * detail page for entries that are open. Each Show starts the same chain: the request is sent, its
 * reply becomes a payload, the pictures are loaded, and only then are the cards drawn. The service
 * also fills CharacterBookInformationRepository and the reading times kept on the device. A tap
 * passes the list view's check before the screen stores the book number and changes the scene.
 */
#include "outgame/member/character_book_screen.h"

#include "assets/screens/member_resource_services.h"
#include "base/format.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "core/texts/page_titles.h"
#include "core/texts/units.h"
#include "core/util/time_utility.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "net/requests/character_requests.h"
#include "services/member/character_detail_services.h"
#include "services/request_then.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/main_scene/background_image.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/card_grid_height.h"
#include "ui/widgets/character_list_view.h"
#include "ui/widgets/possession_count.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterBookListViewItem)
VANTLE_COMPONENT(CharacterBookListView)
VANTLE_COMPONENT(CharacterBookListPayloadRenderer)
VANTLE_COMPONENT(CharacterBookScene)
VANTLE_COMPONENT(CharacterBookScreen)

void GetCharacterBookListService::Get() {
  RequestFor<GetCharacterBookRequest>(
      this, [](const GetCharacterBookResponseDto& reply) { return OnGetCharacterBookListResponse(reply); },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send();
}

std::shared_ptr<CharacterBookListPayload> GetCharacterBookListService::OnGetCharacterBookListResponse(
    const GetCharacterBookResponseDto& reply) {
  const auto device = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file");
  const int64_t now = TimeUtility::NowUnitxTime();
  const auto payload = std::make_shared<CharacterBookListPayload>();
  // Emptied first, so that entries from an earlier visit do not remain beside the new ones.
  CharacterBookInformationRepository().Clear();
  for (const auto& row : MasterCharacterBookRepository().GetAll()) {
    // Each master row starts from a fresh copy of the whole reply and keeps only the records with
    // its own book number. If the reply holds just number 2, row 1 gets an empty list and row 2
    // gets one record.
    std::vector<UserCharacterBookDto> owned = reply.userCharacterBookDtoList;
    std::erase_if(owned, [&](const UserCharacterBookDto& record) { return record.bookNumber != row->bookNumber; });
    auto& readingTimes = device->characterBookReadingTime;
    const auto entry = CharacterBookInformationFactory().Create(*row, owned, readingTimes.Get(row->bookNumber));
    // A row that yields no entry is left out of the list and the total, and gets no reading time.
    if (!entry) continue;
    // Written after Create has looked at the stored time, so an entry listed for the first time is
    // still judged by the state before this visit. A time already present is kept and not renewed.
    if (!readingTimes.Contains(row->bookNumber)) readingTimes.Add(row->bookNumber, now);
    payload->CharacterBookInformations.push_back(entry);
    if (entry->Opened) ++payload->OpenCount;
    CharacterBookInformationRepository().Set(entry);
  }
  // Saved once after the loop, with all the times added in it.
  LocalStorage::SaveToFile(device);
  return payload;
}

void CharacterBookListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, rarityIcon, number, newIcon, unknownMark);
}

void CharacterBookListViewItem::SetParameter(std::shared_ptr<Vantle::CharacterBookInformation> entry,
                                             const Ref<RectClip>& mask) {
  icon->SetListMask(mask);
  // Pictures are set only for open entries; a closed one shows its number and the unknown mark.
  if (entry->Opened) {
    icon->SetImage(entry->CharacterId);
    rarityIcon->SetImage(static_cast<Rarity>(entry->CharacterRarityId));
  }
  rarityIcon->SetActive(entry->Opened);
  unknownMark->SetActive(!entry->Opened);
  number->Text = Format(GameString::CharacterNumberFormat, entry->BookNumber);
  newIcon->SetActive(entry->Status == CharacterBookStatus::New);
  // Moved last, because every line above still reads the entry. Selectable gives false until this
  // is set.
  CharacterBookInformation = std::move(entry);
}

void CharacterBookListViewItem::Dispose() {
  // The icon lets go of its picture before the base disposes of the card.
  icon->Clear();
  ListViewItemBase::Dispose();
}

void CharacterBookListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(gridLayoutGroup);
}

void CharacterBookListView::CreateChilden(const SharedList<CharacterBookInformation>& entries) {
  Clear();
  for (const auto& entry : entries) {
    const auto card = NewRow<CharacterBookListViewItem>();
    card->SetParameter(entry, mask2D);
    // Needs SetParameter to have run, as Selectable reads the entry stored there. The image of a
    // closed card takes no touches.
    card->GetComponent<Image>()->RaycastTarget = card->Selectable();
    AddChild(card);
  }
  // Comes after the loop because the height depends on the number of cards added.
  SetContentHeight(CardGridHeight(ChildCount(), gridLayoutGroup->CellSize.x, gridLayoutGroup->Spacing.y));
}

void CharacterBookListView::SelectItem(const Item& item) {
  // Selections of closed entries end here and never reach the base's handling.
  if (item->GetComponent<CharacterBookListViewItem>()->Selectable()) ListViewBase::SelectItem(item);
}

void CharacterBookListPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(characterBookListView, memberCount);
}

void CharacterBookListPayloadRenderer::Render(const CharacterBookListPayload& payload) {
  characterBookListView->CreateChilden(payload.CharacterBookInformations);
  // Open entries against all listed ones: 12 open among 300 are passed as 12 and 300.
  memberCount->Set(payload.OpenCount, static_cast<int>(payload.CharacterBookInformations.size()));
}

void CharacterBookScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(characterBookListView, characterBookListPayloadRenderer);
}

void CharacterBookScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderCharacterBook;
  characterBookListView->Initialize();
  characterBookListView->OnSelectHandler.Add(this, &CharacterBookScreen::OnSelectBookList);
}

void CharacterBookScreen::Show() {
  ScreenBase::Show();
  GetCharacterBookList();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
}

void CharacterBookScreen::ShowFooter() { HomeFooter::Instance()->Open<CharacterBookScene>(); }

void CharacterBookScreen::GetCharacterBookList() {
  const auto service = std::make_shared<GetCharacterBookListService>();
  // Attached before Get, so that the listener is in place whenever the reply comes.
  service->OnCompleteHandler.Add(this, &CharacterBookScreen::OnGetCharacterBookListComplete);
  service->Get();
}

void CharacterBookScreen::OnGetCharacterBookListComplete(std::shared_ptr<CharacterBookListPayload> payload) {
  // Held by the screen because drawing waits for the pictures, long after this call has returned.
  characterBookListPayload = std::move(payload);
  const auto service = std::make_shared<CharacterBookSceneLoadResourceService>();
  service->characterBookListPayload = characterBookListPayload;
  service->OnCompleteHander = {this, &CharacterBookScreen::OnLoadAssetBundle};
  service->Load();
}

void CharacterBookScreen::OnLoadAssetBundle() {
  characterBookListPayloadRenderer->Render(*characterBookListPayload);
  // The content, sub header and footer appear only once the cards are filled, so no half-built
  // list is shown.
  content->SetActive(true);
  ShowSubHeaer();
  ShowFooter();
}

void CharacterBookScreen::OnSelectBookList(const ListViewBase::Item& item) {
  // The entry can be read without a check, since the list view passes on only cards that have an
  // open one. The book number and the mode are both stored before the scene changes, because
  // Change itself is given neither.
  SetDetailCharacterBookService().Set(
      item->GetComponent<CharacterBookListViewItem>()->CharacterBookInformation->BookNumber);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::CharacterBook));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

}  // namespace Vantle
