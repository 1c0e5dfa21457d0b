// The page that a new player meets once: the terms, the protagonist's sex, and the name. It is the first tutorial.
#pragma once

#include <memory>
#include <string>

#include "core/constants/game_constant.h"
#include "outgame/home/player_make_panels.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class SaveProfileRequest;
struct CommonResponseDto;

class PlayerMakeScene : public SubSceneBase {
 public:
  void Initialize() override;
  void OnFront() override;
};

class PlayerMakeScreen : public ScreenBase {
 public:
  enum class Status : int { UserPolicy = 0, SelectSex = 1, InputName = 2, Comlete = 3 };

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

 private:
  void ShowByStatus();
  void Advance(Status next);
  void OnAgree();
  void OnTutorialStartComplete(const std::shared_ptr<CommonResponseDto>& response);
  void OnDecideSex(int sex);
  void OnDecideName(const std::string& name);
  void OnBackFromName();

  void SaveProfile();
  void TakeInProfile() const;
  void OnSaveSuccess();
  bool OnSaveError();
  void OnTutorialClearComplete(const std::shared_ptr<CommonResponseDto>& response);

  Status status = Status::UserPolicy;
  Ref<AgreeUserPolicy> agreeUserPolicy;
  Ref<SelectSex> selectSex;
  Ref<InputPlayerName> inputPlayerName;
  std::shared_ptr<SaveProfileRequest> saveProfileRequest;  // The last one, for a retry.
  int selectedSex = GameConstant::SEX_TYPE_MAN;
  std::string playerName;
};

}  // namespace Vantle
