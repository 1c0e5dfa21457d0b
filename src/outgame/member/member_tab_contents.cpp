/*
 * Holds the tabs of the member page and the behaviour they share. The holder shows one tab, hides
 * the rest and remembers the shown one, so that sorting, batch selection and clearing reach it. A
 * tab fills its grid from the list services when shown, and refills it from the sort service after
 * a new sort. Grid events arrive at virtual methods, which a tab overrides to react to picks.
 * Initialize must run before Show, since it connects those events.
 */
#include "outgame/member/member_tab_contents.h"

#include "engine/layout/binder.h"
#include "services/member/character_detail_services.h"
#include "services/member/character_list_services.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/possession_count.h"

namespace Vantle {

VANTLE_COMPONENT(MemberListContent)
VANTLE_COMPONENT(MemberTabContents)

void OpenMemberDetail(int userCharacterId) {
  // The member and the screen arguments are put in place before the scene changes, because the
  // detail page gets neither through the Change call.
  SetDetailCharacterService().Set(userCharacterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Nomal));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void MemberScreenContentBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(characterListView, boxMessage, exceptNonAwakable);
  BIND_OPTIONAL(batchSelectButton, selectClearButton);
  BIND_PEERS(memberCount);
}

// The handlers point at virtual methods, so an override in a derived tab runs without registering
// anything itself.
void MemberScreenContentBase::Initialize() {
  characterListView->Initialize();
  characterListView->OnLongPressHandler.Add(this, &MemberScreenContentBase::OnCharacterLongPress);
  characterListView->OnSelectHandler.Add(this, &MemberScreenContentBase::OnCharacterSelect);
  characterListView->OnDeselectHandler.Add(this, &MemberScreenContentBase::OnCharacterDeselect);
  characterListView->OnClearSelectedItemsHandler.Add(this, &MemberScreenContentBase::OnClearSelectedItems);
}

void MemberScreenContentBase::Show() {
  const auto payload = GetCharacterListService().Get(false, exceptNonAwakable);
  Fill(payload->Members);
  // The count comes from the store and not from the list just fetched, so members left out of the
  // grid are still counted against the maximum.
  memberCount->Set(MemberInformationRepository().Count(), payload->MaxMemberCount);
  if (selectClearButton) selectClearButton->SetDisabled(true);
  SetActive(true);
}

// Refills the grid and its empty message but leaves the member count alone, as sorting neither
// adds nor removes members.
void MemberScreenContentBase::UpdateSortList() { Fill(GetSortCharacterListService().Get(exceptNonAwakable)); }

void MemberScreenContentBase::Fill(const SharedList<MemberPayload>& members) {
  boxMessage->SetActive(members.empty());
  characterListView->CreateChildlen(members);
}

// Leaves no selection at all, so a tab that must keep one card picked has to override this.
void MemberScreenContentBase::ClearSelect() {
  characterListView->ClearSelectedItems();
  if (selectClearButton) selectClearButton->SetDisabled(true);
}

void MemberScreenContentBase::OnCharacterLongPress(const Item& item) {
  OpenMemberDetail(item->GetComponent<CharacterListViewItem>()->UserCharacterId);
}

void MemberScreenContentBase::SetSelectBaseCharacter(int userCharacterId) {
  characterListView->SetSelectItem(characterListView->GetItem(userCharacterId));
}

void MemberTabContents::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(tabContents);
}

// A layout places each tab at its index, so a slot may stay empty while its tab is not part of the page.
void MemberTabContents::Initialize() {
  for (const auto& tab : tabContents) {
    if (!tab) continue;
    tab->Initialize();
    tab->Hide();
  }
}

void MemberTabContents::Show(const MemberScreenArguments& arguments) {
  // The tab changes first, so that the base pick below goes to the training tab with its grid
  // already filled. A BaseCharacterId of 0 opens the tab with no card picked.
  Change(static_cast<int>(arguments.DisplayTabIndex));
  if (currentContent && arguments.DisplayTabIndex == MemberTabIndex::Training && arguments.BaseCharacterId > 0)
    currentContent->SetSelectBaseCharacter(arguments.BaseCharacterId);
}

// If the slot at index is empty, or index is out of range, the other tabs are hidden and
// currentContent keeps its earlier value.
void MemberTabContents::Change(int index) {
  for (int i = 0; i < std::ssize(tabContents); ++i) {
    if (!tabContents[i]) continue;
    if (i == index) {
      tabContents[i]->Show();
      currentContent = tabContents[i];
    } else {
      tabContents[i]->Hide();
    }
  }
}

// Hides the tabs without forgetting the current one, so a sort result still reaches it while it is
// hidden.
void MemberTabContents::HideTabContents() {
  for (const auto& tab : tabContents) {
    if (tab) tab->Hide();
  }
}

void MemberTabContents::UpdateSortResult() {
  if (currentContent) currentContent->UpdateSortList();
}

void MemberTabContents::BulkSelect() {
  if (currentContent) currentContent->BatchSelect();
}

void MemberTabContents::ClearSelect() {
  if (currentContent) currentContent->ClearSelect();
}

}  // namespace Vantle
