// The diamond shop, which lists the packs on offer. It can also be opened over a battle.
#pragma once

#include "domain/shop/diamond_shop.h"
#include "ui/framework/list_view_base.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class Label;

class GetDiamondShopListService {
 public:
  // Limited packs first, each group in the table's order.
  std::shared_ptr<DiamondShopListPayload> Get() const;
};

class DiamondShopListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const DiamondShopSaleItem& pack, const Ref<RectClip>& mask);

  int Id = 0;

 private:
  Ref<Label> Description, Price, AdditionalDescription;
  Ref<class ItemIcon> ItemIcon;
};

class DiamondShopListView : public ListViewBase {
 public:
  // Only the packs that may still be bought.
  void CreateChildren(const SharedList<DiamondShopSaleItem>& packs);
};

class DiamondShopScene : public StandardSubScene {};

class DiamondShopScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void Reload() override;
  void Hide() override;
  void OnBackward() override;
  void Dispose() override;
  void ShowFooter() override;

 private:
  bool IsOverBattle() const;
  void PrepareForDisplay();
  void SetOperable(bool operable);
  void OnClickSpecifiedCommercialTransactionsButton();
  void OnClickShikinButton();
  void OnPackSelect(const ListViewBase::Item& pack);

  DiamondShopArguments diamondShopArguments;
  Ref<DiamondShopListView> diamondShopListView;
  bool isOperable = true;
};

}  // namespace Vantle
