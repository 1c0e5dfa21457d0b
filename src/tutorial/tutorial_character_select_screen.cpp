/*
 * Lets the player look at the candidates from the saved tutorial reply, choose one and send the
 * choice. The scene makes the start request if this tutorial is current, loads the members'
 * resources and shows the screen. The screen opens and closes a candidate's details, with isClick
 * as the lock during animations, and hands the decision to the popup. The popup sends the clear
 * request, logs in again and moves on to the login bonus scene.
 */
#include "tutorial/tutorial_character_select_screen.h"

#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/texts/player_make.h"
#include "data/master_repositories.h"
#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/login/login_service.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/tips_popup.h"
#include "ui/widgets/character_large_icon.h"
#include "ui/widgets/image_button.h"

namespace Vantle {
namespace {

constexpr int MemberChoiceTutorialId = 5;

// Returns a copy of the list. The reply must have been saved before this is called, because the
// pointer is used unchecked.
std::vector<UserCharacterDto> Candidates() { return SaveTutorialStartResponseRepository().Get()->userCharacterDtoList; }

}  // namespace

VANTLE_COMPONENT(TutorialCharacterSelectScene)
VANTLE_COMPONENT(TutorialCharacterSelectFrame)
VANTLE_COMPONENT(TutorialCharacterSelectScreen)
VANTLE_COMPONENT(TutorialCharacterSelectPopup)

void TutorialCharacterSelectScene::Initialize() {
  SubSceneBase::Initialize();
  const auto tutorial = TutorialManager::GetInstance();
  // When this tutorial isn't the current one, no start request is made and the screen appears at
  // once.
  if (!tutorial->IsCurrentTutorial(MemberChoiceTutorialId)) return screen->Show();
  tutorial->OntRequestCompleteHandler = {this, &TutorialCharacterSelectScene::OnStartRequestComplete};
  tutorial->StartRequest(TutorialManager::HoldStartReply(MemberChoiceTutorialId));
}

void TutorialCharacterSelectScene::OnFront() {
  screen->ShowSubHeaer();
  screen->ShowFooter();
  screen->Show();
  SubSceneBase::OnFront();
}

void TutorialCharacterSelectScene::OnStartRequestComplete(const std::shared_ptr<CommonResponseDto>& response) {
  const auto reply = TutorialManager::GetInstance()->AcceptStartReply(response);
  // Without an accepted reply nothing more happens here, and the screen is not shown from this
  // path.
  if (!reply) return;
  // The candidates are now the player's members: their pictures come with the members' icons.
  const auto resources = std::make_shared<MemberSceneLoadResourceService>();
  resources->OnCompleteHander = {this, [this] { screen->Show(); }};
  resources->Load();
}

void TutorialCharacterSelectFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(characterName, description, hp, attack, recovery, defense, critical, avoidance);
}

void TutorialCharacterSelectFrame::SetParameter(int number) {
  // The number is an index into the candidates, not a character id. An index out of range throws,
  // and NotNull guards against a candidate that has no master row.
  const auto character =
      NotNull(MasterCharacterRepository().Find(Candidates().at(number).characterId), "the candidate");
  characterName->Text = character->name;
  description->Text = character->description;
  hp->Text = ToText(character->hitPoint);
  attack->Text = ToText(character->attack);
  recovery->Text = ToText(character->recover);
  defense->Text = ToText(character->defense);
  critical->Text = ToText(character->critical);
  avoidance->Text = ToText(character->dexterity);
  SetActive(true);
}

void TutorialCharacterSelectScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(characters, portraits, tutorialCharacterSelectFrame, tapMessage, DecisionButton);
  BIND_ACTIONS(SelectCharacterButton, OnDecisionButton);
}

