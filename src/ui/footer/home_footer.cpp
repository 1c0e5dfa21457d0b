/*
 * Slides the bar and its separate return, menu and mission buttons between fixed slots, and turns
 * clicks into changes of page. Open and Close each choose a set of slots and pass it to SlideTo,
 * which frees the status at the end and then runs the handler. Most click methods put the change
 * of page in that handler, so the next page starts only after the slide. The status is the one
 * guard against overlapping slides.
 */
#include "ui/footer/home_footer.h"

#include <algorithm>

#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/application/build_settings.h"
#include "core/texts/messages.h"
#include "core/texts/units.h"
#include "domain/friend/friend_information.h"
#include "domain/presentbox/present_information.h"
#include "domain/reward/mandate_information.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/layout/binder.h"
#include "services/member/get_character_over_count_service.h"
#include "ui/framework/feature_popups.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/infomation_popup.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {
namespace {

constexpr int LargestBadgeCount = 99;

// A count of 99 is shown as a centred number, while 100 shows the fixed overflow text aligned to
// the end. At 0 the text is still written, but the badge is inactive.
void ShowFooterBadge(Node& badge, Label& number, int count) {
  const bool overflows = count > LargestBadgeCount;
  badge.SetActive(count >= 1);
  number.Text = overflows ? GameString::Count99Plus : std::to_string(count);
  number.Style.Align = overflows ? Alignment::End : Alignment::Center;
}

}  // namespace

VANTLE_COMPONENT(HomeFooter)

Ref<HomeFooter> HomeFooter::Instance() { return MonoSingletonBase<HomeFooter>::GetInstance(); }

void HomeFooter::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(rectTransform, menuCanvasGroup, menuButton, returnButton, missionLargeButton, menuButtons,
              footerButtonGroup, footerMenuRectTransforms, missionLargeButtonRectTransforms, mandateIcon,
              mandateIconNum, PresentItem, PresentItemNum, friendRequestIcon, friendRequestIconNum);
  BIND_ACTIONS(OnReturnButtonClick, OnMenuButtonClick, OnHomeButtonClick, OnMissionButtonClick, OnTeamButtonClick,
               OnMemberButtonClick, OnItemButtonClick, OnMandateButtonClick, OnPresentBoxButtonClick,
               OnGachaButtonClick);
}

// Places the bar and the mission button at their outer slots at once, without a tween. The
// recorded slots are not touched: they begin as None, which no target contains, so the very first
// slide takes the full MOVE_TIME.
void HomeFooter::Initialize() {
  status = FooterStatus::None;
  SetEnableButton(false);
  rectTransform->AnchoredPosition = {0, GetFooterMenuPosition(FooterMenuPosition::Bottom).y};
  missionLargeButton->GetNode()->AnchoredPosition.x = GetMissionButtonPosition(MissionLargeButtonPosition::Out).x;
}

// The canvas group is switched as a whole; the return, menu and mission buttons are also switched
// one by one through their raycast targets.
void HomeFooter::SetEnableButton(bool flag) {
  menuCanvasGroup->Interactable = flag;
  returnButton->SetRaycastTarget(flag);
  menuButton->SetRaycastTarget(flag);
  missionLargeButton->SetRaycastTarget(flag);
}

// The values stand in the order of Slots: mission, return, menu, bar. On the home page the return
// button is thus at Low while the menu button and the bar are at Up.
HomeFooter::Slots HomeFooter::SlotsWhenOpen(SceneType scene) {
  using enum FooterMenuPosition;
  if (scene == SceneNameOf<HomeScene>) return {MissionLargeButtonPosition::In, Low, Up, Up};
  if (scene == SceneNameOf<MenuScene>) return {MissionLargeButtonPosition::Out, Top, Top, Up};
  return {MissionLargeButtonPosition::Out, Up, Up, Bottom};
}

// Depends on the page being left as well as the next one, so it must run while the old page is
// still current. From home to home the slots stay as they are when open. Between two ordinary
// pages the result equals their open slots, so nothing has to move.
HomeFooter::Slots HomeFooter::SlotsWhenClosed(SceneType nextScene) {
  using enum FooterMenuPosition;
  constexpr auto Out = MissionLargeButtonPosition::Out;
  const bool fromHome = SubSceneManager::Instance()->IsCurrent<HomeScene>();
  const bool fromMenu = SubSceneManager::Instance()->IsCurrent<MenuScene>();
  const bool toHome = nextScene == SceneNameOf<HomeScene>;
  if (fromHome && toHome) return SlotsWhenOpen(nextScene);
  if (fromHome || toHome) return {Out, Low, Up, Bottom};
  if (!fromMenu && nextScene == SceneNameOf<InGameScene>) return {Out, Low, Low, Bottom};
  return {Out, Up, Up, Bottom};
}

