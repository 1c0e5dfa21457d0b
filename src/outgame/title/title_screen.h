// The first page, and the one that every fatal error returns to. A tap logs in.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class Graphic;
class Label;
class TakeOverResultPayloadRenderer;
struct TakeOverResultPayload;

class TitleScene : public SubSceneBase {
 public:
  void Initialize() override;
};

// The blinking "tap to start".
class PushStart : public Component {
 public:
  void Bind(Binder& bind) override;

  void Show();
  // Leaves the blink running; Dispose is what stops it, so leaving the page takes both.
  void Hide() { SetActive(false); }
  void Dispose() { blink.Kill(); }

 private:
  Ref<Graphic> label;
  // Kept so that a repeated Show or Dispose can stop the blink that is running.
  Tween blink;
};

class TitleScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  // Deliberately empty: the title shows no footer.
  void ShowFooter() override {}

  void OnScreenClick();
  void OnClickDataLinkageButton();
  void OnTakeOverButtonClick();
  void OnClickClearCachingButton();
  void OnClickInquireButton();

 private:
  // The login path, in the order it runs. It splits at OnConfirmInGameResumeComplete: false goes
  // to ChangeHomeScene, true to OnFadeOutComplete and the two download steps.
  void OnFadeIn();
  void CheckInGameSuspendData();
  void OnConfirmInGameResumeComplete(bool resume);
  void ChangeHomeScene();
  void OnFadeOutComplete();
  void DownloadInGameAssetBundle();
  void OnDownloadInGameAssetBundleComplete();

  // The first three handle user data that cannot be loaded; they join the take-over path or return
  // to OnScreenClick.
  void OfferTakeOver();
  void OfferNewData();
  void StartWithNewData();
  void OnTakeOverAgree();
  void OnTakeOverYesButtonClick();
  void OnTakeOver(const TakeOverResultPayload& payload);
  void OnGetInquireUrl(const std::optional<std::string>& url);

  // Both images stop taking taps once a tap is accepted.
  Ref<Image> bakcground;
  Ref<Image> bakcgroundFrame;
  Ref<PushStart> pushStart;
  // Owns the reference to the take-over button, which it disables after a success.
  Ref<TakeOverResultPayloadRenderer> takeOverResultPayloadRenderer;
  Ref<Label> clientBuildVersion;
  Ref<Node> inquireButton;
};

}  // namespace Vantle
