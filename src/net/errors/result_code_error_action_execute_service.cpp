#include "net/errors/result_code_error_action_execute_service.h"

#include <initializer_list>

#include "base/format.h"
#include "core/application/application_status.h"
#include "net/errors/error_ui.h"
#include "net/transport/exchange_observer.h"

namespace Vantle {
namespace {

using enum ErrorTransition;

constexpr const char* StaleListText = "リスト情報が古いため更新します";
constexpr const char* FriendLimitText = "フレンド数が上限に達しています";
constexpr const char* RewardExpiredText = "プレゼントの受け取り期限が切れています";

Handler<> TransitionHandler(ErrorTransition transition) {
  return [transition] { ErrorUi::Get().Transition(transition); };
}

void OpenTitlePopup(int resultCode, const std::string& message) {
  ErrorUi::Get().OpenTitleErrorPopup(resultCode, message, TransitionHandler(ToTitle));
}

int LastResultCode(const ServerRequestBase& request) {
  const CommonResponseDto* response = request.LastResponse();
  return response ? response->resultCode : ResultCode::SUCCESS;
}

struct Refusal {
  int Code;
  const char* Message;
  ErrorTransition Then;
};

bool AlertIfListed(const ServerRequestBase& request, std::initializer_list<Refusal> refusals) {
  for (const Refusal& refusal : refusals) {
    if (refusal.Code != LastResultCode(request)) continue;
    ErrorUi::Get().OpenAlertPopup(refusal.Message, TransitionHandler(refusal.Then));
    return true;
  }
  return false;
}

// A full member or equipment box sends the player through a re-login; the other limits lead straight back.
bool AlertIfRewardDoesNotFit(const ServerRequestBase& request, ErrorTransition back, ErrorTransition afterReLogin) {
  return AlertIfListed(
      request,
      {{ResultCode::MAX_AMOUNT, "アイテムの所持数が上限に達しているため受け取れません", back},
       {ResultCode::GAME_MONEY_MAX_AMOUNT, "ゲームマネーの所持数が上限に達しているため受け取れません", back},
       {ResultCode::CHARGE_MONEY_MAX_AMOUNT, "ダイアの所持数が上限に達しているため受け取れません", back},
       {ResultCode::GACHA_POINT_MAX_AMOUNT, "フレンドポイントの所持数が上限に達しているため受け取れません", back},
       {ResultCode::CHARACTER_BOX_MAX_AMOUNT, "キャラクターの所持数が上限に達しているため受け取れません", afterReLogin},
       {ResultCode::EQUIPMENT_BOX_MAX_AMOUNT, "装備の所持数が上限に達しているため受け取れません", afterReLogin}});
}

const char* AreaStartRefusalText(int resultCode) {
  switch (resultCode) {
    case ResultCode::CHARACTER_BOX_MAX_AMOUNT:
      return "キャラクターの所持数が上限に達しているためミッションを開始できません";
    case ResultCode::EQUIPMENT_BOX_MAX_AMOUNT: return "装備の所持数が上限に達しているためミッションを開始できません";
    default: return nullptr;
  }
}

}  // namespace

void ResultCodeErrorActionExecuteService::Execute(const CommonResponseDto* responseDto, const Request& request) const {
  ErrorUi& ui = ErrorUi::Get();
  if (!responseDto) return ui.OpenAlertPopup(CommunicationErrorText, TransitionHandler(ToTitle));

  const int code = responseDto->resultCode;
  switch (code) {
    case ResultCode::FAILED:
    case ResultCode::ILLEGAL_REQUEST_PARAMETER:
    case ResultCode::TUTORIAL_ALREADY_COMPLETE:
    case ResultCode::INCORRECT_SIGNATURE:
    case ResultCode::CONNECTION_ERROR:
    case ResultCode::JSON_PARSE_ERROR: return OpenTitlePopup(code, CommunicationErrorText);
    case ResultCode::USER_EXIST: return ui.OpenAlertPopup("存在しないIDです。", nullptr);
    case ResultCode::INVALID_KEY: return ui.OpenAlertPopup("無効なIDです", nullptr);
    case ResultCode::VERSION_DIFFERENCE_FORCE_UPDATE:
      return ui.OpenAlertPopup("アプリが最新ではありません\nストアでアップデートを行って下さい",
                               TransitionHandler(ToStore));
    case ResultCode::MAINTENANCE: return OpenTitlePopup(code, "ただいまメンテナンス中です");
    case ResultCode::CHARGE_MONEY_LACK:
      return ui.OpenLackChargePointPopup("必要なダイヤが不足していますダイヤを購入しますか");
    case ResultCode::GAME_MONEY_LACK:
      return OpenTitlePopup(code, "ゲーム内マネーが不足しています。\nタイトル画面に戻ります");
    case ResultCode::SESSION_EXPIRATION:
      ApplicationStatus::SetLoginPrepare();
      return OpenTitlePopup(code, "セッションが切れました\nタイトル画面に戻ります");
    case ResultCode::SESSION_INVALID:
      return OpenTitlePopup(code, "ユーザーデータが見つかりません\nタイトル画面に戻ります");
    case ResultCode::NAME_IS_NG_WORD:
    case ResultCode::COMMENT_IS_NG_WORD:
      return ui.OpenNGWordPopup("無効な文字が含まれています", [] { ErrorUi::Get().OpenUserProfilePopup(); });
    case ResultCode::REQUEST_CLIENT_TIME_OUT:
    case ResultCode::REQUEST_SERVER_TIME_OUT: return ShowTitleOrRetryErrorPopup(*responseDto, request);
    default: return OpenTitlePopup(code, Format("不明なエラーが発生しました。\nResultCode:{0}", code));
  }
}

void ResultCodeErrorActionExecuteService::ShowTitleOrRetryErrorPopup(const CommonResponseDto& responseDto,
                                                                     const Request& request) const {
  ErrorUi::Get().OpenTitleOrRetryErrorPopup(
      responseDto.resultCode, CommunicationErrorText,
      [responseDto, request] { ResultCodeErrorActionExecuteService().ShowTitleConfirmPopup(responseDto, request); },
      {request, &ServerRequestBase::Retry});
}

void ResultCodeErrorActionExecuteService::ShowTitleConfirmPopup(const CommonResponseDto& responseDto,
                                                                const Request& request) const {
  ErrorUi::Get().OpenConfirmPopup(ReturnToTitleQuestion, TransitionHandler(ToTitle), [responseDto, request] {
    ResultCodeErrorActionExecuteService().ShowTitleOrRetryErrorPopup(responseDto, request);
  });
}

bool ResultCodeErrorActionExecuteService::OnSaveFriendAcceptRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request, {{ResultCode::FRIEND_REQUEST_MISSING, StaleListText, ToFriendAfterReLogin}}) ||
         OnSaveFriendProposeRequest(request);
}

