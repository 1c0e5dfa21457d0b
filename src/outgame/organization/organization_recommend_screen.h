// The window that puts the selected team together by itself, for one stat and a choice of suits. It opens on top of a
// team page, sends the new team at once and goes back.
#pragma once

#include <vector>

#include "domain/organization/recommend_organization.h"
#include "engine/tween/tween.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CanvasGroup;
class RadioButtonGroup;
class ToggleButton;

class OrganizationRecommendScene : public StandardSubScene {};

class OrganizationRecommendScreen : public ScreenBase {
 public:
  struct AttributeFilterButtons {
    Ref<ToggleButton> spadeButton, heartButton, clubsButton, diamondButton;
  };

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void Hide() override;
  void ShowFooter() override;
  void Prepare() { Display(); }

  void OnExecutionButtonClick();
  void OnResetButtonClick();

  // Hit points to luck for the buttons 0 to 6.
  RecommendOrganization GetOrganizationSortingType() const;
  // Spade, heart, clubs, diamond: those that are on.
  std::vector<Attribute> GetAttributeFilterCondition() const;

 private:
  void Reset();
  void Display();

  Ref<CanvasGroup> canvasGroup;
  Ref<RadioButtonGroup> sortingCondition;
  AttributeFilterButtons attributeFilterButtons;
  Ref<Node> window;
  Tween windowTween, fadeTween;
};

}  // namespace Vantle
