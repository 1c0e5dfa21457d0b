// The page on which the player borrows another player's member for the battle.
#pragma once

#include "outgame/mission/sortie_screen_base.h"
#include "outgame/mission/support_player_list_view.h"
#include "outgame/mission/tutorial_lists.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class SupportPlayerListScene : public StandardSubScene {};

class SupportPlayerListScreen : public SortieScreenBase {
 public:
  SupportPlayerListScreen() : SortieScreenBase(SceneNameOf<SupportPlayerListScene>) {}

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;

  void OnUpdateButtonClick();

 private:
  void Prepare();
  void LoadAssetBundle(std::shared_ptr<SupportPlayerListStartPayload> payload);
  void OnLoadAssetBundle();
  void OnGetSupportUser(const std::shared_ptr<SupportPlayerListPayload>& payload);

  void OnSupportUserSelect(const ListViewBase::Item& row);
  void OnSupportUserSelectComplete();
  void OnCharacterIconClick(const ListViewBase::Item& row);
  void OnReturnFedeOutComplete() { SceneReturn(); }

  Ref<SupportPlayerListView> supportUserListView;
  Ref<SupportPlayerListStartPayloadRenderer> supportPlayerListStartPayloadRenderer;
  Ref<SupportUserListPayloadRenderer> supportUserListPayloadRenderer;
  Ref<MissionAreaEvaluationFrame> evaluationFrame;
  Ref<TutorialListOverlay> tutorialOverlay;
  bool characterDetailCheckFlag = false;  // The member detail is in front, and the list is to stay as it is.
  std::shared_ptr<SupportPlayerListStartPayload> supportPlayerListStartPayload;
};

}  // namespace Vantle
