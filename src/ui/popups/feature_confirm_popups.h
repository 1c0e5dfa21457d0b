// The questions that come before a change of skill or characteristic, a scouting and a training.
#pragma once

#include <string>

#include "core/enums/shared_enums.h"
#include "core/texts/equipment.h"
#include "ui/framework/popup_base.h"
#include "ui/popups/return_choice_popup.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

class CharacteristicIcon;
class CharacterListView;
struct CharacteristicChangedDifferencePayload;
struct MemberListPayload;
struct PlayerActiveSkillInformation;
struct PlayerCharacteristic;

// A yes or no whose callback runs while the popup is still closing.
template <class T>
class FeatureQuestionPopup : public PopupBase<T> {
 protected:
  enum class Callbacks { Keep, Forget };

  // A callback that is not given keeps the one stored before.
  void Ask(Handler<void()> yes, Handler<void()> no) {
    if (yes) OnYesButtonClickHandler = std::move(yes);
    if (no) OnNoButtonClickHandler = std::move(no);
    this->Show();
  }
  void AnswerYes(Callbacks callbacks) {
    this->OnEnter1();
    Answer(OnYesButtonClickHandler, callbacks);
  }
  void AnswerNo(Callbacks callbacks) {
    this->OnCancel();
    Answer(OnNoButtonClickHandler, callbacks);
  }

 private:
  // A copy: the stored callbacks may be forgotten before the chosen one runs.
  void Answer(Handler<void()> chosen, Callbacks callbacks) {
    this->Hide();
    if (callbacks == Callbacks::Forget) OnYesButtonClickHandler = OnNoButtonClickHandler = nullptr;
    chosen();
  }

  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;
};

class ActiveSkillChangePop : public FeatureQuestionPopup<ActiveSkillChangePop> {
 public:
  static void Open(const std::string& description, Handler<void()> yes = {}, Handler<void()> no = {});

  void Bind(Binder& bind) override;
  // The skill in use; null for none.
  void SetbeforeParameter(const std::shared_ptr<PlayerActiveSkillInformation>& skill);
  void OnYesButtonClick() { AnswerYes(Callbacks::Forget); }
  void OnNoButtonClick() { AnswerNo(Callbacks::Forget); }

 private:
  Ref<Label> before;
  Ref<Label> after;
};

class CharacteristicChangeBefore : public StatLabels {
 public:
  void Bind(Binder& bind) override;
  virtual void SetParameter(const PlayerCharacteristic& characteristic);

 private:
  Ref<CharacteristicIcon> characteristicIcon;
  Ref<Label> rank;
  Ref<Label> activeSkillDescription;
};

// Differs only in the percent sign of its critical rate.
class CharacteristicChangeAfter : public CharacteristicChangeBefore {
 public:
  void SetParameter(const PlayerCharacteristic& characteristic) override;
};

class CharacteristicChangeDifference : public StatDifferenceLabels {
 public:
  void SetParameter(const CharacteristicChangedDifferencePayload& payload);
};

// A yes marks the team as changed in OrganizationChangeFlags.
class CharacteristicChangePopup : public FeatureQuestionPopup<CharacteristicChangePopup> {
 public:
  static void Open(CharacteristicType afterType, Handler<void()> yes = {}, Handler<void()> no = {});

  void Bind(Binder& bind) override;
  void SetParameter(CharacteristicType afterType);
  void OnYesButtonClick();
  void OnNoButtonClick() { AnswerNo(Callbacks::Forget); }

 private:
  Ref<CharacteristicChangeBefore> before;
  Ref<CharacteristicChangeAfter> after;
  Ref<CharacteristicChangeDifference> difference;
};

// Asks which page to go back to.
class CharacteristicChangeCompletePopup : public ReturnChoicePopup<CharacteristicChangeCompletePopup> {
 public:
  static constexpr const char* const& Message = GameString::CharacteristicChangeCompleteScreenChangeMessage;
  static constexpr bool ButtonSound = true;

  void Bind(Binder& bind) override {
    ReturnChoicePopup::Bind(bind);
    BIND_ACTIONS(OnPlayerDetailButtonClick);
  }
  void OnPlayerDetailButtonClick() { ReturnToProtagonist(); }
};

class GachaConfirmationPopup : public FeatureQuestionPopup<GachaConfirmationPopup> {
 public:
  static void Open(const std::string& message, Handler<void()> yes = {}, Handler<void()> no = {});

  void Bind(Binder& bind) override;
  void OnYesButtonClick() { AnswerYes(Callbacks::Keep); }
  void OnNoButtonClick() { AnswerNo(Callbacks::Keep); }

 private:
  Ref<Label> message;
};

// Shows the members that a training would use up.
class TrainingComfirmationPopup : public FeatureQuestionPopup<TrainingComfirmationPopup> {
 public:
  static Ref<TrainingComfirmationPopup> Open(const std::shared_ptr<MemberListPayload>& payload,
                                             const std::string& message, Handler<void()> yes = {},
                                             Handler<void()> no = {});

  void Bind(Binder& bind) override;
  void OnYesButtonClick();
  void OnNoButtonClick();

 private:
  Ref<CharacterListView> characterListView;
  Ref<Label> message;
};

}  // namespace Vantle
