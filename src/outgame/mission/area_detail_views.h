// The three icon grids of the area detail: items, members and enemies.
#pragma once

#include "base/ordered_map.h"
#include "domain/mission/mission_area_detail.h"
#include "outgame/mission/image_plates.h"
#include "ui/framework/list_view_base.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

struct MasterCharacterDto;

class MissionAreaDetailItemListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const MissionAreaDetailPayload& entry, const Ref<RectClip>& mask);

  // The item's name and what it is for, for a tap or a hold on the icon.
  std::string Name;

 private:
  Ref<ItemIcon> icon;
};

class MissionAreaDetailItemListView : public ListViewBase {
 public:
  void CreateChilden(const SharedList<MissionAreaDetailPayload>& entries);
};

class MissionAreaDetailCharacterListViewItem : public ListViewItemBase {
 public:
  int CharacterId = 0;

  void Bind(Binder& bind) override;
  void SetParameter(const MasterCharacterDto& character, const Ref<RectClip>& mask);
  bool Selectable() const { return selectable; }
  void SetSelectable(bool value);

 private:
  Ref<CharacterIcon> icon;
  Ref<RarityIcon> rarityIcon;
  bool selectable = true;
};

class MissionAreaDetailCharacterListView : public ListViewBase {
 public:
  // An entry whose item is no member's makes no row.
  void CreateChilden(const SharedList<MissionAreaDetailPayload>& entries);
  Ref<MissionAreaDetailCharacterListViewItem> GetItem(int characterId) const { return itemTable.Get(characterId); }

 private:
  OrderedMap<int, Ref<MissionAreaDetailCharacterListViewItem>> itemTable;
};

class MissionAreaDetailEnemyListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const MissionAreaDetailEnemyPayload& entry);

  // The enemy's name, for a tap or a hold on the icon.
  std::string Name;

 private:
  Ref<EnemyIcon> icon;
  Ref<Node> LabelBoss;
};

class MissionAreaDetailEnemyListView : public ListViewBase {
 public:
  static constexpr int NPC = 2;  // The enemy type of allies, who are not listed.

  void CreateChilden(const SharedList<MissionAreaDetailEnemyPayload>& entries);
};

}  // namespace Vantle
