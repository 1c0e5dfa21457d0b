/*
 * Fills two pages: one lists the active skills of a characteristic, the other replaces the
 * selected team's skill. Show on either page fetches a payload from a service and hands it to a
 * renderer, which passes the skills on to the list view. On the second page a tap stores the row
 * and opens a popup, and a yes there changes the team through the stored row before
 * ReturnAfterTeamChange decides where to go.
 */
#include "outgame/activeskill/active_skill_screens.h"

#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/activeskill/active_skill_services.h"
#include "outgame/activeskill/team_change_return.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/feature_confirm_popups.h"

namespace Vantle {

VANTLE_COMPONENT(ActiveSkillListPayloadRenderer)
VANTLE_COMPONENT(ActiveSkillSelectListPayloadRenderer)
VANTLE_COMPONENT(ActiveSkillListScene)
VANTLE_COMPONENT(ActiveSkillListScreen)
VANTLE_COMPONENT(ActiveSkillSelectScene)
VANTLE_COMPONENT(ActiveSkillSelectScreen)
VANTLE_COMPONENT(ActiveSkillChangeCompletePopup)

void ActiveSkillListPayloadRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(listView);
}

void ActiveSkillListPayloadRenderer::Render(const ActiveSkillListPayload& payload) {
  listView->CreateChildren(payload.ActiveSkills);
}

void ActiveSkillSelectListPayloadRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(currentActiveSkill, listView);
}

void ActiveSkillSelectListPayloadRenderer::Render(const ActiveSkillSelectListPayload& payload) {
  currentActiveSkill->SetParameter(payload.CurrentActiveSkill);
  // The popup learns the skill in use here, at render time, because the later tap passes it only
  // the new skill's description.
  ActiveSkillChangePop::GetInstance()->SetbeforeParameter(payload.CurrentActiveSkill);
  listView->CreateChildren(payload.ActiveSkills);
}

void ActiveSkillListScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(listView, renderer);
}

void ActiveSkillListScreen::Initialize() {
  listView->Initialize();
  HeaderTitle = GameString::SubHeaderActiveSkillList;
}

void ActiveSkillListScreen::Show() {
  ScreenBase::Show();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  // The type is read at each Show rather than in Initialize, so the same page can list another
  // characteristic the next time.
  const auto arguments = GetArgments<ActiveSkillListScreenArguments>();
  renderer->Render(*GetActiveSkillListService().Get(arguments.Type));
  ShowSubHeaer();
  content->SetActive(true);
  ShowFooter();
}

void ActiveSkillListScreen::ShowFooter() { HomeFooter::Instance()->Open<ActiveSkillListScene>(); }

void ActiveSkillSelectScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(currentActiveSkill, listView, renderer);
}

void ActiveSkillSelectScreen::Initialize() {
  currentActiveSkill->Initialize();
  listView->Initialize();
  listView->OnSelectHandler.Add(this, &ActiveSkillSelectScreen::OnListSelect);
  HeaderTitle = GameString::SubHeaderActiveSkillSelect;
}

void ActiveSkillSelectScreen::Show() {
  ScreenBase::Show();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  renderer->Render(*GetActiveSkillSelectListService().Get());
  content->SetActive(true);
  ShowSubHeaer();
  ShowFooter();
}

void ActiveSkillSelectScreen::ShowFooter() { HomeFooter::Instance()->Open<ActiveSkillSelectScene>(); }

void ActiveSkillSelectScreen::OnListSelect(const ListViewBase::Item& item) {
  selectedItem = item->GetComponent<ActiveSkillListViewItem>();
  // An item may have no skill row, or a row cleared with null; neither opens the popup. The row is
  // stored before this check, so such a tap still replaces the earlier selection.
  if (!selectedItem || !selectedItem->SkillInformation) return;
  ActiveSkillChangePop::Open(selectedItem->SkillInformation->Description,
                             {this, &ActiveSkillSelectScreen::OnChangePopupYes});
}

void ActiveSkillSelectScreen::OnChangePopupYes() {
  // Checked again because the answer comes later than the tap, and the ID is read from the row
  // only now.
  if (!selectedItem || !selectedItem->SkillInformation) return;
  ChangeActiveSkillService().Change(selectedItem->SkillInformation->Id);
  // Emptied so that a second yes stops at the check above instead of changing the team twice.
  selectedItem = {};
  // Has to follow the change: unless a team page opened this one, it saves the team at once.
  ReturnAfterTeamChange(&ActiveSkillChangeCompletePopup::Open);
}

}  // namespace Vantle
