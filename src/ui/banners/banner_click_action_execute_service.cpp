/*
 * Turns a banner's type into an action: a page inside the game, the notice popup or the browser.
 * Only the page type looks further, at the banner's screen id, to choose between the mission
 * list's tabs and the gacha.
 */
#include "ui/banners/banner_click_action_execute_service.h"

#include "core/application/application_setting.h"
#include "core/constants/ui_constant.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/master_records.h"
#include "engine/window/desktop.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/infomation_popup.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {
namespace {

// The master data carries these as plain numbers. A number outside the three matches no case, and
// the tap then does nothing.
enum class BannerType : int { OpenPage = 1, OpenNotice = 2, OpenBrowser = 3 };

void OpenMissionListOn(MissionListTabIndex tab) {
  // The tab is captured by value because the callback may run after this function has returned.
  // The arguments are set before the scene starts over, so that it finds the chosen tab.
  HomeFooter::Instance()->Close<MissionListScene>([tab] {
    ScreenManager::Instance()->SetArgments(MissionListScreenArguments(tab));
    SubSceneManager::Instance()->StartOver<MissionListScene>();
  });
}

void OpenBannerPage(int screenId) {
  switch (screenId) {
    case ScreenIdConstant::SCREEN_ID_NORMAL_MISSION_LIST: return OpenMissionListOn(MissionListTabIndex::normalMission);
    case ScreenIdConstant::SCREEN_ID_ELITE_MISSION_LIST: return OpenMissionListOn(MissionListTabIndex::eliteMission);
    case ScreenIdConstant::SCREEN_ID_EVENT_MISSION_LIST: return OpenMissionListOn(MissionListTabIndex::eventMission);
    case ScreenIdConstant::SCREEN_ID_GACHA_LIST: return TransitionService::TransitionToGacha();
    default: return;
  }
}

}  // namespace

void BannerClickActionExecuteService::Execute(const MasterBannerDto& masterBannerDto) const {
  switch (static_cast<BannerType>(masterBannerDto.bannerType)) {
    case BannerType::OpenPage: OpenBannerPage(masterBannerDto.locationScreenId); break;
    case BannerType::OpenNotice:
      // The address comes from the game configuration, not from the banner's own row.
      InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().noticeSiteUrl);
      break;
    case BannerType::OpenBrowser: Desktop::OpenUrl(masterBannerDto.locationUrl); break;
  }
}

}  // namespace Vantle