void TutorialCharacterSelectScreen::Show() {
  DecisionButton->SetDisabled(true);
  // Candidates stay locked through the fade and the drop; DropInCandidates unlocks them at its
  // end.
  isClick = true;
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  TipsPopup::GetInstance()->Hide();
  ScreenBase::Show();
  const std::vector<UserCharacterDto> candidates = Candidates();
  // Slots beyond the candidates are hidden: with 4 slots and 3 candidates, the last one goes. The
  // same index serves both lists, so portraits needs an entry for each slot that has a candidate.
  for (size_t index = 0; index < characters.size(); ++index) {
    characters[index]->SetActive(index < candidates.size());
    if (index < candidates.size()) portraits[index]->LoadImageAsync(candidates[index].characterId);
  }
  const auto masks = UIMaskManager::GetInstance();
  masks->HideAll();
  // The drop is the callback of the fade, so it waits until the black mask has cleared.
  masks->UIFadeMask->FadeOutBlack(0.2f, {this, &TutorialCharacterSelectScreen::DropInCandidates});
}

void TutorialCharacterSelectScreen::DropInCandidates() {
  Tween drop = Sequence();
  // The moves run one after another, and hidden slots take their turn too: 4 slots need 4 x 0.25 =
  // 1 second before taps count.
  for (const auto& candidate : characters) drop.Append(Animate(candidate).MoveLocalY(0, 0.25f));
  drop.OnComplete([this] { isClick = false; });
}

void TutorialCharacterSelectScreen::ShowFooter() { HomeFooter::Instance()->Open<TutorialCharacterSelectScene>(); }

void TutorialCharacterSelectScreen::SelectCharacterButton(int num) {
  // The exchange tests and takes the lock in one step, so a second tap during an animation returns
  // here. The end of the opening or closing animation releases it.
  if (std::exchange(isClick, true)) return;
  // While details are open, a tap closes them whatever num is.
  isOpen ? CloseDetails() : OpenDetails(num);
}

void TutorialCharacterSelectScreen::OpenDetails(int num) {
  SoundPlayManager::PlaySEClickEnter1Button();
  characterSelectNumber = num;
  isOpen = true;
  const Ref<ImageButton> chosen = characters.at(num);
  // The others fade out in turn, and then the chosen one slides. With 4 candidates that is 3 x
  // 0.05 + 0.15 = 0.3 seconds.
  Tween opening = Sequence();
  for (const auto& other : characters) {
    if (other == chosen) continue;
    // Invisible candidates must not catch taps, so they stop being touch targets before they fade.
    other->SetRaycastTarget(false);
    opening.Append(Animate(other->GetNode()).Fade(0, 0.05f).SetEase(Ease::InQuart));
  }
  // Saved before the slide, because CloseDetails needs this x to move the candidate back.
  stratPosition = chosen->GetNode()->LocalPosition();
  opening.Append(Animate(chosen).MoveLocalX(-220, 0.15f)).OnComplete([this] {
    isClick = false;
    // The decision is possible only from here on, when the details shown belong to
    // characterSelectNumber.
    DecisionButton->SetDisabled(false);
    tutorialCharacterSelectFrame->SetParameter(characterSelectNumber);
    tapMessage->Text = GameString::TutorialCharacterSelectTapBack;
  });
}

void TutorialCharacterSelectScreen::CloseDetails() {
  SoundPlayManager::PlaySEClickCancelButton();
  // Disabled before the way back begins, so no decision can be made from details that are closing.
  DecisionButton->SetDisabled(true);
  tutorialCharacterSelectFrame->SetActive(false);
  Animate(characters.at(characterSelectNumber)).MoveLocalX(stratPosition.x, 0.15f).OnComplete([this] {
    for (const auto& candidate : characters) {
      Animate(candidate->GetNode()).Fade(1, 0.1f).SetEase(Ease::OutQuart);
      // Undoes what OpenDetails did to the others; for the chosen candidate, which was neither
      // faded nor disabled, it changes nothing.
      candidate->SetRaycastTarget(true);
    }
    tapMessage->Text = GameString::TutorialCharacterSelectTap;
    isClick = isOpen = false;
  });
}

