// Choosing the member for one slot of a team, with a before and after comparison when the slot is filled already.
// The change stays on the device; the team page sends it later.
#pragma once

#include "outgame/organization/raised_node.h"
#include "outgame/player/support_member_select_screen.h"
#include "ui/widgets/character_list_view.h"

namespace Vantle {

class CanvasGroup;
class ImageButton;
class PossessionCount;

// Rates are shown with their percent sign here.
class OrganizationMemberChangeBefore : public SupportMemberSelectChangeBefore {
 public:
  void SetParameter(const MemberInformation& member);
};

class OrganizationMemberChangeAfter : public OrganizationMemberChangeBefore {};
class OrganizationMemberChangeDifference : public StatDifferenceLabels {};

class OrganizationMemberChangePopup
    : public MemberChangePopup<OrganizationMemberChangePopup, OrganizationMemberChangeBefore,
                               OrganizationMemberChangeAfter, OrganizationMemberChangeDifference> {};

class OrganizationMemberSelectScene : public StandardSubScene {
 public:
  void Reload() override;
};

class OrganizationMemberSelectScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;
  // After a new sort, or a change of protection on the detail page.
  void Relaod();

  void OnSortButtonClick();
  void OnRemoveButtonClick();
  void OnMemberLimitExpandButtonClick();
  void AddLoad() {}  // Every member is in the list from the start.

 private:
  void Prepare();
  void Fill(const SharedList<MemberPayload>& members);
  // The leader can be replaced but not taken out, and an empty slot has nothing to take out.
  void ApplyRemoveButtonRule();
  void OnCharacterSelect(const ListViewBase::Item& item);
  void OnCharacterLongPress(const ListViewBase::Item& item);
  void OnChangePopupYes();
  // What every change does next: the team pages show it when they come back.
  static void Leave();
  static bool IsGuided();

  Ref<CharacterListView> characterListView;
  Ref<ImageButton> removeButton;
  Ref<CharacterListViewItem> characterListViewItem;
  Ref<CanvasGroup> ui;
  Ref<Node> uiFront;
  Ref<Node> Viewport;
  RaisedNode raisedViewport;
  Ref<PossessionCount> memberCount;
  Ref<Node> boxMessage;
};

}  // namespace Vantle
