// The row of an area, the two kinds of list that show it, and their renderers.
#pragma once

#include "domain/mission/mission_payloads.h"
#include "outgame/mission/image_plates.h"
#include "outgame/mission/mission_widgets.h"
#include "outgame/mission/sliding_list_view.h"
#include "ui/framework/payload_renderer.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

struct MasterAreaBonusInformationDto;

class MissionAreaListViewItem : public ListViewItemBase {
 public:
  int AreaId = 0;
  ItemHandler OnDetailButtonClickHandler;

  static int AreaIdOf(const Ref<ListViewItemBase>& row) { return row->GetComponent<MissionAreaListViewItem>()->AreaId; }

  void Bind(Binder& bind) override;
  void SetParams(const MissionAreaInformation& area);
  void OnClickDetailButton() { OnDetailButtonClickHandler(this); }

 private:
  struct PlateImages {
    SpritePtr plateNomal, plateEvent, plateElite;
  };
  // Of the preferred level, which follows the plate so that it reads on it.
  struct NoteColors {
    Color normal = Color::White, event = Color::White, elite = Color::White;
  };

  void SetAreaNameColor(MissionType type);
  void SetPlate(MissionType type);
  void AreaBonus(MissionType type);
  void updateTime();
  void ShowStatus(const MissionAreaInformation& area);
  void GreyOut(MissionType type);

  PlateImages plateImages;
  NoteColors noteColors;
  AchievedIconImages achievedIconImages;
  Ref<Image> plate, achievedIcon, usekey;
  Ref<MissionHintLabel> hintLabel;
  Ref<MissionAttributeItem> missionAttributeItem;
  Ref<AreaImagePlate> areaImagePlate;
  Ref<Label> missionAreaName, preferredLevel, actionPoint, waveCount, areaBonusName, areaBonusTime;
  Ref<ImageButton> ClickDetailButton;
  std::shared_ptr<MasterAreaBonusInformationDto> masterAreaBonusInformation;
};

// The areas of one mission.
class MissionAreaListView : public SlidingListView {
 public:
  ListViewItemBase::ItemHandler OnDetailButtonClickHandler;

  void CreateChildren(const SharedList<MissionAreaInformation>& areas);
};

class MissionAreaListPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const MissionAreaListPayload& payload);
  // The list for the type of the first area. Empty when there are no areas.
  Ref<MissionAreaListView> ListFor(const MissionAreaListPayload& payload) const;

 private:
  Ref<MissionAreaListView> NormalMissionAreaListView, EliteMissionAreaListView, EventMissionAreaListView;
};

// Areas of all three types together. Its rows do not slide.
class MaterialAreaListView : public ListViewBase {
 public:
  ListViewItemBase::ItemHandler OnDetailButtonClickHandler;

  void Bind(Binder& bind) override;
  void CreateChildren(const SharedList<MissionAreaInformation>& areas);

 private:
  TemplatePtr NormalMissionAreaListViewItem, EventMissionAreaListViewItem, EliteMissionAreaListViewItem;
};

class MaterialAreaListPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const MissionAreaListPayload& payload) { materialAreaList->CreateChildren(payload.MissionAreas); }

 private:
  Ref<MaterialAreaListView> materialAreaList;
};

}  // namespace Vantle
