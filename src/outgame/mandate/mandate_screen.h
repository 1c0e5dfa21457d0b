// The mandate page: the regular and the daily-work mandates, those in progress or those achieved.
#pragma once

#include "outgame/mandate/mandate_list_view.h"
#include "outgame/mandate/mandate_renderers.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class Label;
class RadioButtonGroup;
class ToggleButton;

// Names this page for the footer, which ShowFooter opens with this type.
class MandateScene : public StandardSubScene {};

class MandateScreen : public ScreenBase {
 public:
  // Every display opens on the second tab.
  static constexpr int FirstTab = 1;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void Hide() override;
  void ShowFooter() override;

 private:
  void Prepare();
  void OnLoaded();
  void Display();
  // Shows one content, hides the others and updates the empty message.
  void SelectTab(int index);
  void ShowEmptyMessage();
  void FunctionLockCheck();
  void OnCompleteUnlock(int id);
  void OnTabSelect(int index);
  void OnChange();
  // Calls then when the loader completes, so rendering that needs the icons belongs in it.
  void LoadIconsThen(SharedList<MandateInformation> mandates, Handler<> then);
  void OnRewardReceive(const std::shared_ptr<MandateInformation>& mandate);
  void OnRewardReceiveComplete(const std::shared_ptr<ReceiveMandateRewardResultPayload>& result);

  Ref<RadioButtonGroup> tabGroup;
  // Indexed like the tabs of tabGroup: the index it reports picks the content here.
  std::vector<Ref<MandateTabContentBase>> tabContents;
  Ref<Label> emptyMessage;
  // Checked means the achieved mandates are shown, unchecked those in progress.
  Ref<ToggleButton> changeButton;
  Ref<MandateListPayloadRenderer> mandateListPayloadRenderer;
  Ref<ChallengingMandateListPayloadRenderer> challengingMandateListPayloadRenderer;
  Ref<AchievedMandateListPayloadRenderer> achievedMandateListPayloadRenderer;
  Ref<ReceiveMandateRewardResultPayloadRenderer> receiveMandateRewardResultPayloadRenderer;
  // Null until the first SelectTab; its entry count decides whether emptyMessage shows.
  Ref<MandateTabContentBase> currentContent;
  // The listing last fetched, replaced on each Show and used again when a reward arrives.
  std::shared_ptr<MandateListPayload> mandateListPayload;
};

}  // namespace Vantle
