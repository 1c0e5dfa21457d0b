/*
 * Lets the player put a member into the selected team slot, swap the one in it or take it out.
 * Show hides the content and loads the icons; Prepare then fills the list and, in the team
 * tutorial, raises it above the page. A tap on a member leads to OnChangePopupYes, directly for an
 * empty slot and through the comparison popup for a filled one. The slot is not held here but read
 * each time from MemberOrganizationInformationRepository, so it must be selected before the page
 * opens. Changing and removing both end in Leave, which has the team pages reload.
 */
#include "outgame/organization/organization_member_select_screen.h"

#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/texts/page_titles.h"
#include "core/texts/units.h"
#include "domain/organization/all_maincharacter.h"
#include "domain/organization/change_organization.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "services/member/character_detail_services.h"
#include "services/member/character_list_services.h"
#include "services/organization/organization_services.h"
#include "services/shop/sale_item_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/limit_popups.h"
#include "ui/widgets/character_list_view.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/possession_count.h"

namespace Vantle {

VANTLE_COMPONENT(OrganizationMemberChangeBefore)
VANTLE_COMPONENT(OrganizationMemberChangeAfter)
VANTLE_COMPONENT(OrganizationMemberChangeDifference)
VANTLE_COMPONENT(OrganizationMemberChangePopup)
VANTLE_COMPONENT(OrganizationMemberSelectScene)
VANTLE_COMPONENT(OrganizationMemberSelectScreen)

void OrganizationMemberChangeBefore::SetParameter(const MemberInformation& member) {
  SupportMemberSelectChangeBefore::SetParameter(member);
  evasionRate->Text = Format(GameString::RateFormat, member.EvasionRate);
  criticalRate->Text = Format(GameString::RateFormat, member.CriticalRate);
}

void OrganizationMemberSelectScene::Reload() { Screen<OrganizationMemberSelectScreen>()->Relaod(); }

void OrganizationMemberSelectScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(characterListView, removeButton, ui, uiFront, Viewport, memberCount, boxMessage);
  BIND_ACTIONS(OnSortButtonClick, OnRemoveButtonClick, OnMemberLimitExpandButtonClick, AddLoad);
}

void OrganizationMemberSelectScreen::Initialize() {
  content->SetLocalPosition({0, 0, 0});
  // Needed before the first Prepare, which lowers or raises this node.
  raisedViewport.node = Viewport;
  HeaderTitle = GameString::SubHeaderTitleOrganization;
  characterListView->Initialize();
  characterListView->OnSelectHandler.Add(this, &OrganizationMemberSelectScreen::OnCharacterSelect);
  characterListView->OnLongPressHandler.Add(this, &OrganizationMemberSelectScreen::OnCharacterLongPress);
  Hide();
}

void OrganizationMemberSelectScreen::Show() {
  removeButton->SetActive(false);
  ApplyRemoveButtonRule();
  ScreenBase::Show();
  content->SetActive(false);  // Until the icons are there.
  const auto resources = std::make_shared<MemberSceneLoadResourceService>();
  resources->OnCompleteHander = {this, &OrganizationMemberSelectScreen::Prepare};
  // Prepare runs only when the load is done; the sub header and footer below do not wait for it.
  resources->Load();
  ShowSubHeaer();
  ShowFooter();
}

void OrganizationMemberSelectScreen::ShowFooter() { HomeFooter::Instance()->Open<OrganizationMemberSelectScene>(); }

void OrganizationMemberSelectScreen::Prepare() {
  const auto payload = GetCharacterListService().Get(false, false);
  // The count comes from the repository rather than from the number of rows, and the maximum from
  // the payload.
  memberCount->Set(MemberInformationRepository().Count(), payload->MaxMemberCount);
  // A member who is in a team already may only take a filled slot, by swapping or sharing.
  const auto slot = MemberOrganizationInformationRepository().GetSelect();
  // An id of 0 marks an empty slot. A slot holding member 12 passes true; an empty slot, or none
  // selected, passes false.
  characterListView->SetSelectablePartyMember(slot && slot->UserCharacterId != 0);
  Fill(payload->Members);
  // Follows Fill, because it works on the rows that Fill has just made.
  characterListView->UpdateSelectable();
  content->SetActive(true);
  // Show applied the rule before the list had its new rows, so the content height has to be worked
  // out again.
  ApplyRemoveButtonRule();

  const bool isGuided = IsGuided();
  // While guided, the page's own controls take no touches; the list stays usable because RaiseList
  // moves it to uiFront. Otherwise Lower puts back a viewport that an earlier guided visit may
  // have raised.
  ui->BlocksRaycasts = !isGuided;
  if (!isGuided) return raisedViewport.Lower();
  TutorialManager::GetInstance()->RunSceneStart(SceneNameOf<OrganizationMemberSelectScene>);
  StartRoutine(RaiseList());
}

