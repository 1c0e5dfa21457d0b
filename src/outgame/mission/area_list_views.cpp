/*
 * Fills the rows that show mission areas, and the two kinds of list that hold them. A renderer
 * passes a payload's areas to a list, which gives each new row its detail handler and calls
 * SetParams; the row then sets its texts, plate, bonus and status. The mission renderer chooses
 * one of three lists by the type of the first area, while the material list chooses a row template
 * for each area. A row with a daily bonus keeps refreshing itself through a delayed call.
 */
#include "outgame/mission/area_list_views.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "core/constants/game_constant.h"
#include "core/texts/missions.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"

namespace Vantle {

namespace {

// Empty for a type that is none of the three.
template <class T>
T ByMissionType(MissionType type, const T& normal, const T& event, const T& elite) {
  switch (type) {
    case MissionType::Nomal: return normal;
    case MissionType::Event: return event;
    case MissionType::Elite: return elite;
  }
  // The lists rely on this empty value: a null list makes Render do nothing, and a null template
  // makes the material list skip the area.
  return {};
}

const char* AreaStatusName(AreaStatus status) {
  switch (status) {
    case AreaStatus::New: return "New";
    case AreaStatus::Active: return "Active";
    case AreaStatus::Clear: return "Clear";
    case AreaStatus::Undeveloped: return "Undeveloped";
  }
  return "";
}

const char* EvaluationStatusName(MissionEvaluationStatus status) {
  if (status == MissionEvaluationStatus::None) return "None";
  return status == MissionEvaluationStatus::Achieved ? "Achieved" : "NotAchieved";
}

}  // namespace

VANTLE_COMPONENT(MissionAreaListViewItem)
VANTLE_COMPONENT(MissionAreaListView)
VANTLE_COMPONENT(MissionAreaListPayloadRenderer)
VANTLE_COMPONENT(MaterialAreaListView)
VANTLE_COMPONENT(MaterialAreaListPayloadRenderer)

void MissionAreaListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(plateImages.plateNomal, plateImages.plateEvent, plateImages.plateElite, achievedIconImages.notAchieved,
              achievedIconImages.achieved, plate, achievedIcon, usekey, hintLabel, missionAttributeItem, areaImagePlate,
              missionAreaName, preferredLevel, actionPoint, waveCount, areaBonusName, areaBonusTime, ClickDetailButton);
  BIND_OPTIONAL(noteColors.normal, noteColors.event, noteColors.elite);
  BIND_ACTIONS(OnClickDetailButton);
}

void MissionAreaListViewItem::SetParams(const MissionAreaInformation& area) {
  // Set before the rest because AreaBonus, called further down, looks the bonus up by this member.
  AreaId = area.AreaId;
  missionAreaName->Text = area.AreaName;
  SetAreaNameColor(area.Type);
  areaImagePlate->LoadImageSync(area.AssetbundleId);
  missionAttributeItem->SetAttribute(area);
  usekey->SetActive(area.UseItemCategoryId == GameConstant::ITEM_CATEGORY_ID_MISSION_KEY);
  SetPlate(area.Type);
  preferredLevel->Text = Format(GameString::AreaPreferredLevelFormat, area.PreferredLevel);
  // A level of zero or less hides the label, whatever text it was just given.
  preferredLevel->SetActive(area.PreferredLevel > 0);
  AreaBonus(area.Type);
  actionPoint->Text = Format(GameString::AreaRequiredActionPointFormat, area.RequiredActionPoint);
  waveCount->Text = Format(GameString::AreaWaveCountFormat, area.WaveCount);
  Log::Info("[ma]################### areaId : {0}\nname : {1}\nstate : {2}\ne-state : {3}\n", AreaId, area.AreaName,
            AreaStatusName(area.Status), EvaluationStatusName(area.EvaluationStatus));
  // Comes after SetAreaNameColor, since greying out an elite area replaces the white name colour
  // set there.
  ShowStatus(area);
  achievedIcon->SetActive(!area.EvaluationInformations.empty());
  achievedIcon->Sprite = achievedIconImages.For(area);
}

void MissionAreaListViewItem::SetAreaNameColor(MissionType type) {
  missionAreaName->Color = type == MissionType::Nomal ? Color::FromBytes(80, 60, 20) : Color::White;
}

void MissionAreaListViewItem::SetPlate(MissionType type) {
  plate->Sprite = ByMissionType(type, plateImages.plateNomal, plateImages.plateEvent, plateImages.plateElite);
  preferredLevel->Color = ByMissionType(type, noteColors.normal, noteColors.event, noteColors.elite);
}

