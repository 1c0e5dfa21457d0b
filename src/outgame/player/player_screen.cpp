/*
 * Runs the protagonist's page, which is in one of three states: Detail with picture and panels,
 * Whole with the picture alone, and Model with the 3D figure. Show and Relaod fetch the payload
 * and load its resources, and Render then fills the parts and puts the page back to Detail. The
 * two toggle buttons move it between states, and each state hides the button that would not fit,
 * so Whole and Model are reached only from Detail. The other buttons leave for the pages that
 * change the protagonist.
 */
#include "outgame/player/player_screen.h"

#include "assets/screens/equipment_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "core/texts/page_titles.h"
#include "data/master_repositories.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/player/player.h"
#include "domain/player/player_services.h"
#include "engine/layout/binder.h"
#include "services/player/get_player_detail_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerScene)
VANTLE_COMPONENT(PlayerScreen)

void PlayerScene::Reload() { Screen<PlayerScreen>()->Relaod(); }

void PlayerScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(modelChangeButton, changeButton, tabContents);
  BIND_PEERS(characterImage, information, tabGroup, tabAndContent, playerDetailPayloadRenderer,
             playerDetailCharacterModel);
  BIND_ACTIONS(OnModelChangeButton, OnChangeButtonChange, OnCharacteristicIconClick, OnCharacteristicButtonClick,
               OnChangeActiveSkillButtonClick, OnEquipmentButtonClick);
}

void PlayerScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderPlayer;
  tabGroup->Initialize();
  tabGroup->OnSelect.Add(this, &PlayerScreen::OnTabSelect);
}

void PlayerScreen::Show() {
  ScreenBase::Show();
  Relaod();
  ShowSubHeaer();
  ShowFooter();
}

// At once when the equipment's icon is on the device already.
void PlayerScreen::Relaod() {
  const auto payload = GetPlayerDetailService().Get();
  const auto loader = std::make_shared<PlayerSceneLoadResourceService>();
  loader->playerDetailPayload = payload;
  // The handler holds the payload itself, so what is drawn is exactly what the resources were
  // loaded for.
  loader->OnCompleteHander = {this, [this, payload] { Render(*payload); }};
  loader->Load();
}

void PlayerScreen::Render(const PlayerDetailPayload& payload) {
  constexpr int FallbackPlayerId = 1;
  playerDetailPayloadRenderer->Render(payload, tabContents);
  // Kept for OnCharacteristicButtonClick, which needs it long after the payload has been drawn.
  characteristicType = payload.Characteristic->Type;
  const auto row = MasterPlayerRepository().FindByJobAndSex(static_cast<int>(characteristicType), payload.Player->Sex);
  // The picture and the model share this id, found by characteristic and sex; if no row matches,
  // player 1 is shown. It must be set before Change2D, which loads the picture by it.
  masterPlayerId = row ? row->id : FallbackPlayerId;
  // A new payload may have changed the number and order of the tabs, so the page returns to the
  // first, and the contents are switched to match.
  tabGroup->Select(0);
  DisplayTabContent();
  // Brings the toggle in line with Change2D below, since OnModelChangeButton reads its check state
  // to choose the view.
  modelChangeButton->Check(false);
  Change2D();
  // Without animation, because the page is being set up and not changed by a tap.
  ChangeDetail(false);
}

// Leaving the page has put the model away.
void PlayerScreen::OnFront() {
  ScreenBase::OnFront();
  // Hide leaves the status alone, so Model here means the figure was showing when the page was
  // left.
  if (status == Status::Model) Change3D();
}

void PlayerScreen::Hide() {
  // The model is put away along with the page, whichever state it is in.
  playerDetailCharacterModel->Hide();
  ScreenBase::Hide();
}

void PlayerScreen::ShowFooter() { HomeFooter::Instance()->Open<PlayerScene>(); }

void PlayerScreen::DisplayTabContent() {
  // Relies on the contents having the order of the tabs, which the payload renderer sees to.
  for (int i = 0; i < std::ssize(tabContents); ++i) tabContents[i]->SetActive(i == tabGroup->SelectIndex());
}

void PlayerScreen::Change2D() {
  characterImage->Show(masterPlayerId);
  // The button between bust-up and whole figure has a use only with the picture, so it returns
  // here and goes in Change3D.
  changeButton->SetActive(true);
  playerDetailCharacterModel->Hide();
  status = Status::Detail;
}

void PlayerScreen::Change3D() {
  characterImage->Hide();
  changeButton->SetActive(false);
  playerDetailCharacterModel->Show(masterPlayerId);
  status = Status::Model;
}

void PlayerScreen::ChangeDetail(bool animation) {
  // Brings back the model button that ChangeWhole hides.
  modelChangeButton->Show();
  characterImage->ChangeLeftBustup();
  information->Show(animation);
  tabAndContent->Show(animation);
  status = Status::Detail;
}

void PlayerScreen::ChangeWhole() {
  characterImage->ChangeWhole();
  information->Hide();
  tabAndContent->Hide();
  // Without this button the model cannot be opened from the whole figure; the way there leads back
  // through Detail.
  modelChangeButton->Hide();
  status = Status::Whole;
}

void PlayerScreen::OnModelChangeButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  if (modelChangeButton->IsCheck()) {
    Change3D();
  } else {
    Change2D();
  }
}

void PlayerScreen::OnChangeButtonChange() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Any state but Detail means Whole here, as this button is hidden in Model.
  if (status == Status::Detail) {
    ChangeWhole();
  } else {
    ChangeDetail(true);
  }
}

void PlayerScreen::OnCharacteristicIconClick() { LeaveFor(SceneNameOf<CharacteristicSelectScene>); }

void PlayerScreen::OnCharacteristicButtonClick() {
  // Set before leaving, so the detail page can find the characteristic it is to show.
  ScreenManager::Instance()->SetArgments(CharacteristicDetailScreenArguments(characteristicType, false, false, false));
  LeaveFor(SceneNameOf<CharacteristicDetailScene>);
}

void PlayerScreen::OnChangeActiveSkillButtonClick() { LeaveFor(SceneNameOf<ActiveSkillSelectScene>); }

void PlayerScreen::OnEquipmentButtonClick() { LeaveFor(SceneNameOf<EquipmentListScene>); }

void PlayerScreen::LeaveFor(SceneType scene) {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Change(scene);
}

}  // namespace Vantle
