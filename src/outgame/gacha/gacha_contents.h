// The two faces of the scout page: the portal with its pages and buttons, and the result of a draw.
#pragma once

#include "outgame/gacha/gacha_buttons.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class CharacterIcon;
class GachaView;
class PickUpMember;
class RarityIcon;
class SelectGachaPageGroupPayloadRenderer;
class SelectGachaPagePayloadRenderer;
class ToggleButton;

class GachaContentBase : public Component {
 public:
  virtual void Initialize() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
};

class GachaPortalContent : public GachaContentBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void OnGroupButtonChange();
  // The buttons and the balance of the page that the carousel shows.
  void RenderSelectedPage();

 private:
  void Render();
  void LoadAssetBundle();
  void OnLoadAssetBundle();

  Ref<GachaView> gachaView;
  Ref<ToggleButton> groupChangeButton;  // On for the friend group.
  Ref<SelectGachaPagePayloadRenderer> selectGachaPagePayloadRenderer;
  Ref<SelectGachaPageGroupPayloadRenderer> selectGachaPageGroupPayloadRenderer;
  Ref<PickUpMember> pickUpMember;
};

class GachaResultCharacterListViewItem : public ListViewItemBase {
 public:
  std::shared_ptr<Vantle::MemberInformation> MemberInformation;

  void Bind(Binder& bind) override;
  void SetParameter(const GachaResultCharacterPayload& payload, const Ref<RectClip>& mask);

 private:
  Ref<CharacterIcon> characterIcon;
  Ref<Node> newLabel;
  Ref<RarityIcon> rarityIcon;
};

class GachaResultCharacterListView : public ListViewBase {
 public:
  void CreateChildren(const SharedList<GachaResultCharacterPayload>& members);

 private:
  void CreateChild(const GachaResultCharacterPayload& payload);
  void OnListItemClick(const Item& item);
};

class GachaResultContent : public GachaContentBase {
 public:
  GachaClickHandler OnClickGachaButtonHandler;

  void Bind(Binder& bind) override;
  void Initialize() override { gachaResultCharacterListView->Initialize(); }
  // An empty slot hides its button, which would offer a scout of another page.
  void SetButton(const GachaButtonPayload& buttons);
  void OnOnceGachaButtonClick() { OnClickGachaButtonHandler(onceGachaButton->GachaInformation); }
  void OnMultipleGachaButtonClick() { OnClickGachaButtonHandler(multipleGachaButton->GachaInformation); }

 private:
  Ref<GachaResultCharacterListView> gachaResultCharacterListView;
  Ref<GachaButton> onceGachaButton;
  Ref<GachaButton> multipleGachaButton;
};

}  // namespace Vantle
