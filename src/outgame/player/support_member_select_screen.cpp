/*
 * Lets the player pick a support member: it loads the resources, fills a list and turns a tap into
 * either an immediate choice or a question that compares the current member with the new one. The
 * tapped id waits in `chosenUserCharacterId`, because the popup's yes handler carries no
 * arguments. Confirming hands that id to the detail character service, raises the profile popup's
 * flag, reloads the home scene if it is loaded and returns. `Show` starts the load and `Prepare`
 * fills the list when the load reports completion, while a reload only refills it.
 */
#include "outgame/player/support_member_select_screen.h"

#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "core/texts/page_titles.h"
#include "core/util/color_utility.h"
#include "domain/player/player.h"
#include "domain/player/player_services.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/home/user_profile_popup.h"
#include "outgame/member/member_tab_contents.h"
#include "services/member/character_detail_services.h"
#include "services/member/character_list_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(SupportMemberSelectChangeBefore)
VANTLE_COMPONENT(SupportMemberSelectChangeAfter)
VANTLE_COMPONENT(SupportMemberSelectChangeDifference)
VANTLE_COMPONENT(SupportMemberSelectChangePopup)
namespace {

// A warmer yellow than that of the member cards.
constexpr Color LimitBreakMaxColor = ColorUtility::Create(0xFFEB04);

}  // namespace

VANTLE_COMPONENT(SupportMemberSelectScene)
VANTLE_COMPONENT(SupportMemberSelectScreen)

void SupportMemberSelectChangeBefore::Bind(Binder& bind) {
  StatLabels::Bind(bind);
  BIND_FIELDS(icon, rarityIcon, limitBreak, level);
}

void SupportMemberSelectChangeBefore::SetParameter(const MemberInformation& member) {
  icon->SetImage(member.CharacterId);
  rarityIcon->SetImage(member.Rarity, member.RarityIconColorId);
  ShowLimitBreak(*limitBreak, member.LimitBreak, LimitBreakMaxColor);
  ShowMemberLevel(*level, member, Color::Red);  // This panel's red is pure.
  ShowStats(member, RateStyle::Plain);
}

void SupportMemberSelectScene::Reload() { Screen<SupportMemberSelectScreen>()->Relaod(); }

void SupportMemberSelectScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(characterListView);
  BIND_ACTIONS(OnSortButtonClick);
}

void SupportMemberSelectScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderSupportSetting;
  characterListView->Initialize();
  characterListView->OnSelectHandler.Add(this, &SupportMemberSelectScreen::OnCharacterSelect);
  characterListView->OnLongPressHandler.Add(this, &SupportMemberSelectScreen::OnCharacterLongPress);
  Hide();
}

void SupportMemberSelectScreen::Show() {
  ScreenBase::Show();
  LoadAssetBundle();
  ShowSubHeaer();
  ShowFooter();
}

void SupportMemberSelectScreen::ShowFooter() { HomeFooter::Instance()->Open<SupportMemberSelectScene>(); }

void SupportMemberSelectScreen::LoadAssetBundle() {
  const auto service = std::make_shared<SupportMemberSelectSceneLoadResourceService>();
  service->OnCompleteHander = {this, &SupportMemberSelectScreen::Prepare};
  service->Load();
}

void SupportMemberSelectScreen::Prepare() {
  characterListView->CreateChildlen(GetCharacterListService().Get(false, false)->Members);
  // Switched on after the list is filled, so this step does not reveal an empty list.
  content->SetActive(true);
}

void SupportMemberSelectScreen::Relaod() {
  // Takes its members from the sorting service, unlike the first fill in `Prepare`, and does not
  // load the resources again.
  characterListView->CreateChildlen(GetSortCharacterListService().Get(false));
}

void SupportMemberSelectScreen::OnCharacterSelect(const ListViewBase::Item& item) {
  const MemberInformation& chosen = item->GetComponent<CharacterListViewItem>()->Member();
  // Stored before the branch below, since both the direct path and the popup's answer read it in
  // `OnChangePopupYes`.
  chosenUserCharacterId = chosen.UserCharacterId;
  const auto player = GetPlayerService().Get()->Player;
  // An id below 1 means that no support member is set, so there is nothing to compare: with 0 the
  // choice is applied at once, with 1 or more the popup asks first.
  if (player->SupportUserCharacterId < 1) return OnChangePopupYes();
  player->SetSupportFixedFlag(true);
  // May be null, which the popup accepts. The local pointer keeps the member alive while `Open`
  // fills the panels from it.
  const auto current = MemberInformationRepository().Find(player->SupportUserCharacterId);
  SupportMemberSelectChangePopup::Open(chosen, current.get(), {this, &SupportMemberSelectScreen::OnChangePopupYes});
}

void SupportMemberSelectScreen::OnChangePopupYes() {
  SetDetailCharacterService().Set(chosenUserCharacterId);
  *UserProfilePopup::supportFlag = true;
  // The home scene need not be loaded; if it is, it is reloaded before this scene is left.
  if (const auto home = SubSceneManager::Instance()->GetLoadedScene(SceneNameOf<HomeScene>)) home->Reload();
  SubSceneManager::Instance()->Return();
}

void SupportMemberSelectScreen::OnCharacterLongPress(const ListViewBase::Item& item) {
  OpenMemberDetail(item->GetComponent<CharacterListViewItem>()->UserCharacterId);
}

void SupportMemberSelectScreen::OnSortButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Add<MemberSortScene>();
}

}  // namespace Vantle