Routine OrganizationMemberSelectScreen::RaiseList() {
  // Once the list has placed its members, so that they stay where they are drawn.
  co_await NextFrame();
  // Asked again because a frame has passed and the tutorial may have moved on since Prepare
  // started this.
  if (IsGuided()) raisedViewport.Raise(uiFront);
}

// Refills the rows in the current sort order and updates the empty message. The member count, the
// remove button and the tutorial state stay as Prepare left them.
void OrganizationMemberSelectScreen::Relaod() { Fill(GetSortCharacterListService().Get(false)); }

void OrganizationMemberSelectScreen::Fill(const SharedList<MemberPayload>& members) {
  boxMessage->SetActive(members.empty());
  characterListView->CreateChildlen(members);
}

void OrganizationMemberSelectScreen::ApplyRemoveButtonRule() {
  const auto slot = MemberOrganizationInformationRepository().GetSelect();
  // A filled slot with order number 3 shows the button; number 1, the leader, does not, nor does
  // an empty slot or no selection. The height update comes after this, so that it sees whether the
  // button is there.
  removeButton->SetActive(slot && slot->OrderNumber != 1 && slot->UserCharacterId != 0);
  characterListView->UpdateContentHeight();
}

bool OrganizationMemberSelectScreen::IsGuided() {
  return TutorialManager::GetInstance()->IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY);
}

void OrganizationMemberSelectScreen::OnCharacterSelect(const ListViewBase::Item& item) {
  const auto card = item->GetComponent<CharacterListViewItem>();
  if (!card->Selectable()) return;
  const auto before = GetMemberChangeDifferenseService().Get();
  // Kept in a field because OnChangePopupYes takes no argument and may run only later, when the
  // popup is confirmed.
  characterListViewItem = card;
  const auto slot = MemberOrganizationInformationRepository().GetSelect();
  // An empty slot has no member to compare with, so the change is made without asking.
  if (!slot || slot->UserCharacterId == 0) return OnChangePopupYes();
  OrganizationMemberChangePopup::Open(card->Member(), before.get(),
                                      {this, &OrganizationMemberSelectScreen::OnChangePopupYes});
}

void OrganizationMemberSelectScreen::OnChangePopupYes() {
  // Both ways of changing a slot set this flag, replacing here and removing in
  // OnRemoveButtonClick. A new way of changing members has to set it too.
  OrganizationChangeFlags::Get().Member = true;
  ChangeOrganizationService().Change(characterListViewItem->UserCharacterId);
  Leave();
}

void OrganizationMemberSelectScreen::OnRemoveButtonClick() {
  OrganizationChangeFlags::Get().Member = true;
  ChangeOrganizationService().Remove(0);
  Leave();
}

// The reload marks and the party update come before Return, so that the team page coming back
// shows the new team. Both team pages are marked because this code does not know which one opened
// it.
void OrganizationMemberSelectScreen::Leave() {
  SubSceneManager* scenes = SubSceneManager::Instance();
  scenes->SetReload<MissionTeamSelectScene>();
  scenes->SetReload<OrganizationScene>();
  AllMaincharacter::UpdatePartyMember();
  scenes->Return();
}

void OrganizationMemberSelectScreen::OnCharacterLongPress(const ListViewBase::Item& item) {
  // A long press would lead away from the page in the middle of the tutorial.
  if (IsGuided()) return;
  // The member and the mode are handed over before the change of scene, since the call to Change
  // carries neither.
  SetDetailCharacterService().Set(item->GetComponent<CharacterListViewItem>()->UserCharacterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Nomal));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void OrganizationMemberSelectScreen::OnSortButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Add<MemberSortScene>();
}

void OrganizationMemberSelectScreen::OnMemberLimitExpandButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto item = GetSaleItemService().Get(GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND);
  MemberLimitExpandPopup::Open(item, MemberLimitExpandPopup::Mode::Nomal)
      ->OnExpandCompleteHandler.Add(this, [this](const std::shared_ptr<ExpandMemberLimitResultPayload>& result) {
        // Only the maximum changes: with 40 members, 40 of 50 may become 40 of 55. The list needs
        // no rebuild, as no member was added.
        memberCount->SetMax(result->Player->MaxCharacterCount);
      });
}

}  // namespace Vantle
