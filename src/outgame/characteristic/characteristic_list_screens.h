// The list of the player's characteristics, and the choice of the selected team's characteristic.
#pragma once

#include "outgame/characteristic/characteristic_list_view.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CharacteristicListPayloadRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const SharedList<CharacteristicPayload>& payloads);

 private:
  Ref<CharacteristicListView> listView;
};

class CharacteristicSelectPayloadRenderer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Render(const CharacteristicListPayload& payload);

 protected:
  Ref<CurrentCharacteristic> currentCharacteristic;
  Ref<CharacteristicListView> listView;
};

// Shows the new characteristic, puts the old one back into the list and goes back to the team, if it came from one.
class ChangeCharacteristicPayloadRenderer : public CharacteristicSelectPayloadRenderer {
 public:
  void Render(const ChangeCharacteristicPayload& payload);
};

// Both pages build their list anew from the stores whenever they come to the front.
class CharacteristicListScreenBase : public ScreenBase {
 public:
  void Show() override;
  void OnFront() override;

 protected:
  virtual void Prepare() = 0;
};

class CharacteristicListScene : public StandardSubScene {};

class CharacteristicListScreen : public CharacteristicListScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void ShowFooter() override;

 private:
  void Prepare() override;
  void OnListSelect(const ListViewBase::Item& item);

  Ref<CharacteristicListView> listView;
  Ref<CharacteristicListPayloadRenderer> renderer;
};

class CharacteristicSelectScene : public StandardSubScene {};

class CharacteristicSelectScreen : public CharacteristicListScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void ShowFooter() override;

 private:
  void Prepare() override;
  void OnListSelect(const ListViewBase::Item& item);
  void OnChangePopupYes();

  Ref<CurrentCharacteristic> currentCharacteristic;
  Ref<CharacteristicListView> listView;
  Ref<CharacteristicSelectPayloadRenderer> renderer;
  Ref<ChangeCharacteristicPayloadRenderer> changeRenderer;
  Ref<CharacteristicListViewItem> selectedItem;  // From the tap until the change is done.
};

}  // namespace Vantle