void HomeFooter::Open(SceneType scene, bool isMenuHide) {
  if (status != FooterStatus::None) return Log::Warning("Failed HomeFooter.Open: {0}", scene);
  status = FooterStatus::Open;
  // The buttons take their places before the bar starts to rise. Pages other than home and the
  // menu leave the last arrangement as it was.
  if (scene == SceneNameOf<HomeScene>) footerButtonGroup[0]->ArrangementButton();
  if (scene == SceneNameOf<MenuScene>) footerButtonGroup[1]->ArrangementButton();
  SlideTo(SlotsWhenOpen(scene), isMenuHide, [this] { SetEnableButton(true); });
}

void HomeFooter::Close(SceneType nextScene, Handler<void()> closeHandler, bool isMenuHide) {
  if (status != FooterStatus::None) {
    return Log::Warning("Failed HomeFooter.Close: {0}_{1}", nextScene, tween ? "True" : "False");
  }
  // Reached only by an accepted close, so a refused one leaves the buttons as they were.
  status = FooterStatus::Close;
  SetEnableButton(false);
  SlideTo(SlotsWhenClosed(nextScene), isMenuHide, std::move(closeHandler));
}

// On real time: the diamond shop also opens over a paused battle.
void HomeFooter::SlideTo(Slots target, bool isMenuHide, Handler<void()> onArrival) {
  // Applied before the comparison below, so that showing or hiding the menu button alone still
  // counts as a move.
  if (isMenuHide) target.menuButtonPosition = FooterMenuPosition::Low;
  // Records the new slots and compares the old ones with them. Equal slots give a duration of 0,
  // but the sequence is still built, because its completion is what resets the status and runs the
  // handler.
  const float seconds = std::exchange(slots, target) == target ? 0 : MOVE_TIME;
  const auto raise = [&](const Ref<Node>& node, FooterMenuPosition slot) {
    return Animate(node).MoveAnchoredY(GetFooterMenuPosition(slot).y, seconds);
  };
  tween = Sequence()
              .Join(Animate(missionLargeButton)
                        .MoveAnchoredX(GetMissionButtonPosition(slots.missionButtonPosition).x, seconds))
              .Join(raise(returnButton->GetNode(), slots.returnButtonPosition))
              .Join(raise(menuButton->GetNode(), slots.menuButtonPosition))
              .Join(raise(rectTransform, slots.footerButtonPosition))
              .UseRealTime()
              .OnComplete([this, onArrival = std::move(onArrival)] {
                // Reset first, so that the handler can itself call Open or Close without being
                // refused.
                status = FooterStatus::None;
                onArrival();
              });
}

void HomeFooter::ChangeScene(SceneType scene) {
  // The handler keeps its own copy of the name, as it runs after this call has returned.
  Close(scene, [name = std::string(scene)] { SubSceneManager::Instance()->StartOver(name); });
}

// The slots count from 1 and the array from 0: Bottom (1) reads element 0 and Top (4) element 3.
// None would wrap round to a huge index, and at() throws.
Vec2 HomeFooter::GetFooterMenuPosition(FooterMenuPosition slot) const {
  return footerMenuRectTransforms.at(static_cast<size_t>(slot) - 1)->AnchoredPosition;
}

Vec2 HomeFooter::GetMissionButtonPosition(MissionLargeButtonPosition slot) const {
  return missionLargeButtonRectTransforms.at(static_cast<size_t>(slot) - 1)->AnchoredPosition;
}

SceneType HomeFooter::GetPrevScene() {
  const auto previous = SubSceneManager::Instance()->GetLastAt(1);
  return previous ? SceneType(previous->SceneNam()) : SceneNameOf<HomeScene>;
}

void HomeFooter::SetMandateIcon(int completedCount) { ShowFooterBadge(*mandateIcon, *mandateIconNum, completedCount); }
void HomeFooter::SetPresentItemIcon(int count) { ShowFooterBadge(*PresentItem, *PresentItemNum, count); }

