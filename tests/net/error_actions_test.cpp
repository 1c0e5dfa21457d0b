/*
 * Checks what the player is told, and which way on is offered, when a request is refused, when its
 * reply cannot be taken in or shown, or when the exchange itself fails. A test scripts the
 * server's answer, sends a request, lets the exchanges finish and then reads the popup, its
 * message and the transitions that a press records. The server, the user interface and the success
 * count belong to the fixture and carry over from case to case, so loops reset or close what they
 * have read. Result codes come first as tables, then the failures that need a device, a retry or a
 * caller's handler of their own.
 */
#include <cerrno>
#include <functional>

#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "base/text.h"
#include "core/application/application_status.h"
#include "domain/reward/mandate_information.h"
#include "net/errors/result_code_error_action_execute_service.h"
#include "net/requests/character_requests.h"
#include "net/requests/equipment_requests.h"
#include "net/requests/friend_requests.h"
#include "net/requests/gacha_requests.h"
#include "net/requests/item_requests.h"
#include "net/requests/mission_requests.h"
#include "net/requests/player_requests.h"
#include "net/requests/reward_requests.h"
#include "net/support/network_fixture.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using enum ErrorTransition;

class ErrorActions : public NetworkTest {
 protected:
  // One expected outcome shared by several codes: the popup, words that its message must contain,
  // and the transitions recorded once its left button is pressed.
  struct Action {
    std::vector<int> Codes;
    Popup Shown;
    const char* Words;
    std::vector<ErrorTransition> Then;
  };

  // Sends the request and has the server refuse it with the code. The answer is scripted before
  // the send, and the exchanges are finished before returning, so the caller can check the popup
  // at once.
  template <class Request, class... Args>
  void Refuse(const std::shared_ptr<Request>& request, int resultCode, const Args&... arguments) {
    server.AnswerOnce(Request::RequestRecord::Path, ScriptedReply::WithCode(resultCode));
    request->Send(arguments...);
    FinishExchanges();
  }

  // An action without a popup is a refusal that counts as success.
  template <class Request, class... Args>
  void ExpectActions(const std::vector<Action>& actions, const Args&... arguments) {
    for (const Action& action : actions) {
      for (const int code : action.Codes) {
        SCOPED_TRACE(testing::Message() << Request::RequestRecord::Path << " answered " << code);
        // A new request for every code, so that nothing an earlier refusal left in a request
        // reaches the next one.
        Refuse(Make<Request>(), code, arguments...);
        // Reading the count also sets it back to 0; otherwise a second accepted code in the same
        // table would find 2 instead of 1.
        EXPECT_EQ(std::exchange(successes, 0), action.Shown == Popup::None ? 1 : 0);
        EXPECT_EQ(ui->Shown, action.Shown);
        EXPECT_TRUE(Contains(ui->Message, action.Words)) << ui->Message;
        ui->PressLeft();
        // The whole list is compared and emptied, so a transition too many fails as well, and so
        // does one recorded by a press where no popup was expected.
        EXPECT_EQ(std::exchange(ui->Transitions, {}), action.Then);
        ui->Close();
      }
    }
  }

  // The outcome for a code that neither the request nor the common policy has an answer for. The
  // same code can be known elsewhere: 23 is unknown when accepting a friend and accepted when
  // proposing one.
  static Action Unknown(std::vector<int> codes) { return {codes, Popup::Title, "不明なエラー", {ToTitle}}; }
  static Action Accepted(int code) { return {{code}, Popup::None, "", {}}; }
};

// An empty transition list means that the left button alone leads nowhere yet. For 200, for
// example, it only opens a confirmation, which the table run then closes.
TEST_F(ErrorActions, EveryCodeHasACommonAction) {
  ExpectActions<GetCharacterBookRequest>({
      // What the server meant to refuse does not blame the signal, even under a code that the client also gives for a
      // failed exchange.
      {{1, 14, 21, 22}, Popup::Title, "受け付けられませんでした", {ToTitle}},
      {{17}, Popup::Title, "チュートリアルはすでに完了", {ToTitle}},
      {{19}, Popup::Title, "認証に失敗しました", {ToTitle}},
      {{4}, Popup::Alert, "存在しないID", {}},
      {{5}, Popup::Alert, "無効なID", {}},
      {{6}, Popup::Alert, "アップデート", {ToStore}},
      {{8}, Popup::Title, "メンテナンス", {ToTitle}},
      {{9}, Popup::LackChargePoint, "ダイヤが不足", {}},
      {{10}, Popup::Title, "マネーが不足", {ToTitle}},
      {{12}, Popup::Title, "セッションが切れ", {ToTitle}},
      {{13}, Popup::Title, "ユーザーデータ", {ToTitle}},
      {{28, 29}, Popup::NGWord, "無効な文字", {}},
      {{200}, Popup::TitleOrRetry, "通信エラー", {}},
      // The server did it but could not keep it: its disk, not the signal.
      {{201}, Popup::TitleOrRetry, "サーバーで処理を完了できませんでした", {}},
      {{-7}, Popup::Title, "ResultCode:-7", {ToTitle}},
      Unknown({11, 16, 18, 20, 23, 24, 25, 26, 27, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44}),
  });
}

