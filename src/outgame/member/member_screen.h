// The page of the player's members, with its tabs for the list, training, awakening and retirement.
#pragma once

#include <memory>

#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class Label;
class MemberTabContents;
class PossessionCount;
class RadioButton;
class RadioButtonGroup;

class MemberScene : public StandardSubScene {
 public:
  void Reload() override;
};

class MemberScreen : public ScreenBase {
 public:
  using TabIndex = MemberTabIndex;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void ShowFooter() override;
  // Rebuilds the current tab's grid.
  void Relaod();

  void OnSortButtonClick();
  void OnBatchSelectButtonClick();
  void OnSelectClearButtonClick();
  void OnMemberLimitExpandButtonClick();

 private:
  struct FunctionLock {
    Ref<Node> lockKey;
    Ref<Label> releaseLevel;
  };

  void OnTabSelect(int index);
  void LoadAssetBundle();
  void OnLoadAssetBundle();
  void FunctionLockCheck();
  static void ShowLock(int functionId, RadioButton& tab, const FunctionLock& lock);

  // The announcements of the two locked tabs. Awakening's waits until training's has been saved.
  void TrainingUnLockAnimation();
  void OnCompleteTrainingUnlockAnimation(int id);
  void AwakingUnLockAnimation();
  void OnCompleteAwakingUnlockAnimation(int id);

  Ref<RadioButtonGroup> tabGroup;
  Ref<MemberTabContents> memberTabContents;
  Ref<PossessionCount> memberCount;
  Ref<Label> chrargePointPrice;
  Ref<RadioButton> trainingTab;
  Ref<RadioButton> awakingTab;
  FunctionLock training;
  FunctionLock awaking;
  MemberScreenArguments argments;
};

// Puts the two pictures of a training's effect where a stand image belongs.
class MemberEffectTargetCharacterStandImage : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  Ref<Node> CutSceneTraining2MemberRootStandMember;
  Ref<Node> SuccessTrainingBaseMember;
};

}  // namespace Vantle