// Capped before it is shown, so this badge never takes the overflow form: 150 requests read as 99.
void HomeFooter::SetFriendRequestIcon(int count) {
  ShowFooterBadge(*friendRequestIcon, *friendRequestIconNum, std::min(count, LargestBadgeCount));
}

void HomeFooter::ShowNoticeCounts() {
  SetMandateIcon(static_cast<int>(MandateInformationRepository().FindByStatus(MandateStatus::Completed).size()));
  SetPresentItemIcon(PresentItemInformationRepository::UserMailTotalCount());
  SetFriendRequestIcon(FriendRequestInformationRepository().Count());
}

void HomeFooter::ClickEnter1() { SoundPlayManager::PlaySEClickEnter1Button(); }
void HomeFooter::ClickCancel() { SoundPlayManager::PlaySEClickCancelButton(); }

// The sound comes first and is heard even if the close is then refused.
void HomeFooter::ClickTo(SceneType scene) {
  ClickEnter1();
  ChangeScene(scene);
}

// The previous page is looked up only to choose the slots for the slide; Return makes the actual
// change.
void HomeFooter::CloseAndReturn() {
  Close(GetPrevScene(), [] { SubSceneManager::Instance()->Return(); });
}

void HomeFooter::OnReturnButtonClick() {
  ClickCancel();
  const auto screen = ScreenManager::Instance()->Current;
  // A page with its own return function takes over the click, and the footer starts no close here.
  if (!screen || !screen->ExistsReturnFunction()) return CloseAndReturn();
  // A trace of development builds: in the player's log it would read as something gone wrong.
  if constexpr (BuildSettings::IsDevelopment) Log::Warning(screen->TypeName());
  screen->CallReturnFanction();
}

// Works as a toggle: on the menu page it goes back, elsewhere it adds the menu once the slide has
// ended.
void HomeFooter::OnMenuButtonClick() {
  ClickEnter1();
  if (status != FooterStatus::None) return Log::Warning("status:{0}", status == FooterStatus::Open ? "Open" : "Close");
  if (SubSceneManager::Instance()->IsCurrent<MenuScene>()) return CloseAndReturn();
  Close<MenuScene>([] { SubSceneManager::Instance()->Add<MenuScene>(); });
}

void HomeFooter::OnHomeButtonClick() {
  ClickEnter1();
  // A close that is going to be refused must not leave every page hidden.
  if (status == FooterStatus::None) {
    SubSceneHistory::Instance()->Clear();
    SubSceneManager::Instance()->HideAllScene();
  }
  Close<HomeScene>([] { SubSceneManager::Instance()->Change<HomeScene>(); });
}

void HomeFooter::OnMissionButtonClick() {
  ClickEnter1();
  const int overCount = GetCharacterOverCountService().Get();
  // Over the limit, only the popup opens; the footer neither slides nor changes its status.
  if (overCount >= 1) return FeaturePopups::Get().OpenMemberLimitOver(overCount);
  // The arguments go with the change only once the footer has taken it: a refused close loses the change, and the
  // record would be left for whichever page opened next.
  Close<MissionListScene>([] {
    ScreenManager::Instance()->SetArgments(MissionListScreenArguments(MissionListTabIndex::normalMission));
    SubSceneManager::Instance()->StartOver(std::string(SceneNameOf<MissionListScene>));
  });
}

void HomeFooter::OnGachaButtonClick() {
  ClickEnter1();
  TransitionService::TransitionToGacha();
}

void HomeFooter::OnUpdate() {
  // The key reaches here only when no close, no or back button answered it (Input::KeyDown). Quitting is offered only
  // while the bar itself can be touched, so never over something that is open without such a button.
  if (!Input::WasKeyPressed(KeyCode::Back)) return;
  // Looked up only in a frame with a key press. The mission button stands for the whole bar in
  // this test.
  const auto targets = TouchTargets();
  const bool isBarReachable = std::any_of(targets.begin(), targets.end(), [this](const TouchTarget& target) {
    return target.Receiver == missionLargeButton->GetNode();
  });
  if (!isBarReachable) return;
  ClickEnter1();
  InfomationPopup::GetInstance()->Close();
  ConfirmPopup::Open(GameString::ApplicationQuitConfirmMessage, [] { Stage::Quit(); });
}

}  // namespace Vantle
