/*
 * Shows the window in which the player picks one stat and the suits for an automatic team. Show
 * opens it with a short scale and fade, and Hide plays the reverse. The execute button reads both
 * choices, passes them to the recommending service, marks the team pages for reload and returns.
 * The choices live in the buttons themselves, and the two getters translate them when asked.
 */
#include "outgame/organization/organization_recommend_screen.h"

#include "assets/sound/sound_play_manager.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "services/organization/organization_recommend_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

constexpr float OpeningScale = 0.7f;
constexpr float ClosingScale = 0.8f;
constexpr float ScaleTime = 0.15f;
constexpr float FadeTime = 0.5f;

}  // namespace

VANTLE_COMPONENT(OrganizationRecommendScene)
VANTLE_COMPONENT(OrganizationRecommendScreen)

void OrganizationRecommendScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(canvasGroup, sortingCondition, attributeFilterButtons.spadeButton, attributeFilterButtons.heartButton,
              attributeFilterButtons.clubsButton, attributeFilterButtons.diamondButton, window);
  BIND_ACTIONS(OnExecutionButtonClick, OnResetButtonClick);
}

void OrganizationRecommendScreen::Initialize() {
  sortingCondition->Initialize();
  Reset();
}

// The starting choice is the first stat with every suit on. Show does not call this, so reopening
// the window does not by itself clear the last choice.
void OrganizationRecommendScreen::Reset() {
  sortingCondition->Select(0);
  for (const auto& toggle : {attributeFilterButtons.spadeButton, attributeFilterButtons.heartButton,
                             attributeFilterButtons.clubsButton, attributeFilterButtons.diamondButton})
    toggle->Check(true);
}

void OrganizationRecommendScreen::Show() {
  ScreenBase::Show();
  Display();
  ShowFooter();
}

void OrganizationRecommendScreen::Display() {
  content->SetActive(true);
  canvasGroup->BlocksRaycasts = true;
  canvasGroup->Alpha = 0;
  window->Scale = Vec3::All(OpeningScale);
  // A closing animation may still be running. Left alive, its OnComplete would switch the content
  // off under the window that has just reopened.
  windowTween.Kill();
  fadeTween.Kill();
  windowTween = Animate(window).Scale(1, ScaleTime);
  fadeTween = Animate(canvasGroup).Fade(1, FadeTime).SetEase(Ease::OutQuart);
}

void OrganizationRecommendScreen::Hide() {
  windowTween.Kill();
  fadeTween.Kill();
  // The content goes off when the scaling ends at 0.15 s, not when the 0.5 s fade does. OutQuart
  // is fast at first: at 0.3 of its time it has covered 1 - 0.7^4, about 76 percent.
  windowTween = Animate(window).Scale(ClosingScale, ScaleTime).OnComplete([this] { content->SetActive(false); });
  fadeTween = Animate(canvasGroup).Fade(0, FadeTime).SetEase(Ease::OutQuart);
  // Set at once, so the buttons cannot be pressed again while the window closes; Display turns it
  // back on.
  canvasGroup->BlocksRaycasts = false;
}

void OrganizationRecommendScreen::ShowFooter() { HomeFooter::Instance()->Open<OrganizationRecommendScene>(); }

RecommendOrganization OrganizationRecommendScreen::GetOrganizationSortingType() const {
  const int index = sortingCondition->GetIndex();
  // The stats start at 1 in the enum and the buttons at 0, hence the shift by one. Button 0 gives
  // 1, and the last button, 6, gives Luck; -1 or 7 is outside the range and gives None.
  const bool isCriterion = index >= 0 && index < static_cast<int>(RecommendOrganization::Luck);
  return isCriterion ? static_cast<RecommendOrganization>(index + 1) : RecommendOrganization::None;
}

std::vector<Attribute> OrganizationRecommendScreen::GetAttributeFilterCondition() const {
  std::vector<Attribute> attributes;
  const std::pair<const Ref<ToggleButton>&, Attribute> toggles[] = {
      {attributeFilterButtons.spadeButton, Attribute::Spade},
      {attributeFilterButtons.heartButton, Attribute::Heart},
      {attributeFilterButtons.clubsButton, Attribute::Clubs},
      {attributeFilterButtons.diamondButton, Attribute::Diamond},
  };
  for (const auto& [toggle, attribute] : toggles) {
    // With every suit off the result is empty, and it goes to the service like that.
    if (toggle->IsCheck()) attributes.push_back(attribute);
  }
  return attributes;
}

void OrganizationRecommendScreen::OnExecutionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  RecommendingOrganizationMemberService().Recommend(GetAttributeFilterCondition(), GetOrganizationSortingType());
  SubSceneManager* scenes = SubSceneManager::Instance();
  // Marked before Return, so that whichever team page comes back loads the new members.
  scenes->SetReload<OrganizationScene>();
  scenes->SetReload<MissionTeamSelectScene>();
  scenes->Return();
}

void OrganizationRecommendScreen::OnResetButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  Reset();
}

}  // namespace Vantle
