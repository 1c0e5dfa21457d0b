/*
 * Runs two pages over the same kind of list: one opens the tapped characteristic's details, the
 * other makes it the selected team's. Each page's Prepare collects payloads and hands them to a
 * renderer, which fills the list view. On the choice page a tap only remembers the row and opens a
 * popup; a Yes performs the change and then edits the shown list in place instead of rebuilding
 * it.
 */
#include "outgame/characteristic/characteristic_list_screens.h"

#include "assets/sound/sound_play_manager.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "outgame/activeskill/team_change_return.h"
#include "outgame/characteristic/characteristic_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/feature_confirm_popups.h"

namespace Vantle {

VANTLE_COMPONENT(CharacteristicListPayloadRenderer)
VANTLE_COMPONENT(CharacteristicSelectPayloadRenderer)
VANTLE_COMPONENT(ChangeCharacteristicPayloadRenderer)
VANTLE_COMPONENT(CharacteristicListScene)
VANTLE_COMPONENT(CharacteristicListScreen)
VANTLE_COMPONENT(CharacteristicSelectScene)
VANTLE_COMPONENT(CharacteristicSelectScreen)

void CharacteristicListPayloadRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(listView);
}

void CharacteristicListPayloadRenderer::Render(const SharedList<CharacteristicPayload>& payloads) {
  listView->CreateChildren(payloads);
}

void CharacteristicSelectPayloadRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(currentCharacteristic, listView);
}

void CharacteristicSelectPayloadRenderer::Render(const CharacteristicListPayload& payload) {
  currentCharacteristic->SetParameter(payload.CurrentCharacteristic);
  listView->CreateChildren(payload.Characteristics);
}

// Inherits Bind, and so works on the same kinds of widgets as its base: it adjusts a list that is
// already filled.
void ChangeCharacteristicPayloadRenderer::Render(const ChangeCharacteristicPayload& payload) {
  currentCharacteristic->SetParameter(payload.After);
  listView->CreateChild(payload.Before, -1);
  // One row was added on its own instead of the whole list through CreateChildren, so the height
  // is brought up to date here.
  listView->UpdateContentHeight();

  // Comes last, when the page already shows the new state. The popup's Open is handed over
  // uncalled, which leaves the opening to ReturnAfterTeamChange.
  ReturnAfterTeamChange(&CharacteristicChangeCompletePopup::Open);
}

void CharacteristicListScreenBase::Show() {
  ScreenBase::Show();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  Prepare();
  ShowFooter();
}

void CharacteristicListScreenBase::OnFront() {
  ScreenBase::OnFront();
  // Show and OnFront both call Prepare, so every override must bear being run repeatedly on a page
  // that is already filled.
  Prepare();
}

void CharacteristicListScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(listView, renderer);
}

void CharacteristicListScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderCharacteristicList;
  listView->Initialize();
  listView->OnSelectHandler.Add(this, &CharacteristicListScreen::OnListSelect);
}

void CharacteristicListScreen::ShowFooter() { HomeFooter::Instance()->Open<CharacteristicListScene>(); }

void CharacteristicListScreen::Prepare() {
  SharedList<CharacteristicPayload> payloads;
  // Locked characteristics are not filtered out here; OnListSelect turns their rows away instead.
  // An empty store still renders, as an empty list.
  for (const auto& characteristic : PlayerCharacteristicRepository().GetAll()) {
    payloads.push_back(CharacteristicPayloadFactory().Create(characteristic));
  }
  renderer->Render(payloads);
  content->SetActive(true);
  ShowSubHeaer();
}

void CharacteristicListScreen::OnListSelect(const ListViewBase::Item& item) {
  const auto row = item->GetComponent<CharacteristicListViewItem>();
  // Ignores an item without the row component, and a locked row, before any sound is played.
  if (!row || row->IsLocked()) return;
  SoundPlayManager::PlaySEClickEnter1Button();
  // Must be set before the change of scene, which reads them. With all flags false, the detail
  // page opens without an arrival popup.
  ScreenManager::Instance()->SetArgments(
      CharacteristicDetailScreenArguments(row->Characteristic->Characteristic->Type, false, false, false));
  SubSceneManager::Instance()->Change<CharacteristicDetailScene>();
}

void CharacteristicSelectScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(currentCharacteristic, listView, renderer, changeRenderer);
}

void CharacteristicSelectScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderCharacteristicSelect;
  currentCharacteristic->Initialize();
  listView->Initialize();
  listView->OnSelectHandler.Add(this, &CharacteristicSelectScreen::OnListSelect);
}

void CharacteristicSelectScreen::ShowFooter() { HomeFooter::Instance()->Open<CharacteristicSelectScene>(); }

void CharacteristicSelectScreen::Prepare() {
  renderer->Render(*GetCharacteristicListService().Get());
  content->SetActive(true);
  ShowSubHeaer();
}

void CharacteristicSelectScreen::OnListSelect(const ListViewBase::Item& item) {
  const auto row = item->GetComponent<CharacteristicListViewItem>();
  if (!row || row->IsLocked()) return;
  // The popup's Yes handler receives no arguments, so the row is remembered here. After a refusal
  // it simply stays until the next tap replaces it.
  selectedItem = row;
  CharacteristicChangePopup::Open(row->Characteristic->Characteristic->Type,
                                  {this, &CharacteristicSelectScreen::OnChangePopupYes});
}

void CharacteristicSelectScreen::OnChangePopupYes() {
  if (!selectedItem) return;
  // The type is read from the row while the row is still in the list; it is removed only after the
  // change has been drawn.
  const auto payload = ChangeCharacteristicService().Change(selectedItem->Characteristic->Characteristic->Type);
  changeRenderer->Render(*payload);
  // The chosen characteristic is now the current one and leaves the list. Of five rows, six remain
  // after the old one is put back by the renderer, and five again after this.
  listView->RemoveChild(selectedItem);
  // Once cleared, a repeated Yes stops at the check above instead of changing the team twice.
  selectedItem = {};
}

}  // namespace Vantle