bool ResultCodeErrorActionExecuteService::OnSaveFriendProposeRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request, {{ResultCode::FRIEND_TARGET_REQUEST_LIMITED, StaleListText, ToFriendAfterReLogin},
                                 {ResultCode::FRIEND_REQUEST_LIMITED, FriendLimitText, ChangeToFriendScene}});
}

bool ResultCodeErrorActionExecuteService::OnGetBackupUserRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request, {{ResultCode::BACKUPKEY_AUTH_FAILED, "認証に失敗しました", ToTitle}});
}

bool ResultCodeErrorActionExecuteService::OnSaveGachaRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request,
                       {{ResultCode::GACHA_POINT_LACK, "ガチャのデータに異常が発生しました\nデータを再取得します。",
                         ToGachaAfterReLogin},
                        {ResultCode::GACHA_EXPIRED, "ガチャの期限が切れています\nデータを更新します。", ToGacha}});
}

bool ResultCodeErrorActionExecuteService::OnSavePresentReceivedRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request, {{ResultCode::PRESENT_EXPIRED, RewardExpiredText, ToPresentBox}}) ||
         AlertIfRewardDoesNotFit(request, ChangeToPresentBoxScene, ToPresentBoxAfterReLogin);
}

bool ResultCodeErrorActionExecuteService::OnSaveClearOrderRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request, {{ResultCode::ORDER_EXPIRED, RewardExpiredText, ToMandate}}) ||
         AlertIfRewardDoesNotFit(request, ChangeToMandateScene, ToMandateAfterReLogin);
}

bool ResultCodeErrorActionExecuteService::OnSaveForgeEquipmentRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request, {{ResultCode::EQUIPMENT_BOX_MAX_AMOUNT,
                                  "装備の所持数が上限に達しているため作成できません", ToEquipmentListAfterReLogin}});
}

bool ResultCodeErrorActionExecuteService::OnAreaStartRequest(ServerRequestBase& request) const {
  const char* message = AreaStartRefusalText(LastResultCode(request));
  if (!message || !request.OnErrorHandler) return false;
  const Handler<> afterReLogin = [held = request.shared_from_this()] {
    ExchangeObserver::Get().StopLoadingAnimation();
    held->ExecuteOnErrorHandler();
  };
  ErrorUi::Get().OpenAlertPopup(message, [afterReLogin] { ErrorUi::Get().ReLogin(afterReLogin); });
  return true;
}

}  // namespace Vantle
