/*
 * Picks one opened function to announce on the home page, slides its text in, and on a press takes
 * the player to the page concerned. Show chooses the function and remembers its id, plus a
 * characteristic if the function is the limit break; OnClick hands both to OpenFunction. That one
 * sets the arguments of the target page and then changes scene through ChangeByWayOf, which
 * rebuilds the history. OpenFunction and CharacteristicToBreak are static and use no state of the
 * notice, so they also work without one.
 */
#include "outgame/home/un_lock_notice.h"

#include <algorithm>

#include "assets/sound/sound_play_manager.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/enums/shared_enums.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/shared/catalogues.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_history.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"

namespace Vantle {

namespace {

constexpr Vec2 NoticeStart{-569, 419};
constexpr float NoticeEndX = -140;
constexpr float NoticeSlideTime = 2;
constexpr int LimitBreakRank = 9;

// Plants the pages that the player would have passed, so that going back leads through them.
template <class Scene, class... Passed>
void ChangeByWayOf() {
  // The rest runs as the footer's callback, so code placed after a call of ChangeByWayOf may run
  // before the scene has changed.
  HomeFooter::Instance()->Close<Scene>([] {
    // Clearing comes before the passed pages are added, or they would be lost. For
    // <CharacteristicDetailScene, TeamPortalScene, CharacteristicListScene> the portal is added
    // first and the list second. With no passed pages the fold expression does nothing and the
    // history is just emptied.
    SubSceneHistory::Instance()->Clear();
    SubSceneManager::Instance()->HideAllScene();
    (SubSceneHistory::Instance()->Add<Passed>(), ...);
    SubSceneManager::Instance()->Change<Scene>();
  });
}

}  // namespace

VANTLE_COMPONENT(UnLockNotice)

void UnLockNotice::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(message, arrow);
  BIND_ACTIONS(OnClick);
}

void UnLockNotice::Show() {
  // Hidden first and activated only when a function qualifies; if the loop finds none, the notice
  // stays hidden with id 0.
  SetActive(false);
  functionId = 0;
  SlideIn();

  auto functions = FunctionLockInformationRepository().GetAll();
  // Stable, so functions of equal level keep the repository's order. With active ones at levels
  // 12, 5 and 5, the first of the two at level 5 is announced.
  std::stable_sort(functions.begin(), functions.end(),
                   [](const auto& a, const auto& b) { return a->LevelNumber < b->LevelNumber; });
  for (const auto& function : functions) {
    // A limit break that is active but has no characteristic of sufficient rank is passed over as
    // well, and the search goes on to the next level.
    if (function->Status != GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) continue;
    if (function->FunctionId == FunctionIdConstant::FUNCTION_ID_OCCUPATION_MAXIMUMBREAK &&
        !ChooseCharacteristicToBreak())
      continue;
    SetActive(true);
    functionId = function->FunctionId;
    message->Text = function->NoticeText;
    return;
  }
}

void UnLockNotice::SlideIn() {
  message->GetNode()->SetLocalPosition(NoticeStart);
  arrow->Restart("Idle");
  // Stops a slide left from an earlier Show, so that two do not move the same label. The new one
  // changes only x, from -569 to -140.
  tween.Kill();
  tween = Animate(message).MoveAnchoredX(NoticeEndX, NoticeSlideTime).OnComplete([this] { OnMessageMoveComplete(); });
}

void UnLockNotice::OnMessageMoveComplete() { arrow->Restart("Play"); }

bool UnLockNotice::ChooseCharacteristicToBreak() {
  const auto candidate = CharacteristicToBreak();
  // Kept for OnClick. Without a candidate the old value stays, but Show then does not announce the
  // limit break, the one function that uses it.
  if (candidate) type = *candidate;
  return candidate.has_value();
}

std::optional<CharacteristicType> UnLockNotice::CharacteristicToBreak() {
  for (const CharacteristicType candidate : AllCharacteristicType::Get()) {
    const auto held = PlayerCharacteristicRepository().Find(candidate);
    // A characteristic that the player does not hold is skipped. Rank 8 is not enough; rank 9 is.
    if (held && held->Rank >= LimitBreakRank) return candidate;
  }
  return std::nullopt;
}

void UnLockNotice::OnClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  ChangeScene(functionId);
}

void UnLockNotice::ChangeScene(int function) { OpenFunction(function, type); }

// Arguments are set before each change of page that needs them. `type` matters only for the limit
// break; the rank-up case opens Soldier whatever is passed.
void UnLockNotice::OpenFunction(int function, CharacteristicType type) {
  using Id = FunctionIdConstant;
  ScreenManager* screens = ScreenManager::Instance();
  switch (function) {
    case Id::FUNCTION_ID_MEMBER_MIX:
      screens->SetArgments(MemberScreenArguments(MemberTabIndex::Training, 0));
      return ChangeByWayOf<MemberScene, TeamPortalScene>();
    case Id::FUNCTION_ID_MEMBER_AWAKE:
      screens->SetArgments(MemberScreenArguments(MemberTabIndex::Awaking, 0));
      return ChangeByWayOf<MemberScene, TeamPortalScene>();
    case Id::FUNCTION_ID_EQUIPMENT_LEVEL_UP:
      screens->SetArgments(EquipmentListScreenArguments(EquipmentListTabIndex::Equipment, true));
      return ChangeByWayOf<EquipmentListScene, TeamPortalScene>();
    case Id::FUNCTION_ID_RELEASE_OCCUPATION_SNIPER:
    case Id::FUNCTION_ID_RELEASE_OCCUPATION_ENGINEER:
    case Id::FUNCTION_ID_RELEASE_OCCUPATION_COMMANDO: return ChangeByWayOf<CharacteristicListScene, TeamPortalScene>();
    case Id::FUNCTION_ID_OCCUPATION_RANK_UP:
      screens->SetArgments(CharacteristicDetailScreenArguments(CharacteristicType::Soldier, true, false, false));
      return ChangeByWayOf<CharacteristicDetailScene, TeamPortalScene, CharacteristicListScene>();
    case Id::FUNCTION_ID_OCCUPATION_MAXIMUMBREAK:
      screens->SetArgments(CharacteristicDetailScreenArguments(type, false, true, false));
      return ChangeByWayOf<CharacteristicDetailScene, TeamPortalScene, CharacteristicListScene>();
    case Id::FUNCTION_ID_ELITE_MISSION:
      screens->SetArgments(MissionListScreenArguments(MissionListTabIndex::eliteMission));
      return ChangeByWayOf<MissionListScene>();
    case Id::FUNCTION_ID_EVENT_MISSION:
      screens->SetArgments(MissionListScreenArguments(MissionListTabIndex::eventMission));
      return ChangeByWayOf<MissionListScene>();
    case Id::FUNCTION_ID_SCOUT: return ChangeToGacha();
    case Id::FUNCTION_ID_ORDER: return ChangeByWayOf<MandateScene>();
    // An id without a page is ignored, and the player stays where they are.
    default: return;
  }
}

void UnLockNotice::ChangeToGacha() {
  // The change waits for the fade to finish, and the second white mask is put up before it starts,
  // so that the screen is already covered when the pages switch.
  UIMaskManager::GetInstance()->UIFadeMask->FadeInWhite(maskFadeInTime, [] {
    UIMaskManager::GetInstance()->UISubFrontMask->ShowWhite();
    ChangeByWayOf<GachaScene>();
  });
}

}  // namespace Vantle
