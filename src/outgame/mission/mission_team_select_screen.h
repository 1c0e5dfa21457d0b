// The last page before a battle. It passes nothing on: the battle reads the area, support and team that are selected.
#pragma once

#include "outgame/mission/mission_team_frames.h"
#include "outgame/mission/sortie_screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

class LoadMissionResourceService;
struct ItemInformation;
struct SortieCost;

class MissionTeamSelectScene : public StandardSubScene {
 public:
  void Reload() override;
};

class MissionTeamSelectScreen : public SortieScreenBase {
 public:
  MissionTeamSelectScreen() : SortieScreenBase(SceneNameOf<MissionTeamSelectScene>) {}

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  // Shows the team again after another page has changed it.
  void Relaod();

  void OnPlayerDetailgButtonClick() { ChangeTo(SceneNameOf<PlayerScene>); }
  void OnCharacteristicChangetButtonClick() { ChangeTo(SceneNameOf<CharacteristicSelectScene>); }
  void OnEquipment1ChangetButtonClick() { ChangeTo(SceneNameOf<EquipmentSelectScene>); }
  void OnChangeActiveSkillButton() { ChangeTo(SceneNameOf<ActiveSkillSelectScene>); }
  void OnRecommendButtonClick();
  void OnMissionStartButtonClick();

 private:
  static void ChangeTo(SceneType scene);

  void LoadTeam(Handler<void()> onLoaded);
  void SlideIn();
  void Display();
  void TutorialProcess();
  void OnTabTap(int index);
  void OnSelectSetNumber(int index);
  void OnSelectMember(int slotNumber);
  void OnLongPressCharacter(int userCharacterId);
  void OnReturnFedeOut();
  Tween SlidePanelsTo(float x, Ease ease);

  // Each of these three opens a popup when it answers false.
  static bool HasRoomForMembers();
  bool CanAffordArea() const;
  static bool HasDailyChallengeLeft(const MissionInformation& mission);

  void EndGuidance();
  void AskToUseKey();
  void YesButtonClickComplete();
  void Depart(const SortieCost& cost);
  void OnCloseEffectComplete();
  Routine PrepareBattlePage();
  void DownloadInGameAssetBundle();

  Ref<OrganizationPlayerFrame> playerFrame;
  Ref<MissionTeamSelectTeamFrame> teamFrame;
  Ref<RadioButtonGroup> teamSelectRadioButtons;
  Ref<MissionTeamSelectStartPayloadRenderer> missionTeamSelectStartPayloadRenderer;
  Ref<SelectMissionTeamPayloadRenderer> selectMissionTeamPayloadRenderer;
  Ref<MissionAreaEvaluationFrame> evaluationFrame;
  Ref<CanvasGroup> ui;
  Ref<Node> uiTutorial, missionStartButton;

  std::shared_ptr<MissionTeamSelectStartPayload> payload;
  std::shared_ptr<ItemInformation> itemInformation;  // The key item, as of the last tap on the start button.
  std::shared_ptr<MissionAreaInformation> missionArea;
  // The battle's bundles, checked while the curtain closes.
  std::shared_ptr<LoadMissionResourceService> battleResources;
  Tween tween;
};

}  // namespace Vantle