// A request's own answer goes before the common one: 5 is an alert in the common table but a
// success for GetBackupUserRequest. Neighbouring requests must not share answers by mistake, so
// codes are tried crosswise: 43 is accepted for the character box and unknown for the equipment
// box, and 44 the other way round.
TEST_F(ErrorActions, RequestsAnswerTheirOwnCodesAndPassOnTheRest) {
  const Action friendLimit{{26}, Popup::Alert, "フレンド数", {ChangeToFriendScene}};
  ExpectActions<SaveFriendAcceptRequest>(
      {{{25, 27}, Popup::Alert, "古いため", {ToFriendAfterReLogin}}, friendLimit, Unknown({23})}, 1);
  ExpectActions<SaveFriendProposeRequest>(
      {{{27}, Popup::Alert, "古いため", {ToFriendAfterReLogin}}, friendLimit, Accepted(23), Unknown({25})}, 1);
  ExpectActions<GetFriendsSearchRequest>({Accepted(24), Unknown({23})}, 2, 1234);
  ExpectActions<GetBackupUserRequest>({{{33}, Popup::Alert, "認証に失敗", {ToTitle}}, Accepted(5)}, 1, "key",
                                      std::nullopt);
  ExpectActions<SaveGachaRequest>(
      {{{11}, Popup::Alert, "異常", {ToGachaAfterReLogin}}, {{36}, Popup::Alert, "期限", {ToGacha}}}, 1, 1);
  ExpectActions<SavePresentReceivedRequest>({{{37}, Popup::Alert, "期限", {ToPresentBox}},
                                             {{39, 40, 41, 42}, Popup::Alert, "上限", {ChangeToPresentBoxScene}},
                                             {{43, 44}, Popup::Alert, "上限", {ToPresentBoxAfterReLogin}},
                                             Unknown({38})},
                                            2, 0);
  ExpectActions<SaveClearOrderRequest>({{{38}, Popup::Alert, "期限", {ToMandate}},
                                        {{39, 40, 41, 42}, Popup::Alert, "上限", {ChangeToMandateScene}},
                                        {{43, 44}, Popup::Alert, "上限", {ToMandateAfterReLogin}},
                                        Unknown({37})},
                                       1, MandateCategory::Regular);
  ExpectActions<SaveForgeEquipmentRequest>({{{44}, Popup::Alert, "作成できません", {ToEquipmentListAfterReLogin}}}, 1);
  ExpectActions<SaveCharacterBoxExtensionRequest>({Accepted(43), Unknown({44})});
  ExpectActions<SavePlayerEquipmentBoxExtensionRequest>({Accepted(44), Unknown({43})});
  ExpectActions<AreaStartRequest>({Unknown({43})}, 1, 1, 1);
}

// Uses a file that exists on a device that fails writes, or reads, with these errnos.
void OnFailingDevice(int writeFault, int readFault, const std::function<void(const std::string& path)>& use) {
  const std::string path = Files::MakeTemporaryDirectory() + "/file";
  Files::Write(path, "x");
  // Clears both faults when the scope ends, also when the use throws, as it is meant to here. Left
  // set, they would fail file work in later cases.
  struct Lift {
    ~Lift() {
      Files::SetWriteFault(0);
      Files::SetReadFault(0);
    }
  } lift;
  Files::SetWriteFault(writeFault);
  Files::SetReadFault(readFault);
  use(path);
}

