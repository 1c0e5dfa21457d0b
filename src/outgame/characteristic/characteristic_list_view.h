// The rows of characteristics, with the function locks of the three that open with the player's level and the chain
// of their unlock notices.
#pragma once

#include <memory>

#include "domain/characteristic/characteristic_payloads.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class CharacteristicIcon;
class Label;
class SaveFunctionUnlockService;

class CharacteristicListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const std::shared_ptr<CharacteristicPayload>& payload);
  // Shown greyed, deaf to taps, with the level at which it opens blinking.
  void Lock(int levelNumber);
  void UnLock();
  bool IsLocked() const { return locked; }
  void OnDetailButtonClick();
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;

  std::shared_ptr<CharacteristicPayload> Characteristic;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { blink.Kill(); }

 private:
  Ref<CharacteristicIcon> characteristicIcon;
  Ref<Label> characteristicName;
  Ref<Label> rank;
  Ref<Label> effectiveName;
  Ref<Label> effectiveTail;
  Ref<Node> lockKey;
  Ref<Label> releaseLevel;
  Ref<Node> mask;
  Ref<Node> detailButton;
  Tween blink;
  bool locked = false;
};

class CharacteristicListView : public ListViewBase {
 public:
  void CreateChildren(const SharedList<CharacteristicPayload>& payloads);
  // A negative index appends.
  Ref<CharacteristicListViewItem> CreateChild(const std::shared_ptr<CharacteristicPayload>& payload, int index);
  void UpdateContentHeight() {}  // The grid takes the height of its rows.

 private:
  Ref<CharacteristicListViewItem> MakeItem(const std::shared_ptr<CharacteristicPayload>& payload, int index);
  void ApplyFunctionLock(CharacteristicListViewItem& item) const;
  // The notices of the Sniper, then the Engineer, then the Command characteristic, each after the last was saved.
  void StartUnlockChain(int step);
  void OnUnlockNoticeClosed(int step, int id);

  std::weak_ptr<SaveFunctionUnlockService> saveFunctionUnlockService;
};

// The selected team's characteristic, above the list of the others.
class CurrentCharacteristic : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize() {}
  void SetParameter(const std::shared_ptr<CharacteristicPayload>& payload) { item->SetParameter(payload); }

 private:
  Ref<CharacteristicListViewItem> item;
};

}  // namespace Vantle
