/*
 * Drives the organization page: it fetches the start payload, loads its resources, draws the
 * selected team and routes taps to other pages. Show and Relaod both store a fresh payload and go
 * through LoadAssetBundle, whose completion renders it and calls Display. From there, and from the
 * team tabs, OnSelectSetNumber draws one team and records its number on the logged-in player. Tabs
 * count from 0, team numbers from 1. During the party tutorial the page also raises and lowers
 * some of its nodes, and the final button sends the clear request, whose accepted reply leads on
 * to the next tutorial scene.
 */
#include "outgame/organization/organization_screen.h"

#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "core/constants/game_constant.h"
#include "core/texts/page_titles.h"
#include "domain/organization/all_maincharacter.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "services/member/character_detail_services.h"
#include "services/organization/organization_services.h"
#include "services/organization/select_organization_change_member_service.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_message_window.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/team_save.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

// The steps of the team tutorial that this page shows something more for.
constexpr int StepPointAtEquipment = 3;
constexpr int StepPointAtMembers = 5;
constexpr int StepComplete = 7;
constexpr float TutorialClearFadeTime = 0.2f;

// The shared exit of handlers that sound a tap and leave. A caller with arguments for the next
// page must set them before calling, as OnLongPressCharacter does.
void ChangeTo(SceneType scene) {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Change(scene);
}

}  // namespace

VANTLE_COMPONENT(OrganizationScene)
VANTLE_COMPONENT(OrganizationScreen)

void OrganizationScene::Reload() { Screen<OrganizationScreen>()->Relaod(); }

void OrganizationScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(ui, uiTutorial, Equipment, MemberFrame, tutorialCompliteButton);
  BIND_PEERS(playerFrame, teamFrame, teamSelectRadioButtons, organizationStartPayloadRenderer,
             organizationSelectPayloadRenderer);
  BIND_ACTIONS(OnPlayerDetailgButtonClick, OnCharacteristicChangetButtonClick, OnEquipment1ChangetButtonClick,
               OnEquipment2ChangeButtonClick, OnChangeActiveSkillButton, OnEquipmentButtonClick, OnMemberButtonClick,
               OnTrainingButtonClick, OnAwakingButtonClick, OnRecommendButtonClick, OnTutorialCompliteButtonClick);
}

void OrganizationScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleOrganization;
  // RaisedNode ignores Raise while its node is null, so both are handed their nodes here, after
  // Bind has filled the fields.
  raisedEquipment.node = Equipment;
  raisedMemberFrame.node = MemberFrame;
  teamFrame->Initialize();
  teamFrame->OnSelectCharacterHandler = {this, &OrganizationScreen::OnSelectMember};
  teamFrame->OnLongPressCharacterHandler = {this, &OrganizationScreen::OnLongPressCharacter};
  teamSelectRadioButtons->Initialize();
  teamSelectRadioButtons->OnSelect = {this, &OrganizationScreen::SelectSetNumber};
  // Stays hidden until GuideTutorial meets StepComplete.
  tutorialCompliteButton->SetActive(false);
  Hide();
}

void OrganizationScreen::Show() {
  ScreenBase::Show();
  content->SetActive(false);  // Until the team is drawn.
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  // Kept in the field because the completion handler in LoadAssetBundle reads it from there once
  // loading ends.
  organizationStartPayload = OrganizationStartService().Start();
  LoadAssetBundle({this, &OrganizationScreen::ShowFooter});
  const bool isGuided = IsGuided();
  // While the tutorial guides, the page's own group lets taps through and the tutorial layer is
  // switched on. Both are set on each Show, so a page opened after the tutorial works normally
  // again.
  ui->BlocksRaycasts = !isGuided;
  uiTutorial->SetActive(isGuided);
  if (isGuided) GuideTutorial();
}

