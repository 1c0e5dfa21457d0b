/*
 * Builds the rows of the normal, event and elite mission lists from mission data. A renderer
 * passes the payload's missions to CreateChildren, which makes one row for each and lets the row's
 * own SetParams fill it. ShowMission does the part common to all rows, and each kind adds its own
 * labels afterwards. Event rows also keep a timer running that rewrites the time left.
 */
#include "outgame/mission/mission_list_views.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "core/texts/missions.h"
#include "engine/layout/binder.h"
#include "engine/widgets/layout_group.h"
#include "outgame/mission/grid_heights.h"

namespace Vantle {

namespace {

// Used for the log line alone, so the names needn't match any text on the page.
const char* MissionStatusName(MissionStatus status) {
  switch (status) {
    case MissionStatus::New: return "New";
    case MissionStatus::Active: return "Active";
    case MissionStatus::Clear: return "Clear";
    case MissionStatus::Complete: return "Complete";
  }
  return "";
}

void ShowEventType(Label& label, EventMissionType type) {
  switch (type) {
    case EventMissionType::Material: label.Text = GameString::EventMissionMaterial; break;
    case EventMissionType::Training: label.Text = GameString::EventMissionTraining; break;
    case EventMissionType::Awake: label.Text = GameString::EventMissionAwaking; break;
    case EventMissionType::Gold: label.Text = GameString::EventMissionGold; break;
    case EventMissionType::Soul: label.Text = GameString::EventMissionSoul; break;
    case EventMissionType::LimitedEvent: label.Text = GameString::EventMissionLimitedEvent; break;
    // None writes nothing and leaves the label's text as it is.
    case EventMissionType::None: break;
  }
}

}  // namespace

VANTLE_COMPONENT(MissionListViewItem)
VANTLE_COMPONENT(EventMissionListViewItem)
VANTLE_COMPONENT(EliteMissionListViewItem)
VANTLE_COMPONENT(MissionListView)
VANTLE_COMPONENT(EventMissionListView)
VANTLE_COMPONENT(EliteMissionListView)
VANTLE_COMPONENT(MissionListPayloadRenderer)
VANTLE_COMPONENT(EventMissionListPayloadRenderer)
VANTLE_COMPONENT(EliteMissionListPayloadRenderer)

void MissionListViewItemBase::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(missionName, hintLabel, missionImagePlate, missionAttributeItem);
}

// Fills the shared part of a row and must run before a subclass adds its own. The tag only marks
// the kind of list in the log.
void MissionListViewItemBase::ShowMission(const MissionInformation& mission, const char* logTag) {
  MissionId = mission.MissionId;
  missionName->Text = mission.MissionName;
  missionImagePlate->LoadImageSync(mission.AssetbundleId);
  missionAttributeItem->SetAttribute(mission);
  Log::Info("[{0}]###################\nname : {1}\nstate : {2}\n", logTag, mission.MissionName,
            MissionStatusName(mission.Status));
  switch (mission.Status) {
    case MissionStatus::New: return hintLabel->ShowNew();
    case MissionStatus::Clear: return hintLabel->ShowClear();
    case MissionStatus::Complete: return hintLabel->ShowComplete();
    case MissionStatus::Active: return;
  }
}

void MissionListViewItem::Bind(Binder& bind) {
  MissionListViewItemBase::Bind(bind);
  BIND_FIELDS(missionNumber);
}

void MissionListViewItem::SetParams(const MissionInformation& mission) {
  ShowMission(mission, "nm");
  missionNumber->Text = Format("No.{0}", mission.OrderNumber);
  // A normal mission that is Active is marked as new too. ShowMission leaves that status unmarked,
  // so the mark is added here and the other kinds of row go without it.
  if (mission.Status == MissionStatus::Active) hintLabel->ShowNew();
}

void EventMissionListViewItem::Bind(Binder& bind) {
  MissionListViewItemBase::Bind(bind);
  BIND_FIELDS(eventTypeLavel, SessionTime, challengeCount, UseKey);
}

void EventMissionListViewItem::SetParams(const MissionInformation& mission) {
  ShowMission(mission, "evm");
  // Only a mission with a daily limit gets a count. A limit of 3 with 1 play today shows 2 left.
  if (mission.DailyChallengeLimit != 0) {
    challengeCount->Text =
        Format(GameString::EventMissionChallengeCountFormat, mission.DailyChallengeLimit - mission.DailyPlayCount);
  }
  UseKey->SetActive(mission.UseKeyFlag);
  // Must be stored before the call below, which parses it.
  endTime = mission.EndTime;
  SessionTimeUpdata();
  ShowEventType(*eventTypeLavel, mission.EventMissionType);
}

// Writes the time left and then books its own next run, so one call keeps the label up to date. An
// end time that can't be parsed gives an empty label and books no further run.
void EventMissionListViewItem::SessionTimeUpdata() {
  const auto end = DateTime::Parse(endTime);
  SessionTime->Text = end ? RemainingTimeText(end->SecondsSince(DateTime::Now())) : "";
  if (end) Delay(RemainingTimeInterval, {this, &EventMissionListViewItem::SessionTimeUpdata});
}

void EliteMissionListViewItem::Bind(Binder& bind) {
  MissionListViewItemBase::Bind(bind);
  BIND_FIELDS(eventTypeLavel);
}

void EliteMissionListViewItem::SetParams(const MissionInformation& mission) {
  ShowMission(mission, "elm");
  ShowEventType(*eventTypeLavel, mission.EventMissionType);
}

// Rows are created through the base type, and the virtual SetParams picks the right filling. Each
// row is filled before it joins the list. The entries must not be null, as they are dereferenced
// unchecked.
void MissionListView::CreateChildren(const SharedList<MissionInformation>& missions) {
  BeginRows();
  for (const auto& mission : missions) {
    const auto row = NewRow<MissionListViewItemBase>();
    row->SetParams(*mission);
    AddChild(row);
  }
  HoldGridHeight(*content);
  // The height depends on the number of children, so it is worked out only after the last row has
  // been added.
  SetContentHeight(MissionListContentHeight(ChildCount(), *content->GetComponent<GridLayout>()));
  EndRows();
}

void MissionListPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(listView);
}

}  // namespace Vantle