// A reply whose take-in cannot finish sends the player to the title, whose login reads the server's holdings again;
// one whose show cannot finish offers a retry, which shows again, sends nothing and takes nothing in. The device's
// storage is named where it failed, and nothing says the signal is to blame.
TEST_F(ErrorActions, AReplyThatCannotBeTakenInOrShownIsToldWithItsWayOn) {
  struct Case {
    std::function<void()> fail;
    const char* Words;
  };
  // The last two file cases share the errno EIO and differ only in the operation, so the words
  // must follow from whether a write or a read failed, not from the errno alone.
  const std::vector<Case> cases = {
      {[] { throw FileError("cannot write x: No space left on device", ENOSPC); }, "空き容量"},
      {[] { throw FileError("cannot create x: Read-only file system", EROFS); }, "書き込めません"},
      {[] { OnFailingDevice(EIO, 0, [](const std::string& path) { Files::Write(path, "x"); }); }, "書き込めません"},
      {[] { OnFailingDevice(0, EIO, [](const std::string& path) { Files::Read(path); }); }, "読み込めません"},
      {[] { Fail("a broken rule"); }, "反映中にエラーが発生しました"},
  };
  // A standing answer, since all ten rounds, five failures in two places, ask for it. The reply
  // itself is good, so only the callbacks can fail.
  server.Answer(GetCharacterBookRequestDto::Path, ScriptedReply::Of(GetCharacterBookResponseDto{}));
  for (const bool failsInTakeIn : {true, false}) {
    for (const Case& failing : cases) {
      SCOPED_TRACE(Format("{0} in the {1}", failing.Words, failsInTakeIn ? "take-in" : "show"));
      ExpectLoggedError("Exception: ");
      int takeIns = 0;
      int shows = 0;
      const auto request = std::make_shared<GetCharacterBookRequest>();
      // The first callback takes the reply in and the second shows it. Each fails on its first
      // call only, so a retry can get through.
      request->OnSuccess(
          [&] {
            if (++takeIns == 1 && failsInTakeIn) failing.fail();
          },
          [&] {
            if (++shows == 1 && !failsInTakeIn) failing.fail();
          });
      request->Send();
      FinishExchanges();
      // Counted before the press, so that the retry can be shown to send nothing more.
      const size_t sent = server.Received().size();
      EXPECT_TRUE(Contains(ui->Message, failing.Words)) << ui->Message;
      EXPECT_FALSE(Contains(ui->Message, "電波")) << ui->Message;
      if (failsInTakeIn) {
        EXPECT_EQ(ui->Shown, Popup::Title);
        ui->PressLeft();
        // Transitions are not emptied between the rounds, so only the latest one is read.
        EXPECT_EQ(ui->Transitions.back(), ErrorTransition::ToTitle);
        EXPECT_EQ(shows, 0);
      } else {
        EXPECT_EQ(ui->Shown, Popup::TitleOrRetry);
        ui->PressRight();
        FinishExchanges();
        // The show that failed and the one that the retry ran; the take-in count below stays at 1.
        EXPECT_EQ(shows, 2);
        EXPECT_EQ(server.Received().size(), sent);
      }
      EXPECT_EQ(takeIns, 1);
      ui->Close();
    }
  }
}

// The retry alert asks again what the common policy asks again, in the words of the cause: its own, which blame the
// signal, only where the signal failed. A 500, a 502 or a page in place of the reply once said the signal had failed,
// and a 404 was asked again for ever.
TEST_F(ErrorActions, ProtectingAMemberOffersARetryOnlyWhereOneCanHelpInTheWordsOfItsCause) {
  const struct {
    const char* what;
    ScriptedReply reply;
    const char* words;
  } retried[] = {
      {"timed out", ScriptedReply::WithCode(200), "リトライしますか？※電波状況"},
      {"cut", {.Body = "{}", .Then = ScriptedReply::Fault::BrokenOff}, "リトライしますか？※電波状況"},
      {"not kept by the server", ScriptedReply::WithCode(201), "サーバーで処理を完了できませんでした"},
      {"a page in place of the reply", {.Body = "<html>"}, "受け取ったデータを読み込めませんでした"},
      {"status 500", {.Body = "{}", .Status = 500}, "サーバーでエラーが発生しました"},
      {"status 502", {.Body = "<html>Bad Gateway</html>", .Status = 502}, "サーバーでエラーが発生しました"},
  };
  for (const auto& failure : retried) {
    SCOPED_TRACE(failure.what);
    // Only the success of the retry may count, which comes after the single scripted failure has
    // been used up.
    successes = 0;
    server.AnswerOnce(SaveFavoriteRequestDto::Path, failure.reply);
    Make<SaveFavoriteRequest>()->Send(7, true);
    FinishExchanges();
    EXPECT_EQ(ui->Shown, Popup::Alert);
    EXPECT_TRUE(Contains(ui->Message, failure.words)) << ui->Message;
    // On this alert the left button retries, while on the title-or-retry popup it is the right
    // one.
    ui->PressLeft();
    FinishExchanges();
    EXPECT_EQ(successes, 1);
  }
  // A refusal, by the server's code or by a status that no server sends for what it did, a retry would repeat.
  for (const int code : {1, 21, 22}) {
    Refuse(Make<SaveFavoriteRequest>(), code, 7, true);
    EXPECT_EQ(ui->Shown, Popup::Title) << code;
    ui->Close();
  }
  server.AnswerOnce(SaveFavoriteRequestDto::Path, {.Body = "{}", .Status = 404});
  Make<SaveFavoriteRequest>()->Send(7, true);
  FinishExchanges();
  EXPECT_EQ(ui->Shown, Popup::Title);
  EXPECT_TRUE(Contains(ui->Message, "受け付けられませんでした")) << ui->Message;
  ui->Close();

  // The login is marked complete first, so that the fall back to Prepare below can only come from
  // the expired session.
  ApplicationStatus::SetLoginComplete();
  Refuse(Make<SaveFavoriteRequest>(), ResultCode::SESSION_EXPIRATION, 7, true);
  EXPECT_EQ(ui->Shown, Popup::Title);
  EXPECT_EQ(ApplicationStatus::LoginState(), ApplicationStatus::LoginStatus::Prepare);
}

