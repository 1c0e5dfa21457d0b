// The list of a characteristic's active skills, and the choice of the selected team's skill.
#pragma once

#include "core/texts/equipment.h"
#include "outgame/activeskill/active_skill_list_view.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/popups/return_choice_popup.h"

namespace Vantle {

struct ActiveSkillListPayload;
struct ActiveSkillSelectListPayload;

class ActiveSkillListPayloadRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const ActiveSkillListPayload& payload);

 private:
  Ref<ActiveSkillListView> listView;
};

class ActiveSkillSelectListPayloadRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const ActiveSkillSelectListPayload& payload);

 private:
  Ref<CurrentActiveSkill> currentActiveSkill;
  Ref<ActiveSkillListView> listView;
};

class ActiveSkillListScene : public StandardSubScene {};

class ActiveSkillListScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void Hide() override { content->SetActive(false); }
  void ShowFooter() override;

 private:
  Ref<ActiveSkillListView> listView;
  Ref<ActiveSkillListPayloadRenderer> renderer;
};

class ActiveSkillSelectScene : public StandardSubScene {};

class ActiveSkillSelectScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

 private:
  void OnListSelect(const ListViewBase::Item& item);
  void OnChangePopupYes();

  Ref<CurrentActiveSkill> currentActiveSkill;
  Ref<ActiveSkillListView> listView;
  Ref<ActiveSkillSelectListPayloadRenderer> renderer;
  Ref<ActiveSkillListViewItem> selectedItem;  // From the tap until the change is done.
};

// Asks whether to go back to the team or to the protagonist after a change made from the protagonist's page.
class ActiveSkillChangeCompletePopup : public ReturnChoicePopup<ActiveSkillChangeCompletePopup> {
 public:
  static constexpr const char* const& Message = GameString::ActiveSkillCompleteMessage;
  static constexpr bool ButtonSound = false;

  void Bind(Binder& bind) override {
    ReturnChoicePopup::Bind(bind);
    BIND_ACTIONS(OnPlayerDetailButtonClick);
  }
  void OnPlayerDetailButtonClick() { ReturnToProtagonist(); }
};

}  // namespace Vantle
