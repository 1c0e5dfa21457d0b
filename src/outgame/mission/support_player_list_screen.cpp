/*
 * Lets the player choose the support member for the battle. Show leads to Prepare, which conceals
 * the list and obtains the players; their icons are loaded next, and only then are the rows
 * rendered and the page shown. The update button takes a shorter way that redraws the list alone.
 * A chosen row is recorded at once, but the team page opens only after the list has slid out.
 */
#include "outgame/mission/support_player_list_screen.h"

#include "assets/screens/mission_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "services/member/character_detail_services.h"
#include "services/mission/support_player_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/user_information_popups.h"

namespace Vantle {

namespace {

// Expects a row that has already been given its player.
const SupportPlayerInformation& SupportPlayerOf(const ListViewBase::Item& row) {
  return Deref(row->GetComponent<SupportPlayerListViewItem>()->SupportPlayer, "the row's player");
}

void LoadSupportIcons(std::shared_ptr<SupportPlayerListStartPayload> payload, Handler<> onLoaded) {
  const auto resources = std::make_shared<SupportPlayerListSceneLoadResourceService>();
  resources->supportPlayerListStartPayload = std::move(payload);
  // The handler has to be in place before Load, which may finish early when the icons are already
  // there.
  resources->OnCompleteHander = std::move(onLoaded);
  resources->Load();
}

}  // namespace

VANTLE_COMPONENT(SupportPlayerListScene)
VANTLE_COMPONENT(SupportPlayerListScreen)

void SupportPlayerListScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(supportUserListView, supportPlayerListStartPayloadRenderer, supportUserListPayloadRenderer,
             evaluationFrame, tutorialOverlay);
  BIND_ACTIONS(OnUpdateButtonClick);
}

void SupportPlayerListScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleSupportList;
  supportUserListView->Initialize();
  supportUserListView->OnCharacterIconClickHandler = {this, &SupportPlayerListScreen::OnCharacterIconClick};
  supportUserListView->OnSelectHandler = {this, &SupportPlayerListScreen::OnSupportUserSelect};
  supportUserListView->OnCompleteHandler = {this, &SupportPlayerListScreen::OnSupportUserSelectComplete};
  supportUserListView->OnCompleteReturnFedeHandler = {this, &SupportPlayerListScreen::OnReturnFedeOutComplete};
}

void SupportPlayerListScreen::Show() {
  characterDetailCheckFlag = false;  // The detail may have been left through the menu.
  evaluationFrame->Hide();
  UserInformationPopup::GetInstance()->AlphaZeroHide();
  ScreenBase::Show();
  SubSceneManager::Instance()->UnloadScene<ResultScene>();  // Playing again leads here.
  Prepare();
}

void SupportPlayerListScreen::OnFront() {
  // Reading the flag also clears it. The first return from the detail page therefore keeps the
  // list as it was, and the next time the page comes to the front it is loaded again.
  if (std::exchange(characterDetailCheckFlag, false)) return ScreenBase::OnFront();
  Show();
}

void SupportPlayerListScreen::Prepare() {
  // The popup is shared, so each showing points its handler at this page; completing a click there
  // refreshes the list just as the button does.
  UserInformationPopup::GetInstance()->OnCompleteClickEventHandler = {this,
                                                                      &SupportPlayerListScreen::OnUpdateButtonClick};
  // Concealed before the request goes out, so that rows of the earlier list can be neither seen
  // nor tapped while the new one is on its way.
  supportUserListView->Conceal();
  if (IsGuided()) {
    tutorialOverlay->BlockPage();
    // The tutorial's list is there at once and is passed on directly, while the usual one arrives
    // through the service's handler. Both meet in LoadAssetBundle.
    return LoadAssetBundle(GetTutorialSupportPlayerListService().Get());
  }
  const auto service = std::make_shared<SupportPlayerListStartService>();
  service->OnCompleteHandler = {this, &SupportPlayerListScreen::LoadAssetBundle};
  service->Get();
}

void SupportPlayerListScreen::LoadAssetBundle(std::shared_ptr<SupportPlayerListStartPayload> payload) {
  // Kept in a field because OnLoadAssetBundle is called without arguments.
  supportPlayerListStartPayload = std::move(payload);
  LoadSupportIcons(supportPlayerListStartPayload, {this, &SupportPlayerListScreen::OnLoadAssetBundle});
}

void SupportPlayerListScreen::OnLoadAssetBundle() {
  supportPlayerListStartPayloadRenderer->Render(*supportPlayerListStartPayload);
  // Has to follow the rendering, since the first row must exist before it can be lifted.
  if (IsGuided()) tutorialOverlay->LiftFirstRow(SceneNameOf<SupportPlayerListScene>);
  evaluationFrame->Show();
  ShowPage();
  AddReturnFunction({this, [this] { supportUserListView->ReturnFedeOut(); }});
}

void SupportPlayerListScreen::OnUpdateButtonClick() {
  const auto service = std::make_shared<GetSupportPlayerListService>();
  service->OnCompleteHandler = {this, &SupportPlayerListScreen::OnGetSupportUser};
  service->Get();
}

// The new list may offer members whose icons are not on the device yet.
void SupportPlayerListScreen::OnGetSupportUser(const std::shared_ptr<SupportPlayerListPayload>& payload) {
  // The loader accepts only the start payload, so the new players are wrapped in one with the
  // selected area. The list is rendered from the original, which the callback holds until the
  // icons have arrived.
  LoadSupportIcons(
      Share(SupportPlayerListStartPayload{MissionAreaInformationRepository::SelectedArea(), payload->SupportPlayers}),
      {this, [this, payload] { supportUserListPayloadRenderer->Render(*payload); }});
}

void SupportPlayerListScreen::OnSupportUserSelect(const ListViewBase::Item& row) {
  if (IsGuided()) TutorialManager::DismissGuidance();
  // Recorded before the slide begins, because its completion opens the team page and passes
  // nothing along.
  SelectSupportPlayerService().Select(SupportPlayerOf(row).Id);
  supportUserListView->MoveFedeOut();
}

void SupportPlayerListScreen::OnSupportUserSelectComplete() {
  SubSceneManager::Instance()->Change<MissionTeamSelectScene>();
}

void SupportPlayerListScreen::OnCharacterIconClick(const ListViewBase::Item& row) {
  SoundPlayManager::PlaySEClickEnter1Button();
  // In the tutorial the icon answers with the sound alone, which keeps the player on the guided
  // page.
  if (IsGuided()) return;
  characterDetailCheckFlag = true;
  const SupportPlayerInformation& player = SupportPlayerOf(row);
  // The member belongs to another player, so its id and levels are handed over one by one, where
  // the team page gives a user character id.
  SetDetailOthersCharacterService().Set(player.CharacterId, player.CharacterLevel, player.ActiveSkillLevel,
                                        player.LimitBreak);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Other));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

}  // namespace Vantle