void TutorialCharacterSelectScreen::OnDecisionButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const UserCharacterDto chosen = Candidates().at(characterSelectNumber);
  // The popup needs both ids: the first names the player's own record in the request, the second
  // the master character whose voice is played.
  TutorialCharacterSelectPopup::Open(chosen.id, chosen.characterId, [] {
    const auto masks = UIMaskManager::GetInstance();
    masks->UIFadeMask->FadeInBlack(0.5f, [masks] { masks->UISubFrontMask->ShowBlack(); });
  });
}

void TutorialCharacterSelectPopup::Open(int userCharacterId, int characterId, Handler<void()> decisionHandler) {
  const auto popup = GetInstance();
  // An empty handler leaves the one from an earlier Open in place.
  if (decisionHandler) popup->OnDecisionButtonClickHandler = std::move(decisionHandler);
  popup->userCharacterId = userCharacterId;
  popup->characterId = characterId;
  popup->Show();
}

void TutorialCharacterSelectPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_ACTIONS(OnDecisionButtonClick, OnCloseButtonClick);
}

void TutorialCharacterSelectPopup::OnDecisionButtonClick() {
  constexpr int GreetingVoice = 20;
  constexpr float GreetingSeconds = 4.5f;
  OnEnter1();
  // The mask goes up before the popup hides, so there is no moment in which the screen below is
  // uncovered.
  const Ref<UIMask> mask = UIMaskManager::GetInstance()->UISubFrontMask;
  mask->Lock = true;
  mask->ShowClear();
  Hide();
  SoundManager::GetInstance()->PlayVoice(SoundData::Type::OutGame, characterId, GreetingVoice);
  LoadingAnimationManager::Instance()->PlayLoadingAnimation();
  // The request waits 4.5 seconds, which leaves time for the voice started above.
  DelayReal(GreetingSeconds, [this] { SendChoice(); });
}

void TutorialCharacterSelectPopup::OnCloseButtonClick() {
  OnCancel();
  Hide();
}

void TutorialCharacterSelectPopup::SendChoice() {
  UIMaskManager::GetInstance()->UISubFrontMask->ShowBlack();
  const auto tutorial = TutorialManager::GetInstance();
  // The choice has to be set before ClearRequest, and the handler too, so that the reply finds its
  // receiver.
  tutorial->SetCharacterId(userCharacterId);
  tutorial->OntRequestCompleteHandler = {this, &TutorialCharacterSelectPopup::OnClearRequestComplete};
  tutorial->ClearRequest();
  OnDecisionButtonClickHandler.CallOnce();
}

void TutorialCharacterSelectPopup::OnClearRequestComplete(const std::shared_ptr<CommonResponseDto>& response) {
  // Only an accepted clear reply leads to the new login; otherwise the flow stops here.
  if (!TutorialManager::GetInstance()->AcceptClearReply(response)) return;
  const auto login = std::make_shared<LoginService>();
  login->OnSuccessHandler.Add(this, &TutorialCharacterSelectPopup::OnLoginSuccess);
  login->ReLogin();
}

void TutorialCharacterSelectPopup::OnLoginSuccess() {
  TutorialManager::GetInstance()->SetUIBlocksRaycasts(true);
  CommonHeader::GetInstance()->Hide();
  HomeFooter::Instance()->Hide();
  SubSceneManager* pages = SubSceneManager::Instance();
  for (const auto& page : pages->GetLoadedScenes()) {
    // This scene's own page is only reserved for unloading, while the other loaded pages are
    // unloaded right away.
    page->SceneNam() == SceneNameOf<TutorialCharacterSelectScene> ? pages->AddReserveUnloadScene(page)
                                                                  : pages->UnloadScene(page);
  }
  // The change of scene is the callback of closing the footer, so it comes after it.
  HomeFooter::Instance()->Close<LoginBonusScene>([] { SubSceneManager::Instance()->Change<LoginBonusScene>(); });
}

}  // namespace Vantle