void OrganizationScreen::OnFront() {
  // Guidance may run again for a step already shown. Raise returns early when the node is already
  // in the layer, so the remembered home stays the page's own parent and Lower can still restore
  // it.
  if (IsGuided()) GuideTutorial();
  ScreenBase::OnFront();
}

// The page is coming back to the front, which opens the footer.
void OrganizationScreen::Relaod() {
  organizationStartPayload = OrganizationStartService().Start();
  LoadAssetBundle({});
}

void OrganizationScreen::ShowFooter() { HomeFooter::Instance()->Open<OrganizationScene>(); }

void OrganizationScreen::LoadAssetBundle(Handler<void()> onDisplayed) {
  const auto resources = std::make_shared<OrganizationSceneLoadResourceService>();
  resources->organizationStartPayload = organizationStartPayload;
  // The order matters: the start payload is drawn first, Display then draws the selected team and
  // reveals the content, and only after that is the caller told. Show uses that last call to open
  // the footer.
  resources->OnCompleteHander = {this, [this, onDisplayed = std::move(onDisplayed)] {
                                   organizationStartPayloadRenderer->Render(*organizationStartPayload);
                                   Display();
                                   onDisplayed();
                                 }};
  resources->Load();
}

void OrganizationScreen::Display() {
  // The player's team number starts at 1 and the tabs at 0: team 3 selects tab 2, and
  // OnSelectSetNumber(2) turns it back into team 3.
  const int index = PlayerRepository::LoggedInPlayer().PartySetNumber - 1;
  teamSelectRadioButtons->Select(index);
  OnSelectSetNumber(index);
  content->SetActive(true);
  ShowSubHeaer();
}

void OrganizationScreen::OnSelectSetNumber(int index) {
  // This render also fills the protagonist's panel, which the start payload's renderer does not
  // touch.
  organizationSelectPayloadRenderer->Render(*SelectOrganizationService().Select(index + 1));
  PlayerRepository::LoggedInPlayer().SetPartySetNumber(index + 1);
  // Runs last, when the logged-in player already carries the new team number.
  AllMaincharacter::UpdatePartyMember();
}

// Only the selected team is ever sent, so its changes must go before another takes its place.
void OrganizationScreen::SelectSetNumber(int index) {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Must precede OnSelectSetNumber, which overwrites the player's team number. Going from team 2
  // to tab 3, the number is still 2 during this call and becomes 4 in the next.
  SaveTeamOnLeaving(SceneNameOf<OrganizationScene>);
  OnSelectSetNumber(index);
}

bool OrganizationScreen::IsGuided() {
  // Asked anew on each call and not cached, so the handlers follow the tutorial's current state.
  return TutorialManager::GetInstance()->IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY);
}

// The step of the last entry decides what the page shows; a step without entries here shows nothing more.
void OrganizationScreen::GuideTutorial() {
  const auto tutorial = TutorialManager::GetInstance();
  const auto entries = tutorial->GetScriptParamList(SceneNameOf<OrganizationScene>, PlayTiming::SceneStart, true);
  // The tutorial gets the list before the check below, so it is also called with a null or empty
  // one.
  tutorial->OutGameTutorial(entries);
  if (!entries || entries->empty()) return;
  // With entries ending in step 5 the member frame is raised, in step 3 the equipment. Earlier
  // entries in the list have no say in this.
  switch (entries->back().Step) {
    case StepComplete:
      TutorialArrow::GetInstance()->Hide();
      tutorialCompliteButton->SetActive(true);
      break;
    case StepPointAtMembers: raisedMemberFrame.Raise(uiTutorial); break;
    case StepPointAtEquipment: raisedEquipment.Raise(uiTutorial); break;
    default: break;
  }
}

void OrganizationScreen::OnSelectMember(int slotNumber) {
  SoundPlayManager::PlaySEClickEnter1Button();
  SelectOrganizationChangeMemberService().Select(slotNumber);
  if (IsGuided()) {
    TutorialManager::DismissGuidance();
    // Puts the frame back under its old parent and at its old sibling position before the scene
    // changes. It does nothing if the tutorial was at another step and never raised the frame.
    raisedMemberFrame.Lower();
  }
  SubSceneManager::Instance()->Change<OrganizationMemberSelectScene>();
}

