/*
 * Moves the music slider in the option popup and checks the playing volume after a decision, a
 * cancel and a confirmed cancel. A moved slider is previewed over the next frames, so the tests
 * close the popup both with and without waiting for that.
 */
#include <gtest/gtest.h>

#include "assets/sound/sound_manager.h"
#include "domain/option/option_setting_service.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/slider.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/option_popup.h"

namespace Vantle {

namespace {

class Options : public testing::Test {
 protected:
  Options() { RunFrames(2); }

  void MoveMusic(float value) { page->Find("bgmSlider")->GetComponent<Slider>()->SetValue(value); }
  static float MusicVolume() { return SoundManager::GetInstance()->BGMManagementParameter.Sources().front().Volume(); }

  // Must stay ahead of popup, whose instance this layout creates. Both are ready before the
  // constructor body runs its two frames.
  Ref<Node> page = Layouts::Build(R"(<group component="SoundManager"><OptionPopup/><ConfirmPopup/></group>)");
  Ref<OptionPopup> popup = OptionPopup::GetInstance();
};

TEST_F(Options, WhatIsStoredIsInForceHoweverSoonThePopupCloses) {
  int closings = 0;
  popup->Show([&] { ++closings; });
  MoveMusic(0.9f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.9f);
  // No frame runs before the decision, so deciding itself must bring the volume from the previewed
  // 0.9 to 0.2.
  MoveMusic(0.2f);
  popup->OnDecisionButtonClick();
  EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
  EXPECT_FLOAT_EQ(OptionSettingService::Load().BgmValue, 0.2f);

  popup->Show({});
  MoveMusic(0.7f);
  RunSeconds(0.3f);
  // Back at the stored 0.2 while 0.7 is still playing: the cancel must restore the volume at once.
  MoveMusic(0.2f);
  popup->OnCancelButtonClick();
  EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
  // The second Show came without a callback, and the first one's must not run again.
  EXPECT_EQ(closings, 1);
}

TEST_F(Options, AConfirmedCancelUndoesThePreview) {
  popup->Show({});
  MoveMusic(1);
  popup->OnCancelButtonClick();
  RunSeconds(0.3f);
  // The cancel waits for the answer, and the preview keeps playing until then.
  EXPECT_FLOAT_EQ(MusicVolume(), 1);
  ConfirmPopup::GetInstance()->OnYesButtonClick();
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
}

}  // namespace

}  // namespace Vantle
