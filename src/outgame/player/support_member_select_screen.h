// Choosing the member that other players borrow. The profile popup saves the choice.
#pragma once

#include "engine/layout/binder.h"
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

// Shows the same fields as the before panel. It is a type of its own so that it can be registered
// as a separate component and bound separately by the popup.
class SupportMemberSelectChangeAfter : public SupportMemberSelectChangeBefore {};
class SupportMemberSelectChangeDifference : public StatDifferenceLabels {};

// A question before one member takes another's place, with both members' stats and what the change would do to them.
template <class T, class Before, class After, class Difference>
class MemberChangePopup : public FeatureQuestionPopup<T> {
 public:
  // `beforeMember` is null when the player no longer owns the member being replaced: only the after side is filled.
  static void Open(const MemberInformation& afterMember, const MemberInformation* beforeMember,
                   Handler<void()> yes = {}, Handler<void()> no = {}) {
    // Without an instance the question is dropped: neither handler runs, so the caller gets no
    // answer.
    const auto popup = T::GetInstance();
    if (!popup) return;
    // The panels are filled before the question is asked, so it does not appear with the figures
    // of an earlier one.
    popup->SetParameter(afterMember, beforeMember);
    popup->Ask(std::move(yes), std::move(no));
  }

  void Bind(Binder& bind) override {
    PopupBase<T>::Bind(bind);
    BIND_FIELDS(before, after, difference);
    BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
  }

  void SetParameter(const MemberInformation& afterMember, const MemberInformation* beforeMember) {
    after->SetParameter(afterMember);
    // Set on every open, in both directions: an open without a replaced member hides these two
    // panels, and the next one that has such a member must bring them back.
    before->SetActive(beforeMember != nullptr);
    difference->SetActive(beforeMember != nullptr);
    if (!beforeMember) return;
    before->SetParameter(*beforeMember);
    // The new member goes first and the replaced one second. Both have the same type, so swapped
    // arguments would still compile.
    difference->SetParameter(afterMember, *beforeMember);
  }

  // The base class depends on `T`, so `this->` is needed for the compiler to find the inherited
  // method.
  void OnYesButtonClick() { this->AnswerYes(FeatureQuestionPopup<T>::Callbacks::Forget); }
  void OnNoButtonClick() { this->AnswerNo(FeatureQuestionPopup<T>::Callbacks::Forget); }

 private:
  Ref<Before> before;
  Ref<After> after;
  Ref<Difference> difference;
};

// Passes itself as `T`, which makes the inherited static `Open` look up this popup's own instance.
class SupportMemberSelectChangePopup
    : public MemberChangePopup<SupportMemberSelectChangePopup, SupportMemberSelectChangeBefore,
                               SupportMemberSelectChangeAfter, SupportMemberSelectChangeDifference> {};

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
  // Overwritten by each tap, even one whose question is then declined; it takes effect only
  // through `OnChangePopupYes`.
  int chosenUserCharacterId = 0;
};

}  // namespace Vantle
