// The scout page, where diamonds and friend points draw new members.
#pragma once

#include "domain/gacha/gacha_payloads.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class GachaButtonSet;
class GachaListPayloadRenderer;
class GachaPortalContent;
class GachaResultContent;
class GachaResultPayloadRenderer;
class GachaView;
class PickUpMember;

class GachaScene : public StandardSubScene {};

class GachaScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  // Fetches the schedule again. The page is entered under a white mask, which it lifts when it is ready.
  void Show() override;
  void OnFront() override;
  void ShowFooter() override;

  void OnLeftArrowButtonClick();
  void OnRightArrowButtonClick();
  void OnMenberListButtonClick();
  void OnDiamondShopButtonClick();
  // Makes the footer's return button lead from the result to the portal.
  void SetResultToPotalFunction();

 private:
  void Prepare();
  void OnGetGachaListComplete(const GachaListPayload& payload);
  void Display();
  void FunctionLockCheck();
  void OnCompleteUnlock(int id);
  void OnChangeGachaPageComplete();

  void OnGachaButtonClick(const std::shared_ptr<GachaInformation>& gacha);
  void OnConfirmYesButtonClick();
  void OnGachaComplete(const std::shared_ptr<GachaResultPayload>& payload);
  void LoadAssetBundle();
  void OnLoadAssetBundle();
  void ReserveLoadCharacterIcon() const;
  void ReturnResultToPotal();

  Ref<GachaView> gachaView;
  Ref<GachaPortalContent> portalContent;
  Ref<GachaButtonSet> gachaButtonSet;
  Ref<GachaResultContent> resultContent;
  Ref<GachaListPayloadRenderer> gachaListPayloadRenderer;
  Ref<GachaResultPayloadRenderer> gachaResultPayloadRenderer;
  Ref<PickUpMember> pickUpMember;
  std::shared_ptr<GachaInformation> executeGachaInformation;  // Of the button last pressed.
  int gachaCount = 0;
  std::shared_ptr<GachaResultPayload> gachaResultPayload;
};

}  // namespace Vantle