void MissionAreaListViewItem::ShowStatus(const MissionAreaInformation& area) {
  // The evaluation outranks the status: an achieved area shows the complete label and never gets
  // as far as the grey-out below.
  if (area.EvaluationStatus == MissionEvaluationStatus::Achieved) return hintLabel->ShowComplete();
  switch (area.Status) {
    case AreaStatus::New:
    case AreaStatus::Active: return hintLabel->ShowNew();
    case AreaStatus::Clear: return hintLabel->ShowClear();
    case AreaStatus::Undeveloped: return GreyOut(area.Type);
  }
}

// The tints and the disabled button are not undone if SetParams runs again. The lists make a new
// row for each area, so each row starts from its template's look.
void MissionAreaListViewItem::GreyOut(MissionType type) {
  plate->Color = actionPoint->Color = waveCount->Color = Color::Gray;
  ClickDetailButton->SetDisabled(true);
  ClickDetailButton->SetColor(Color::Gray);
  if (type == MissionType::Elite) missionAreaName->Color = Color::Gray;
}

// The lookup takes two steps, from the area to its bonus group and from the group to the bonus
// itself. If the area is not a normal one or either step finds nothing, the bonus labels stay
// untouched and no refresh is started.
void MissionAreaListViewItem::AreaBonus(MissionType type) {
  if (type != MissionType::Nomal) return;
  const auto group = MasterAreaBonusGroupRepository().FindAreaId(AreaId);
  if (!group) return;
  masterAreaBonusInformation = MasterAreaBonusInformationRepository().FindAreaBonusGroupId(group->areaBonusGroupId);
  if (masterAreaBonusInformation) updateTime();
}

// The bonus runs between the same two times of every day.
void MissionAreaListViewItem::updateTime() {
  // Needs masterAreaBonusInformation to be set, which AreaBonus checks before the first call. The
  // stored times carry no date, so today's is put in front of them before parsing. With a bonus
  // from 10:00 to 12:00, 11:30 shows the name and the text for 1800 seconds left. Both limits are
  // exclusive, and a time that does not parse counts as not running.
  const DateTime now = DateTime::Now();
  const std::string today = now.ToString("yyyy/MM/dd ");
  const auto start = DateTime::Parse(today + masterAreaBonusInformation->startTime);
  const auto end = DateTime::Parse(today + masterAreaBonusInformation->endTime);
  const bool isRunning = start && end && *start < now && now < *end;
  areaBonusName->Text = isRunning ? masterAreaBonusInformation->name : "";
  areaBonusTime->Text = isRunning ? RemainingTimeText(end->SecondsSince(now)) : "";
  // Queues the next refresh even while the bonus is not running, so that it can appear or vanish
  // while the list stays open.
  Delay(RemainingTimeInterval, {this, &MissionAreaListViewItem::updateTime});
}

void MissionAreaListView::CreateChildren(const SharedList<MissionAreaInformation>& areas) {
  BeginRows();
  for (const auto& area : areas) {
    const auto row = NewRow<MissionAreaListViewItem>();
    // The row gets the handler as it is now, so the list's own handler has to be set before
    // CreateChildren.
    row->OnDetailButtonClickHandler = OnDetailButtonClickHandler;
    row->SetParams(*area);
    AddChild(row);
  }
  EndRows();
}

void MissionAreaListPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(NormalMissionAreaListView, EliteMissionAreaListView, EventMissionAreaListView);
}

void MissionAreaListPayloadRenderer::Render(const MissionAreaListPayload& payload) {
  if (const auto list = ListFor(payload)) list->CreateChildren(payload.MissionAreas);
}

Ref<MissionAreaListView> MissionAreaListPayloadRenderer::ListFor(const MissionAreaListPayload& payload) const {
  // With no areas there is no type to go by, so Render leaves rows already shown in a list where
  // they are. Otherwise the first area decides for the whole payload.
  if (payload.MissionAreas.empty()) return nullptr;
  return ByMissionType(payload.MissionAreas.front()->Type, NormalMissionAreaListView, EventMissionAreaListView,
                       EliteMissionAreaListView);
}

void MaterialAreaListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(NormalMissionAreaListViewItem, EventMissionAreaListViewItem, EliteMissionAreaListViewItem);
}

void MaterialAreaListView::CreateChildren(const SharedList<MissionAreaInformation>& areas) {
  Clear();
  for (const auto& area : areas) {
    const auto look = ByMissionType(area->Type, NormalMissionAreaListViewItem, EventMissionAreaListViewItem,
                                    EliteMissionAreaListViewItem);
    if (!look) continue;
    // The template depends on the area's type, so the row is made from it directly under the
    // content instead of through NewRow.
    const auto row = look->Instantiate<MissionAreaListViewItem>(content);
    row->OnDetailButtonClickHandler = OnDetailButtonClickHandler;
    row->SetParams(*area);
    AddChild(row);
  }
}

void MaterialAreaListPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(materialAreaList);
}

}  // namespace Vantle