void OrganizationScreen::OnLongPressCharacter(int userCharacterId) {
  // Leaves before the sound and the scene change, both for an empty slot and while the tutorial
  // guides.
  if (userCharacterId == 0 || IsGuided()) return;
  SetDetailCharacterService().Set(userCharacterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Nomal));
  ChangeTo(SceneNameOf<CharacterDetailScene>);
}

void OrganizationScreen::OnPlayerDetailgButtonClick() { ChangeTo(SceneNameOf<PlayerScene>); }

void OrganizationScreen::OnCharacteristicChangetButtonClick() { ChangeTo(SceneNameOf<CharacteristicSelectScene>); }

void OrganizationScreen::OnEquipment1ChangetButtonClick() {
  if (IsGuided()) {
    TutorialManager::DismissGuidance();
    // As with the member frame, the node goes home before the page is left.
    raisedEquipment.Lower();
  }
  ChangeTo(SceneNameOf<EquipmentSelectScene>);
}

void OrganizationScreen::OnChangeActiveSkillButton() { ChangeTo(SceneNameOf<ActiveSkillSelectScene>); }

void OrganizationScreen::OnEquipmentButtonClick() { SubSceneManager::Instance()->Change<EquipmentListScene>(); }

void OrganizationScreen::OnMemberButtonClick() { SubSceneManager::Instance()->Change<MemberScene>(); }

void OrganizationScreen::OnTrainingButtonClick() {
  // Training and awaking open the same scene as the member button and differ only by the tab named
  // here, so the arguments must be set before the change.
  ScreenManager::Instance()->SetArgments(MemberScreenArguments(MemberTabIndex::Training, 0));
  SubSceneManager::Instance()->Change<MemberScene>();
}

void OrganizationScreen::OnAwakingButtonClick() {
  ScreenManager::Instance()->SetArgments(MemberScreenArguments(MemberTabIndex::Awaking, 0));
  SubSceneManager::Instance()->Change<MemberScene>();
}

void OrganizationScreen::OnRecommendButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Adds the scene, where the other handlers change to theirs.
  SubSceneManager::Instance()->Add<OrganizationRecommendScene>();
}

// Sends the clear request and hides the button, so that a second tap cannot send it again while
// the reply is awaited.
void OrganizationScreen::OnTutorialCompliteButtonClick() {
  clearTutorial();
  tutorialCompliteButton->SetActive(false);
}

void OrganizationScreen::clearTutorial() {
  const auto tutorial = TutorialManager::GetInstance();
  // Set before the request goes out, so the reply finds its handler in place.
  tutorial->OntRequestCompleteHandler = {this, &OrganizationScreen::onTutorialClearRequestComplete};
  tutorial->ClearRequest();
}

void OrganizationScreen::onTutorialClearRequestComplete(const std::shared_ptr<CommonResponseDto>& response) {
  // A wrong reply or a refusal is logged there, and the page stays.
  const auto tutorial = TutorialManager::GetInstance();
  if (!tutorial->AcceptClearReply(response)) return;
  tutorial->HideUiTutorialMask();
  TutorialMessageWindow::GetInstance()->Close();
  CommonHeader::GetInstance()->Hide();
  HomeFooter::Instance()->Hide();
  // The scene change below is requested right after this call and not from its callback, which
  // only turns the second mask black.
  UIMaskManager::GetInstance()->UIFadeMask->FadeInBlack(
      [] { UIMaskManager::GetInstance()->UISubFrontMask->ShowBlack(); }, TutorialClearFadeTime);
  SubSceneManager::Instance()->Change<TutorialCharacterSelectScene>();
}

}  // namespace Vantle
