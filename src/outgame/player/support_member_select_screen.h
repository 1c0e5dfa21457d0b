// Choosing the member that other players borrow. The profile popup saves the choice.
#pragma once

#include "ui/framework/list_view_base.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/popups/feature_confirm_popups.h"

namespace Vantle {

class CharacterIcon;
class RarityIcon;

class SupportMemberSelectChangeBefore : public StatLabels {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const MemberInformation& member);

 private:
  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreak;
  Ref<Label> level;
};

class SupportMemberSelectChangeAfter : public SupportMemberSelectChangeBefore {};
class SupportMemberSelectChangeDifference : public StatDifferenceLabels {};

class SupportMemberSelectChangePopup : public FeatureQuestionPopup<SupportMemberSelectChangePopup> {
 public:
  // `beforeMember` is null when the player no longer owns the support member.
  static void Open(const MemberInformation& afterMember, const MemberInformation* beforeMember,
                   Handler<void()> yes = {}, Handler<void()> no = {});

  void Bind(Binder& bind) override;
  void SetParameter(const MemberInformation& afterMember, const MemberInformation* beforeMember);
  void OnYesButtonClick() { AnswerYes(Callbacks::Forget); }
  void OnNoButtonClick() { AnswerNo(Callbacks::Forget); }

 private:
  Ref<SupportMemberSelectChangeBefore> before;
  Ref<SupportMemberSelectChangeAfter> after;
  Ref<SupportMemberSelectChangeDifference> difference;
};

class SupportMemberSelectScene : public StandardSubScene {
 public:
  void Reload() override;
};

class SupportMemberSelectScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;
  void Relaod();
  void OnSortButtonClick();

 private:
  void LoadAssetBundle();
  void Prepare();
  void OnCharacterSelect(const ListViewBase::Item& item);
  void OnCharacterLongPress(const ListViewBase::Item& item);
  void OnChangePopupYes();

  Ref<CharacterListView> characterListView;
  int chosenUserCharacterId = 0;
};

}  // namespace Vantle
