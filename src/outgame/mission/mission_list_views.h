// The three lists of missions, their rows and their renderers.
#pragma once

#include "domain/mission/mission_payloads.h"
#include "outgame/mission/image_plates.h"
#include "outgame/mission/mission_widgets.h"
#include "outgame/mission/sliding_list_view.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

// What the rows of all three lists have in common. The lists and the selection handlers know rows
// only by this type, so a new kind of row must derive from it.
class MissionListViewItemBase : public ListViewItemBase {
 public:
  // Stays 0 until ShowMission has run. The page reads it from a tapped row to select the mission.
  int MissionId = 0;

  void Bind(Binder& bind) override;
  virtual void SetParams(const MissionInformation& mission) = 0;

 protected:
  // Name, picture, suits and status mark. An Active mission gets no mark.
  void ShowMission(const MissionInformation& mission, const char* logTag);

  // Open to subclasses because the normal row sets a mark of its own for Active missions.
  Ref<MissionHintLabel> hintLabel;

 private:
  Ref<Label> missionName;
  Ref<MissionImagePlate> missionImagePlate;
  Ref<MissionAttributeItem> missionAttributeItem;
};

class MissionListViewItem : public MissionListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParams(const MissionInformation& mission) override;

 private:
  Ref<Label> missionNumber;
};

class EventMissionListViewItem : public MissionListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParams(const MissionInformation& mission) override;

 private:
  void SessionTimeUpdata();

  // Kept as text and parsed anew on each update of the remaining time.
  std::string endTime;
  Ref<Label> eventTypeLavel, SessionTime, challengeCount;
  // Shown only for missions whose UseKeyFlag is set.
  Ref<Node> UseKey;
};

class EliteMissionListViewItem : public MissionListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParams(const MissionInformation& mission) override;

 private:
  Ref<Label> eventTypeLavel;
};

// The three lists differ only in their row template.
class MissionListView : public SlidingListView {
 public:
  void CreateChildren(const SharedList<MissionInformation>& missions);
};
// Adds no code, but gives the component a type of its own under which it is registered.
class EventMissionListView : public MissionListView {};
class EliteMissionListView : public MissionListView {};

// Both Render overloads hand their missions to the same list. The list behind listView decides
// which rows are made.
class MissionListPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const MissionListPayload& payload) { listView->CreateChildren(payload.Missions); }
  void Render(const EventMissionListPayload& payload) { listView->CreateChildren(payload.Missions); }

 private:
  Ref<MissionListView> listView;
};
class EventMissionListPayloadRenderer : public MissionListPayloadRenderer {};
class EliteMissionListPayloadRenderer : public MissionListPayloadRenderer {};

}  // namespace Vantle
