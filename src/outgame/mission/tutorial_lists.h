// In the tutorial of the first battle, a list page lifts its first row above the tutorial's mask and ignores the rest.
#pragma once

#include "engine/scene/canvas_group.h"
#include "ui/framework/list_view_base.h"
#include "ui/framework/scene_names.h"

namespace Vantle {

class MissionAreaListPayloadRenderer;
class MissionListPayloadRenderer;

class TutorialListOverlay : public Component {
 public:
  void Bind(Binder& bind) override;

  // The page's own controls never take touches again.
  void BlockPage();
  // Shows the row a frame later, and then runs the script's entries for the page.
  void LiftFirstRow(SceneType scene);

 private:
  Routine Guide(SceneType scene);

  Ref<ListViewBase> guidedList;
  Ref<CanvasGroup> ui;
  Ref<CanvasGroup> uiTutorial;
  Ref<Node> uiTutorialcontent;  // At the centre of the first row.
};

class TutorialMissionList : public TutorialListOverlay {
 public:
  void Bind(Binder& bind) override;
  void TutorialStart();

 private:
  void OnLoadAssetBundle();

  Ref<MissionListPayloadRenderer> missionListPayloadRenderer;
};

class TutorialMissionAreaList : public TutorialListOverlay {
 public:
  void Bind(Binder& bind) override;
  void TutorialStart();

 private:
  void OnLoadAssetBundle();

  Ref<MissionAreaListPayloadRenderer> missionAreaListPayloadRenderer;
};

}  // namespace Vantle
