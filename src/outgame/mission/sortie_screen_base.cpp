/*
 * Gives the pages on the way to a battle their footer, member limit popup, tutorial test and way
 * back, with the scene passed to the constructor telling the footer which page it serves.
 */
#include "outgame/mission/sortie_screen_base.h"

#include "base/format.h"
#include "core/constants/game_constant.h"
#include "domain/item/item_information.h"
#include "domain/mission/mission_area_detail.h"
#include "domain/tutorial/tutorial_state.h"
#include "services/member/get_character_over_count_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/limit_popups.h"

namespace Vantle {

void SortieScreenBase::ShowFooter() { HomeFooter::Instance()->Open(ownScene); }

// The count is passed on even when it is 0; whether to open is decided in the popup.
void SortieScreenBase::ShowMemberLimitOverPopup() { MemberLimitOverPopup::Open(GetCharacterOverCountService().Get()); }

bool SortieScreenBase::IsGuided() {
  return TutorialState().IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_PLAY_INGAME);
}

std::string SortieScreenBase::HeldKeyCountText() { return ToText(ItemInformationRepository().CountOf(EventKeyItemId)); }

void SortieScreenBase::OpenAreaDetail(int areaId) {
  // The setters append, and a tap whose page never opened would have left its entries behind.
  MissionAreaDetailPayloadRepository().Clear();
  const SetAreaDetailListService detail;
  // The lists are filled before the page changes, because the change itself carries no area id.
  detail.SetItemList(areaId);
  detail.SetCharacterList(areaId);
  detail.SetEnemyList(areaId);
  SubSceneManager::Instance()->Change<MissionAreaDetailScene>();
}

void SortieScreenBase::ShowPage() {
  content->SetActive(true);
  ShowSubHeaer();
  HomeFooter::Instance()->Show();
  ShowFooter();
}

void SortieScreenBase::ReturnToward(SceneType scene) {
  // The page goes back from the callback, once the footer has closed.
  HomeFooter::Instance()->Close(scene, [] { SubSceneManager::Instance()->Return(); });
}

}  // namespace Vantle
