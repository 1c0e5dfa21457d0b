// The questions before a reinforcement and a limit break: the materials and the cost beside what the player holds,
// behind the function lock of each operation.
#pragma once

#include <memory>
#include <vector>

#include "core/scene/mono_singleton_base.h"
#include "domain/characteristic/characteristic_payloads.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class ImageButton;
class ItemIcon;
class Label;
struct FunctionLockInformation;

class CharacteristicReinforcementPopupItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const CharacteristicReinforcementMaterialPayload& material);
  void Hide() { SetActive(false); }

 private:
  void OnIconClick();

  Ref<ItemIcon> itemicon;
  Ref<Node> MateriaShortagelIcon;
  Ref<Label> requiredCount;
  Ref<Label> possessionCount;
  int itemId = 0;
  Tween shortage;
};

// What the two popups share. Each names its function lock and its texts.
class CharacteristicConditionPopupBase : public AnyPopup {
 public:
  void Bind(Binder& bind) override;
  void Close();
  void OnYesButtonClick();
  void OnCloseButtonClick();

 protected:
  struct Texts {
    int FunctionId;
    const char* UnlockNotice;
    const char* PossibleMessage;
    const char* LackMaterialMessage;
  };
  struct Condition {
    bool LacksMaterial = false;
    int Cost = 0;
    std::shared_ptr<Vantle::Player> Player;
    const SharedList<CharacteristicReinforcementMaterialPayload>* Materials = nullptr;
  };

  // Shows the popup in the state that its function lock allows.
  void SetUp(const Texts& texts, const Condition& condition);

  Handler<void()> OnYesButtonClickHandler;
  float delayTime = 0;

 private:
  void SetCondition(const Texts& texts, const Condition& condition);
  void ShowUnlocked();

  Ref<Label> message;
  std::vector<Ref<CharacteristicReinforcementPopupItem>> items;
  Ref<Label> labelPossessionMoney;
  Ref<Label> money;
  Ref<Label> cost;
  Ref<Label> labelUnit;
  Ref<ImageButton> yesButton;
  Ref<Node> LockKey;
  Ref<Label> ReleaseLevel;
  // The cost takes the warning colour only when the money falls short of it.
  Color costColor = Color::White;
  Color lackCostColor = Color::Red;
  std::shared_ptr<FunctionLockInformation> info;
  Tween noticeDelay;
};

class CharacteristicReinforcementPopup : public CharacteristicConditionPopupBase {
 public:
  static Ref<CharacteristicReinforcementPopup> GetInstance() {
    return MonoSingletonBase<CharacteristicReinforcementPopup>::GetInstance();
  }
  // Replaces the yes handler, also by none.
  static void Open(CharacteristicType type, Handler<void()> yesHandler, float delayTime);

  void SetParameter(const CharacteristicReinforcementConditionPayload& condition);

 private:
  std::shared_ptr<CharacteristicReinforcementConditionPayload> payload;
};

class CharacteristicLimitBreakthroughPopup : public CharacteristicConditionPopupBase {
 public:
  static Ref<CharacteristicLimitBreakthroughPopup> GetInstance() {
    return MonoSingletonBase<CharacteristicLimitBreakthroughPopup>::GetInstance();
  }
  // Keeps the earlier yes handler unless one is given.
  static void Open(CharacteristicType type, Handler<void()> yesHandler, float delayTime);

  // Shows nothing when no limit lies ahead.
  void SetParameter(const CharacteristicLimitBreakthroughConditionPayload& condition);

 private:
  std::shared_ptr<CharacteristicLimitBreakthroughConditionPayload> payload;
};

}  // namespace Vantle
