/*
 * Shows what an area drops, who appears in it and which enemies wait there, in three lists that
 * are hidden and shown together. Show hides them and starts a resource load, whose completion runs
 * Display. Display takes the three payloads from the repository, builds the rows, empties the
 * repository and reveals the lists. A tapped member leads on to the character detail scene, while
 * items and enemies open a popup with their name.
 */
#include "outgame/mission/mission_area_detail_screen.h"

#include "assets/screens/mission_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "services/member/character_detail_services.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/alert_popup.h"

namespace Vantle {

VANTLE_COMPONENT(MissionAreaDetailScene)
VANTLE_COMPONENT(MissionAreaDetailScreen)

void MissionAreaDetailScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(missionAreaDetailItemListView, missionAreaDetailCharacterListView, missionAreaDetailEnemyListView);
}

void MissionAreaDetailScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleMissionAreaDetail;
  missionAreaDetailItemListView->Initialize();
  missionAreaDetailCharacterListView->Initialize();
  missionAreaDetailEnemyListView->Initialize();
  missionAreaDetailCharacterListView->OnSelectHandler = {this, &MissionAreaDetailScreen::OnSelectCharacterList};
  missionAreaDetailItemListView->OnSelectHandler = {this, &MissionAreaDetailScreen::ShowName};
  missionAreaDetailItemListView->OnLongPressHandler = {this, &MissionAreaDetailScreen::ShowName};
  missionAreaDetailEnemyListView->OnSelectHandler = {this, &MissionAreaDetailScreen::ShowName};
  missionAreaDetailEnemyListView->OnLongPressHandler = {this, &MissionAreaDetailScreen::ShowName};
}

// The icons of items and enemies say what they are, as the members' open their detail.
void MissionAreaDetailScreen::ShowName(const ListViewBase::Item& row) {
  const auto item = row->GetComponent<MissionAreaDetailItemListViewItem>();
  const auto enemy = row->GetComponent<MissionAreaDetailEnemyListViewItem>();
  const std::string name = item ? item->Name : enemy ? enemy->Name : std::string();
  if (name.empty()) return;
  SoundPlayManager::PlaySEClickEnter1Button();
  AlertPopup::Open(name);
}

void MissionAreaDetailScreen::Show() {
  ScreenBase::Show();
  // All three lists, not the items alone: the members and enemies still hold the area shown last until Display
  // rebuilds them, and would stand beside the new area's items while its icons load.
  SetListsActive(false);
  Prepare();
}

// A return to the front only switches the lists on again. The rows built by Display are kept,
// because the payloads they came from have been cleared by then.
void MissionAreaDetailScreen::OnFront() {
  ScreenBase::OnFront();
  SetListsActive(true);
}

void MissionAreaDetailScreen::Hide() {
  SetListsActive(false);
  ScreenBase::Hide();
}

void MissionAreaDetailScreen::Prepare() {
  const auto resources = std::make_shared<LoadMissionAreaDetailResourceService>();
  // The handler is set before Load, so that Display is in place however soon the load completes.
  resources->OnCompleteHander = {this, &MissionAreaDetailScreen::Display};
  resources->Load();
}

void MissionAreaDetailScreen::Display() {
  const MissionAreaDetailPayloadRepository detail;
  missionAreaDetailItemListView->CreateChilden(detail.GetItemListPayload());
  missionAreaDetailCharacterListView->CreateChilden(detail.GetCharacterListPayload());
  missionAreaDetailEnemyListView->CreateChilden(detail.GetEnemyListPayload());
  // Clear has to follow the three reads above, which all draw on the same stored detail.
  detail.Clear();
  SetListsActive(true);
  ShowPage();
}

void MissionAreaDetailScreen::SetListsActive(bool isShown) {
  missionAreaDetailItemListView->SetActive(isShown);
  missionAreaDetailCharacterListView->SetActive(isShown);
  missionAreaDetailEnemyListView->SetActive(isShown);
}

void MissionAreaDetailScreen::OnSelectCharacterList(const ListViewBase::Item& row) {
  const int characterId = row->GetComponent<MissionAreaDetailCharacterListViewItem>()->CharacterId;
  Log::Info("Characteritem.ItemId{0}", characterId);
  // The chosen id and the Result mode are both set before the scene change, so that they are in
  // place when the detail scene opens.
  SetDetailCharacterResultService().Set(characterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Result));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

}  // namespace Vantle