TEST_F(ErrorActions, ARequestLivesAsLongAsARetryIsOnOffer) {
  auto request = Make<GetCharacterBookRequest>();
  // Watches the request without keeping it alive. Once the test's own pointer is reset, only the
  // retry on offer can hold it.
  const std::weak_ptr watched = request;
  Refuse(request, ResultCode::REQUEST_SERVER_TIME_OUT);
  request.reset();

  ui->PressLeft();
  EXPECT_EQ(ui->Shown, Popup::Confirm);
  // Declining the confirmation brings back the same popup with the same code, and the request must
  // still be there to be retried.
  ui->PressRight();
  EXPECT_EQ(ui->Shown, Popup::TitleOrRetry);
  EXPECT_EQ(ui->Code, ResultCode::REQUEST_SERVER_TIME_OUT);
  EXPECT_FALSE(watched.expired());

  // The first press opens the confirmation and the second accepts it. With the title chosen no
  // retry is left, so the request must be released.
  ui->PressLeft();
  ui->PressLeft();
  EXPECT_EQ(ui->Transitions, std::vector{ToTitle});
  EXPECT_TRUE(watched.expired());
}

TEST_F(ErrorActions, TheCallersErrorHandlerDecidesExceptWhenForging) {
  // The handled case goes first, while no popup is up, because nothing closes one between the
  // rounds.
  for (const bool isHandled : {true, false}) {
    const auto start = Make<EliteAreaStartRequest>();
    start->OnErrorHandler = [=] { return isHandled; };
    Refuse(start, ResultCode::STAMINA_LACK, 1, 1, 1);
    EXPECT_EQ(ui->Shown, isHandled ? Popup::None : Popup::Title);
  }

  bool wasTold = false;
  const auto forge = Make<SaveForgeEquipmentRequest>();
  // The assignment also returns true, so the handler claims the refusal as handled, and the alert
  // must appear all the same.
  forge->OnErrorHandler = [&] { return wasTold = true; };
  Refuse(forge, ResultCode::EQUIPMENT_BOX_MAX_AMOUNT, 1);
  EXPECT_TRUE(wasTold);
  EXPECT_EQ(ui->Shown, Popup::Alert);
}

TEST_F(ErrorActions, AFullBoxAtAnAreaStartReturnsToTheCallerAfterAReLogin) {
  int calls = 0;
  const auto start = Make<AreaStartRequest>();
  // Counts its calls and always reports the refusal as handled.
  start->OnErrorHandler = [&] { return ++calls > 0; };
  Refuse(start, ResultCode::CHARACTER_BOX_MAX_AMOUNT, 1, 1, 1);

  // The action is run directly on the request just refused. The press leaves the handler's count
  // at 1, and only the finished re-login calls it again, making 2.
  EXPECT_TRUE(ResultCodeErrorActionExecuteService().OnAreaStartRequest(*start));
  ui->PressLeft();
  EXPECT_EQ(calls, 1);
  ui->PendingReLogin();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Vantle
