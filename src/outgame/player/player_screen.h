// The protagonist's page: the selected team's characteristic, equipment and skills.
#pragma once

#include "core/enums/shared_enums.h"
#include "outgame/player/player_detail_parts.h"
#include "ui/framework/scene_names.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class PlayerScene : public StandardSubScene {
 public:
  void Reload() override;
};

class PlayerScreen : public ScreenBase {
 public:
  enum class Status : int { Detail = 1, Model = 2, Bustup = 3, Whole = 4 };

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void Hide() override;
  void ShowFooter() override;
  // Shows the team as it is now, on the first tab and with the picture.
  void Relaod();

  void OnModelChangeButton();
  void OnChangeButtonChange();
  void OnCharacteristicIconClick();
  void OnCharacteristicButtonClick();
  void OnChangeActiveSkillButtonClick();
  void OnEquipmentButtonClick();

 private:
  void Render(const PlayerDetailPayload& payload);
  void OnTabSelect(int /*index*/) { DisplayTabContent(); }
  void DisplayTabContent();
  void Change2D();
  void Change3D();
  void ChangeDetail(bool animation);
  void ChangeWhole();
  static void LeaveFor(SceneType scene);

  Ref<PlayerDetailImage> characterImage;
  Ref<ToggleButton> modelChangeButton;
  Ref<Node> changeButton;
  Ref<PlayerInformation> information;
  Ref<PlayerDetailTabGroup> tabGroup;
  Ref<PlayerDetailTabAndContent> tabAndContent;
  PlayerDetailPayloadRenderer::TabContents tabContents;  // In the order of the tabs.
  Ref<PlayerDetailPayloadRenderer> playerDetailPayloadRenderer;
  Ref<PlayerDetailCharacterModel> playerDetailCharacterModel;
  int masterPlayerId = 0;
  Status status = Status::Detail;
  CharacteristicType characteristicType = CharacteristicType::None;
};

}  // namespace Vantle
