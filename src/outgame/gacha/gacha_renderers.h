// Show the schedule, a change of group or page, and the result of a draw on the scout page.
#pragma once

#include "domain/gacha/gacha_payloads.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class GachaButtonSet;
class GachaEffect;
class GachaPortalContent;
class GachaResultCharacterListView;
class GachaResultContent;
class GachaScreen;
class GachaTitle;
class GachaUseItemCountFrame;
class GachaView;
class Label;
class PickUpMember;
class ToggleButton;

// What all four show: a page's buttons and the balance that pays for them.
class GachaOfferRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowOffer(const std::shared_ptr<GachaButtonPayload>& buttons, int useItemId, int useItemCount) const;

 private:
  Ref<GachaButtonSet> gachaButtonSet;
  Ref<GachaUseItemCountFrame> gachaUseItemCountFrame;
};

class SelectGachaPagePayloadRenderer : public GachaOfferRenderer {
 public:
  void Render(const SelectGachaPagePayload& payload) const;
};

// The two that open a group on its first page.
class GachaGroupRenderer : public GachaOfferRenderer {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowGroup(GachaPageGroupType group);

  Ref<GachaView> gachaView;

 private:
  void OnTitleImageLoadComplete() const;

  Ref<GachaTitle> gachaTitle;
  Ref<Node> characterListButton;
  Ref<Label> groupSwitchLabel;
};

class SelectGachaPageGroupPayloadRenderer : public GachaGroupRenderer {
 public:
  void Render(const GachaPageGroupPayload& payload);
};

class GachaListPayloadRenderer : public GachaGroupRenderer {
 public:
  void Bind(Binder& bind) override;
  void Render(const GachaListPayload& payload);

 private:
  Ref<ToggleButton> groupChangeButton;
};

class GachaResultPayloadRenderer : public GachaOfferRenderer {
 public:
  void Bind(Binder& bind) override;
  void Render(const GachaResultPayload& payload);

 private:
  void ShowShortage(int itemId) const;
  void OnEffectComplete() const;

  Ref<GachaScreen> gachaScreen;
  Ref<GachaEffect> gachaEffect;
  Ref<GachaResultCharacterListView> gachaResultCharacterListView;
  Ref<GachaPortalContent> portalContent;
  Ref<GachaResultContent> resultContent;
  Ref<PickUpMember> pickUpMember;
  Ref<Node> content;
};

}  // namespace Vantle
