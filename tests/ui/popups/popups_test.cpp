/*
 * Opens the popups one by one, answers them through the texts a player sees, and checks which
 * callbacks ran and when. The fixture builds them together in one layout, and Note appends a word
 * to heard for each callback, so the order of the words is the order of the calls. Opening and
 * closing take about 0.3 seconds; tests wait that long where a callback or a waiting popup comes
 * after the close.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/layout/layouts.h"
#include "engine/platform/directories.h"
#include "engine/support/frames.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/popups/infomation_popup.h"
#include "ui/popups/tips_popup.h"
#include "ui/popups/unlock_popup.h"

namespace Vantle {
namespace {

class Popups : public testing::Test {
 protected:
  Popups() {
    Layouts::Build(R"(<group><AssetManagers/><AlertPopup/><ConfirmPopup/><ErrorPopup/><UseKeyPopup/><LoadingTips/>
      <UnlockPopup/><InfomationPopup/><LoadingIndicator/></group>)");
    RunFrames();
  }

  Handler<void()> Note(std::string word) {
    return [this, word] { heard += word; };
  }

  // The whole text must match, not just a part of it.
  static bool Shows(std::string_view text) {
    const auto texts = VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [text](const auto& shown) { return shown.Text == text; });
  }

  // Lets the popup open first.
  static void TapText(std::string_view text) {
    RunSeconds(0.3f);
    for (const VisibleText& shown : VisibleTexts()) {
      // Taps the first text that matches, so a caption shown twice would need another way to be
      // reached.
      if (shown.Text == text) return Input::Tap(shown.Bounds.Center());
    }
    FAIL() << text << " is not shown";
  }

  std::string heard;
};

TEST_F(Popups, AnAlertThatWaitsForItsCloseCanOpenAnother) {
  // Makes the answer run once the popup has closed. That lets it open the same popup again without
  // the closing taking the new one down.
  AlertPopup::GetInstance()->IsCallbackAfterClose = true;
  AlertPopup::Open("一つ目", [this] { AlertPopup::OpenWithCloseButton("二つ目", Note("done")); });
  TapText("OK");
  // The tap has been made, but the first text stays until the close is through.
  EXPECT_TRUE(Shows("一つ目"));
  RunSeconds(0.3f);
  TapText("閉じる");
  EXPECT_EQ(heard, "done");
  RunSeconds(0.3f);
  EXPECT_TRUE(VisibleTexts().empty());
}

TEST_F(Popups, AConfirmKeepsAnUnusedCallbackUntilAnyAnswer) {
  ConfirmPopup::Open("質問", Note("yes"), Note("no"));
  // Brings no refusal of its own, so the "no" of the first call stays in force and is what the tap
  // reports.
  ConfirmPopup::Open("質問", Note("other"));
  TapText("いいえ");
  // The answer before has cleared both callbacks, "other" included, so agreeing here reports
  // nothing.
  ConfirmPopup::Open("質問");
  TapText("はい");
  EXPECT_EQ(heard, "no");

  ConfirmPopup::Open("質問", Note("yes"), Note("no"));
  // Set between two opens: the first refusal is reported at the tap, the second after the popup
  // has closed. The new callback also replaces the "no" left from the open before.
  ConfirmPopup::GetInstance()->IsNoCallbackAfterClose = true;
  ConfirmPopup::Open(ConfirmPopup::ButtonType::Agree, "規約", {}, Note(" refused"));
  TapText("同意しない");
  EXPECT_EQ(heard, "no");
  RunSeconds(0.3f);
  EXPECT_EQ(heard, "no refused");
}

TEST_F(Popups, AnErrorShowsTheButtonsOfItsType) {
  using enum ErrorPopup::ButtonType;
  // Type, number of buttons, caption to tap, and the callback that must answer.
  const std::tuple<ErrorPopup::ButtonType, size_t, const char*, const char*> cases[] = {
      {Title, 1, "タイトルへ", "left"},
      {Retry, 1, "リトライ", "left"},
      {TitleAndRetry, 2, "リトライ", "right"},
      {ShopAndCancel, 2, "ショップへ", "left"}};
  for (const auto& [type, buttonCount, caption, side] : cases) {
    ErrorPopup::Open(type, 1, "エラー", Note("left"), Note("right"));
    RunSeconds(0.3f);
    EXPECT_EQ(TouchTargets().size(), buttonCount);
    TapText(caption);
    // Empties heard for the next case while comparing.
    EXPECT_EQ(std::exchange(heard, {}), side);
  }
  // This type has no button, so there is nothing to touch.
  ErrorPopup::Open(None, 1, "エラー");
  RunSeconds(0.3f);
  EXPECT_TRUE(TouchTargets().empty());
}

// Two failures close together: the second waits for the first to be answered, and each keeps its own way on. A question
// that the answer asks first keeps it waiting, and the way back to the title drops it.
TEST_F(Popups, AnErrorThatComesWhileOneIsShownWaitsForItsAnswer) {
  using enum ErrorPopup::ButtonType;
  // Stands for an answer that asks a question of its own before it leads on.
  const auto askFirst = [this] { ConfirmPopup::Open("戻りますか", Note("title"), {}); };
  ErrorPopup::Open(TitleAndRetry, 200, "一つ目", askFirst, Note("retry1"));
  ErrorPopup::Open(Retry, 0, "二つ目", Note("retry2"));
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows("一つ目"));
  TapText("リトライ");
  EXPECT_EQ(heard, "retry1");
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows("二つ目"));
  // One button, not two: the waiting error kept its own type along with its text and callback.
  EXPECT_EQ(TouchTargets().size(), 1u);
  TapText("リトライ");
  EXPECT_EQ(heard, "retry1retry2");
  RunSeconds(0.3f);
  EXPECT_TRUE(VisibleTexts().empty());

  ErrorPopup::Open(TitleAndRetry, 200, "一つ目", askFirst, Note("retry1"));
  ErrorPopup::Open(Retry, 0, "二つ目", Note("retry2"));
  TapText("タイトルへ");
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows("戻りますか"));
  EXPECT_FALSE(Shows("二つ目"));
  // The question came from the first error's answer, so the second still counts as waiting and is
  // not shown over it.
  EXPECT_EQ(ErrorPopup::GetInstance()->WaitingCount(), 1u);
  ErrorPopup::DropWaiting();
  TapText("はい");
  RunSeconds(0.3f);
  EXPECT_EQ(heard, "retry1retry2title");
  EXPECT_TRUE(VisibleTexts().empty());
  // What was dropped does not come back after the next answer.
  ErrorPopup::Open(Retry, 0, "三つ目", Note("retry3"));
  TapText("リトライ");
  RunSeconds(0.3f);
  EXPECT_TRUE(VisibleTexts().empty());

  // A page's own question, open before either failure, holds the second back no longer than the first.
  heard.clear();
  ConfirmPopup::Open("売却しますか", Note("sold"), {});
  ErrorPopup::Open(Retry, 0, "一つ目", Note("retry1"));
  ErrorPopup::Open(Retry, 0, "二つ目", Note("retry2"));
  TapText("リトライ");
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows("二つ目"));
  TapText("リトライ");
  EXPECT_EQ(heard, "retry1retry2");
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows("売却しますか"));
}

TEST_F(Popups, DecliningToUseAKeyDropsTheCallback) {
  UseKeyPopup::Open("鍵", 3, Note("used"));
  // This text is no button, so the popup stays open for the real answer.
  TapText("(所持数3)");
  TapText("いいえ");
  // Opened without a callback: had the declined one been kept, this yes would report "used".
  UseKeyPopup::Open("鍵", 3);
  TapText("はい");
  EXPECT_EQ(heard, "");
}

TEST_F(Popups, TipsChangeOnATapOrAfterFiveSeconds) {
  // A reference, so each later check reads the current colour. An alpha of 0 is hidden and 1 is
  // fully shown.
  const Color& title = TipsPopup::GetInstance()->GetNode()->Find("title")->GetComponent<Label>()->Color;
  TipsPopup::Open(TipsPopup::Type::InGame);
  RunSeconds(1);
  EXPECT_EQ(title.a, 0) << "no script is loaded";

  TipsManager::GetInstance()->LoadScriptData(1);
  TipsPopup::Open(TipsPopup::Type::Title);
  RunFrames(2);
  Input::Tap({0, 0});  // During the fade-in.
  // The tap during the fade-in has not hastened the change: the tip is fully shown here and fading
  // out 0.7 seconds later.
  RunSeconds(5);
  EXPECT_EQ(title.a, 1);
  RunSeconds(0.7f);
  EXPECT_LT(title.a, 0.5f);

  // Lets the next tip fade in, so that this tap meets one in full view and starts the change
  // early.
  RunSeconds(1);
  Input::Tap({0, 0});
  RunSeconds(0.4f);
  EXPECT_LT(title.a, 0.5f);
  TipsPopup::GetInstance()->Hide();
  RunSeconds(1);
  EXPECT_LT(title.a, 0.5f);
}

TEST_F(Popups, UnlockCanPagePastPicturesThatDidNotLoad) {
  // Puts the picture into the cache beforehand. The first and third addresses lead to this file,
  // the query being left out of its name; the second has no picture.
  Files::Write(Directories::TemporaryCache() + "/UnLock/a.png", R"(<svg width="5" height="8"/>)");
  const auto info = std::make_shared<FunctionLockInformation>();
  info->DialogType = 1;
  info->DialogImageUrl = {"http://vantle.test/a.png?v=2", "http://vantle.test/..", "http://vantle.test/a.png"};
  UnlockPopup::Open(info, "機能解放", 7, [this](int id) { heard += std::to_string(id); });
  RunSeconds(0.3f);
  const Ref<Node> popup = UnlockPopup::GetInstance()->GetNode();
  EXPECT_TRUE(popup->Find("Image1")->IsActiveInHierarchy());
  EXPECT_FALSE(popup->Find("leftButton")->IsActive());

  // Two taps without a wait must turn two pages, past the one without a picture, to "3 / 3", where
  // the right button goes.
  for (int i = 0; i < 2; ++i) Input::Tap(popup->Find("rightButton")->WorldRect().Center());
  EXPECT_TRUE(Shows("3 / 3"));
  EXPECT_FALSE(popup->Find("rightButton")->IsActive());
  TapText("閉じる");
  EXPECT_EQ(heard, "7");
  // Closing also removes the pictures, so the next unlock starts without them.
  EXPECT_FALSE(popup->Find("Image1"));
}

TEST_F(Popups, APageThatFailsOrIsClosedReleasesTheIndicatorOnce) {
  const auto popup = InfomationPopup::GetInstance();
  const auto loading = LoadingAnimationManager::Instance()->Loading;
  // Holds the count at 1 from outside, so a release too many would show as 0.
  loading->Play({});  // Somebody else's.

  popup->Open("not an address", Note("closed"));
  // Closing before the page has failed must not release the indicator yet: the count is still this
  // popup's request and the other.
  popup->OnClickCloseButton();
  EXPECT_EQ(loading->CallCount, 2);
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows("ページを読み込めませんでした"));
  // The failure has released this popup's request and left the other. The close that follows
  // reports "closed".
  EXPECT_EQ(loading->CallCount, 1);
  popup->OnClickCloseButton();
  RunSeconds(0.3f);
  EXPECT_EQ(heard, "closed");

  popup->Open("not an address");
  // Closed before the failure comes: whichever of the two releases the indicator, the count must
  // fall by one and not by two.
  popup->Close();
  RunSeconds(0.3f);
  EXPECT_EQ(loading->CallCount, 1);
}

}  // namespace
}  // namespace Vantle
