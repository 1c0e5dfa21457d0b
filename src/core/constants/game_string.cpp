/*
 * Defines the texts shown to the player and the name parts of assets, as constant pointers to
 * literals. The initialisers are constant, so the pointers are set before any start-up code in
 * other files can read them. Slots such as {0} are filled by the caller, and messages that look
 * alike may number their slots differently. A name ending in Format is no proof of a slot, so read
 * the text first. A text that occurs under two names is two entries, and an edit to one leaves the
 * other. The Japanese literals depend on the compiler using the right encoding.
 */
#include "core/constants/game_string.h"

namespace Vantle {

// Units, labels and number formats.
const char* const GameString::MoneyUnit = "ゴールド";
const char* const GameString::PossessionMoney = "所持";
const char* const GameString::ChargePointUnit = "ダイヤ";
// The slot number counts the arguments from 0, as in .NET composite formatting: 12 gives Lv.12.
const char* const GameString::LevelFormat = "Lv.{0}";
const char* const GameString::IDFormat = "ID:{0}";
// Current level first, maximum second: 5 and 60 give Lv.5/60.
const char* const GameString::LevelAndMaxFormat = "Lv.{0}/{1}";
const char* const GameString::Zero = "0";
const char* const GameString::Max = "MAX";
const char* const GameString::PlusMax = "+MAX";
const char* const GameString::LevelMax = "Lv.MAX";
const char* const GameString::RankFormat = "Rank {0}";
// The count styles differ by a character: x{0} here, "x {0}" with a space in ItemCountFormat and
// +{0} in ReinforceCountFormat. Count99Over and Count99Plus are fixed texts with and without the
// x. A format can't cap a number, so the caller has to choose them instead.
const char* const GameString::CountFormat = "x{0}";
const char* const GameString::Count99Over = "x99+";
const char* const GameString::Count99Plus = "99+";
const char* const GameString::Percentage = "{0}%";
const char* const GameString::CharacterNumberFormat = "No.{0}";
const char* const GameString::CharacterVoice = "CV.";
// There is no slot: the number is joined on behind the text, and the space at the end keeps the
// two apart. CharacterVoice is a prefix of the same kind.
const char* const GameString::ActionPointPlus = "行動力 + ";
const char* const GameString::RateFormat = "{0}%";
const char* const GameString::LuckFormat = "{0}/{1}";
const char* const GameString::BlockCountFormat = "ブロック{0}";
const char* const GameString::HitCountFormat = "HIT{0}";
const char* const GameString::ChargeCountFormat = "チャージ{0}";
const char* const GameString::FriendCountFormat = "{0} / {1}人";
const char* const GameString::User = "ユーザー";
const char* const GameString::Password = "パスワード";
const char* const GameString::HitpointShort = "HP";
const char* const GameString::TotalHitpointShort = "合計HP";
const char* const GameString::Attack = "攻撃";
const char* const GameString::AttackPower = "攻撃力";
const char* const GameString::RecoveryPower = "回復力";
const char* const GameString::Defence = "防御力";
const char* const GameString::TotalLuck = "合計直感";
const char* const GameString::SkillLevel = "スキルレベル";
const char* const GameString::LeaderSkill = "リーダースキル";
const char* const GameString::ActiveSkill = "アクティブスキル";
// The minus form adds no sign because a negative number brings its own: -5 gives (-5). The plus
// form has to write the sign itself, so 5 gives (+5). Passing -5 to the plus form would show
// (+-5).
const char* const GameString::ParameterDifferenceMinus = "({0})";
const char* const GameString::ParameterDifferencePlus = "(+{0})";
const char* const GameString::ReinforceCountFormat = "+{0}";
// Case matters in the pattern: MM is the month and mm the minutes, so swapping them would still
// give a plausible but wrong date.
const char* const GameString::DateFormat = "yyyy-MM-dd HH:mm";  // 24 hours: with no AM/PM mark, 18:30 read as 06:30.

// Page titles.
const char* const GameString::SubHeaderTitleGacha = "スカウト";
const char* const GameString::SubHeaderTitleMissionList = "ミッション";
const char* const GameString::SubHeaderTitleEventMissionList = "イベントミッション";
const char* const GameString::SubHeaderTitleMissionAreaList = "エリア";
const char* const GameString::SubHeaderTitleMissionAreaDetail = "エリア詳細";
const char* const GameString::SubHeaderTitleSupportList = "サポート選択";
const char* const GameString::SubHeaderTitleOrganization = "チーム編成";
const char* const GameString::SubHeaderFriend = "フレンド";
const char* const GameString::SubHeaderMember = "メンバー";
const char* const GameString::SubHeaderItemBox = "アイテムボックス";
const char* const GameString::SubHeaderPresentBox = "プレゼントボックス";
const char* const GameString::SubHeaderMandate = "定期命令書";
const char* const GameString::SubHeaderMenu = "メニュー";
const char* const GameString::SubHeaderBackup = "データ引き継ぎ";
const char* const GameString::SubHeaderDiamondShop = "ダイヤショップ";
const char* const GameString::SubHeaderCharacterBook = "図鑑";
const char* const GameString::SubHeaderPlayer = "主人公";
const char* const GameString::SubHeaderCharacteristicSelect = "特性選択";
const char* const GameString::SubHeaderCharacteristicList = "特性一覧";
const char* const GameString::SubHeaderActiveSkillList = "アクティブスキル一覧";
const char* const GameString::SubHeaderActiveSkillSelect = "アクティブスキル選択";
const char* const GameString::SubHeaderEquipment = "装備";
const char* const GameString::SubHeaderEquipmentSelect = "装備選択";
const char* const GameString::SubHeaderEquipmentDetail = "装備詳細";
const char* const GameString::SubHeaderTeamPortal = "チーム";
const char* const GameString::SubHeaderSupportSetting = "サポート設定";
const char* const GameString::SubHeaderMemberDetail = "メンバー詳細";
const char* const GameString::SubHeaderTutorialCharacterSelect = "キャラクター選択";
const char* const GameString::SubHeaderResult = "結果";
const char* const GameString::SubHeaderShop = "ショップ";

// General and error messages.
const char* const GameString::LackMoneyMessage = "ゴールドが不足しています";
const char* const GameString::RequestRetryMessage =
    "通信エラーが発生しました。\n リトライしますか？※電波状況のいい場所でお試しください";
// These three are labels without a slot, despite their names. Formatting a date into them would
// drop it, so the date has to be joined on or shown beside them.
const char* const GameString::DistributionDateFormat = "配布日";
const char* const GameString::ReceivedDateFormat = "受取日";
const char* const GameString::ExpirationDateFormat = "受取期限";
const char* const GameString::MemberLimitOverMessageFormat =
    "メンバーを受け入れられる範囲を超えています。\nメンバーの所持数を拡張するか\n空きを確保してください。";
const char* const GameString::MemberLimitOverCountFormat = "不足分  {0}";
const char* const GameString::LackGachaPoint = "フレンドポイントが不足しています";
const char* const GameString::LackChargeMoneyMessage = "必要なダイヤが不足していますダイヤを購入しますか";
const char* const GameString::CommonnErrorMessage = "エラーが発生しました";
const char* const GameString::UnknownErrorMessage = "不明なエラーが発生しました。\nResultCode:{0}";
// The same text as ServerRequestErrorBackToTitleMessage, and a plain notice. RequestRetryMessage
// is the one that asks whether to retry, so it needs a way to answer no.
const char* const GameString::ServerRequestErrorRetryMessage =
    "通信エラーが発生しました\n電波の良い所で再度お試しください";
const char* const GameString::ServerRequestErrorBackToTitleMessage =
    "通信エラーが発生しました\n電波の良い所で再度お試しください";
const char* const GameString::MaintenanceErrorMessage = "ただいまメンテナンス中です";
// The text announces the return to the title screen, so the caller must go there afterwards.
// ConfirmBackToTitleMessage asks instead, and a no must leave the player in place.
const char* const GameString::SessionErrorMessage = "セッションが切れました\nタイトル画面に戻ります";
const char* const GameString::SessionErrorIDMessage = "ユーザーデータが見つかりません\nタイトル画面に戻ります";
const char* const GameString::NgWordErrorMessage = "無効な文字が含まれています";
const char* const GameString::ConfirmBackToTitleMessage = "タイトル画面へ戻ります。\nよろしいですか？";
const char* const GameString::IdErrorMessage = "存在しないIDです。";
const char* const GameString::LackGameMoneyMessage = "ゲーム内マネーが不足しています。\nタイトル画面に戻ります";
const char* const GameString::InGameStaminaLackErrorMessage = "行動力が不足しています。\nホームへ戻ります。";
const char* const GameString::InGameMissionKeyLackErrorMessage = "ミッション鍵が不足しています。\nホームへ戻ります。";
const char* const GameString::InLoadStoryScriptErrorMessage =
    "シナリオデータの読み込みに失敗しました。\nホームへ戻ります。";
const char* const GameString::InGameEventAreaExpiredErrorMessage = "イベント期間外になりました。\nホームへ戻ります。";
const char* const GameString::InGameEventMissionChallengeLimitOverErrorMessage =
    "これ以上挑戦できません。\nホームへ戻ります。";
// The minimum goes into {0} and the maximum into {1}: 4 and 16 give 4〜16. The text also asks for
// half-width letters and digits, so it suits only inputs with that rule.
const char* const GameString::InputFieldStatusCharacterLengthNotMatchMessage = "※半角英数{0}〜{1}文字で入力して下さい";
const char* const GameString::InputFieldStatusSuccessMessage = "※OK!";
const char* const GameString::UserProfileNextExpText = "EXP  {0}";
const char* const GameString::AssetBundleCacheCleanConfirmMessage =
    "キャッシュをすべて削除します。\n本当によろしいですか？";
const char* const GameString::AssetBundleDownloadFailedMessage =
    "データのダウンロードに失敗しました。\n電波の良い所で再度お試しください。";
const char* const GameString::AssetBundleDownloadTimeOutMessage =
    "データのダウンロードに失敗しました。\n電波の良い所で再度お試しください";
const char* const GameString::ApplicationQuitConfirmMessage = "アプリケーションを終了します。\n本当によろしいですか？";

// Answers to the server's result codes.
const char* const GameString::ResultCodeMaxAmountErrorMessage = "アイテムの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeGameMoneyMaxAmountErrorMessage =
    "ゲームマネーの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeChargeMoneyMaxAmountErrorMessage =
    "ダイアの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeGachaPointMaxAmountErrorMessage =
    "フレンドポイントの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeCharacterBoxMaxAmountErrorMessage =
    "キャラクターの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeCharacterBoxMaxAmountErrorMessage_AreaStart =
    "キャラクターの所持数が上限に達しているためミッションを開始できません";
const char* const GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage =
    "装備の所持数が上限に達しているため受け取れません";
// A full equipment box is reported in three wordings, according to what was refused: receiving,
// creating or, with _AreaStart, starting a mission. The character box has the first and the last.
// Choose by the request that failed, not by the full box alone.
const char* const GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage_Create =
    "装備の所持数が上限に達しているため作成できません";
const char* const GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage_AreaStart =
    "装備の所持数が上限に達しているためミッションを開始できません";
const char* const GameString::ResultCodeOrderExpiredErrorMessage = "プレゼントの受け取り期限が切れています";
// The text tells the player that the data is out of order and will be fetched again, not that
// points are short; LackGachaPoint says that. Whoever shows it has to do the fetch, and the same
// holds for the expired scout and the outdated friend lists below.
const char* const GameString::ResultCodeGachaPointLackErrorMessage =
    "ガチャのデータに異常が発生しました\nデータを再取得します。";
const char* const GameString::ResultCodeGachaExpiredErrorMessage = "ガチャの期限が切れています\nデータを更新します。";
const char* const GameString::ResultCodeBackupKeyAuthFailedErrorMessage = "認証に失敗しました";
const char* const GameString::ResultCodeFriendRequestLimitedErrorMessage = "フレンド数が上限に達しています";
const char* const GameString::ResultCodeFriendTargetRequestLimitedErrorMessage = "リスト情報が古いため更新します";
const char* const GameString::ResultCodeFriendRequestMissingErrorMessage = "リスト情報が古いため更新します";
const char* const GameString::ResultCodeVersionDifferenceForceUpdateErrorMessage =
    "アプリが最新ではありません\nストアでアップデートを行って下さい";
const char* const GameString::ResultCodeXErrorMessage = "";

// Suffixes that turn a bundle's base name into the name of one asset in it.
const char* const GameString::CharacterAssetBundleStandImageSuffix = "_image_out_game";
const char* const GameString::CharacterAssetBundleSilhouetteImageSuffix = "_image_silhouette";
// Not a suffix like its neighbours but a whole name with a number in it. D6 pads with zeros to six
// digits, so 42 gives character_voice000042. A longer number is not cut: 1234567 keeps its seven
// digits. This is .NET notation, which std::format does not accept.
const char* const GameString::CharacterVoiceAssetBundleAudioSuffix = "character_voice{0:D6}";
const char* const GameString::CharacterIconAssetBundleSmallIconImageSuffix = "_small";
const char* const GameString::CharacterIconAssetBundleLargeIconImageSuffix = "_large";
const char* const GameString::ItemIconAssetBundleIconImageSuffix = "";
const char* const GameString::AreaAssetBundleListIconImageSuffix = "_list_icon";
const char* const GameString::AreaAssetBundleBackGroundImageSuffix = "_in_game_background";
const char* const GameString::AreaImagePlateAssetBundleListIconImageSuffix = "_list_icon";
const char* const GameString::BarricadeAssetBundleModelObjectSuffix = "";
const char* const GameString::BgmAssetBundleAudioSuffix = "";
const char* const GameString::EnemyAssetBundleModelObjectSuffix = "";
const char* const GameString::EnemyIconAssetBundleIconImageSuffix = "";
const char* const GameString::EquipmentAssetBundleImageSuffix = "_image";
// Begins with EquipmentAssetBundleImageSuffix, "_image", so a search for names that merely contain
// that suffix would find the cut-in too. Compare the full name. The player's image and cut-in
// suffixes overlap in the same way.
const char* const GameString::EquipmentAssetBundleSkillCutInSuffix = "_image_skill_cut_in";
const char* const GameString::EquipmentIconAssetBundleImageSuffix = "";
const char* const GameString::FieldItemAssetBundleModelObjectSuffix = "";
const char* const GameString::GimmickAssetBundleModelObjectSuffix = "";
const char* const GameString::GimmickAssetBundleBreakEffectSuffix = "_break";
const char* const GameString::InGameCharacterAssetBundleCutinImageSuffix = "_image_skill_cut_in";
const char* const GameString::InGameCharacterIconAssetBundleSmallIconImageSuffix = "_small";
const char* const GameString::InGameCharacterIconAssetBundleLargeIconImageSuffix = "_large";
const char* const GameString::MissionImagePlateAssetBundleListIconImageSuffix = "_list_icon";
const char* const GameString::PickUpCharacterIconAssetBundleIconImageSuffix = "_Icon";
const char* const GameString::PlayerAssetBundleStandImageSuffix = "_image";
const char* const GameString::PlayerAssetBundleIconImageSuffix = "_icon";
const char* const GameString::PlayerAssetBundleLargeIconImageSuffix = "_largeicon";
const char* const GameString::PlayerAssetBundleModelObjectSuffix = "_3dmodel";
const char* const GameString::PlayerAssetBundleSkillCutInImageSuffix = "_image_skill_cut_in";
const char* const GameString::SeAssetBundleAudioSuffix = "";
const char* const GameString::SkillEffectAssetBundleModelObjectSuffix = "";
const char* const GameString::SkillEffectAssetBundleSoundSuffix = "";
const char* const GameString::StoryAssetBundleObjectSuffix = "_data";
const char* const GameString::StoryCharacterAssetBundleObjectSuffix = "";
const char* const GameString::LoginBonusAssetBundleObjectSuffix = "";

// Missions and support players.
const char* const GameString::FriendPointMessageFormat =
    "あなたは   {0}回サポートとして呼ばれ\n\n{1} フレンドポイント獲得しました。";
const char* const GameString::AreaPreferredLevelFormat = "推奨Lv.{0}～";
const char* const GameString::AreaRequiredActionPointFormat = "行動力{0}";
const char* const GameString::AreaWaveCountFormat = "WAVE{0}";
const char* const GameString::SupportFriendPoint = "FP : {0}";
const char* const GameString::SupportResultFriendPoint = "{0}";
// The three forms differ in their largest unit, and the meaning of {0} moves with it: days here,
// hours in the next, minutes in the last. For 1565 minutes the arguments are 1, 2 and 5, since
// 1440 + 120 + 5 = 1565. Passing the same three to the shorter form would show the days as hours.
const char* const GameString::SessionTimeDaysHoursMinutes = "残り{0}日{1}時間{2}分";
const char* const GameString::SessionTimeHoursMinutes = "残り{0}時間{1}分";
const char* const GameString::SessionTimeMinutes = "残り{0}分";
// The six labels follow the order of the EVENT_MISSION_TYPE ids 1 to 6 in GameConstant. Nothing
// links the two lists, so a new type needs an id there and a label here.
const char* const GameString::EventMissionMaterial = "素材入手";
const char* const GameString::EventMissionTraining = "訓練";
const char* const GameString::EventMissionAwaking = "覚醒";
const char* const GameString::EventMissionGold = "ゴールド";
const char* const GameString::EventMissionSoul = "ソウル";
const char* const GameString::EventMissionLimitedEvent = "限定";
// Labels exist for guest, friend and story support. The other friend statuses in GameConstant,
// such as DUMMY, have no label of their own, so the caller has to decide what to show for them.
const char* const GameString::SupportRelationshipGuest = "ゲスト";
const char* const GameString::SupportRelationshipFriend = "フレンド";
const char* const GameString::SupportRelationshipStory = "ストーリー";
const char* const GameString::MissionAreaReleaseMessage = "このエリアはまだ解放されていません";

// Teams, training and retirement.
const char* const GameString::TeamNameFormat = "チーム{0}";
const char* const GameString::TrainingToNextLevelExperiencePointFormat = "あと  {0}";
const char* const GameString::TrainConfirmMessageFormat = "この{0}人を相手に訓練しますか？";
// The threshold of three stars is written into the text. If the check that picks this message
// changes its limit, the wording here and in the retirement and awakening warnings has to change
// as well.
const char* const GameString::TrainConfirmHighRarityMessageFormat =
    "訓練相手に☆3以上のメンバーが含まれていますが\nこの{0}人を相手に訓練しますか？";
const char* const GameString::SaleCharacterConfirmMessageFormat = "この{0}人を引退させますか？\n獲得ゴールドは{1}です";
// Unlike SaleCharacterConfirmMessageFormat, this has no slots for the head count and the gold, so
// swapping it in for the plain question loses both figures.
const char* const GameString::SaleCharactarHighRarityConfirmMessage =
    "☆3以上のメンバーが含まれていますが\n引退させてもよろしいですか？";
const char* const GameString::SellCharacterMessage = "メンバーを引退させました";
// Four results of one check: ready, too few material members, too little gold, base level too low.
// Only one fits a label, so when several things are lacking the order of the caller's tests
// decides which the player reads.
const char* const GameString::AwakeningPossibleAwakeningMessage = "覚醒可能です";
const char* const GameString::AwakeningLackMaterialMessage = "覚醒素材メンバーが不足しています";
const char* const GameString::AwakeningLackMoneyMessage = "ゴールドが不足しています";
const char* const GameString::AwakeningLackLevelMessage = "ベースメンバーのレベルが不足しています";
const char* const GameString::AwakeningConfirmMessage =
    "メンバーを覚醒させますか？\n素材として選択したメンバーは失われます";
const char* const GameString::AwakeningConfirmHighRarityMessage =
    "覚醒素材に☆3以上のメンバーが含まれていますが\nよろしいですか？";

// Friends.
const char* const GameString::FriendRemoveConfirmMessageFormat = "{0}をフレンド解除しますか？";
const char* const GameString::FriendAproveConfirmMessageFormat = "{0}の申請を承認しますか？";
const char* const GameString::FriendRequestConfirmMessageFormat = "{0}にフレンド申請しますか？";
const char* const GameString::ApproveFriendRequestMessage = "フレンドになりました";
const char* const GameString::RefuseFriendRequestMessage = "拒否しました";
const char* const GameString::RequestFriendMessage = "フレンド申請を行いました";
const char* const GameString::AlreadyFriendOrSendRequest = "申請済みか既にフレンドのユーザーです";
const char* const GameString::UserIdNotInputMessage = "IDが未入力です";
const char* const GameString::UserNotFoundMessage = "ユーザーが見つかりませんでした";
const char* const GameString::OwnUserIdMessage = "あなた自身のIDです。\nフレンドのIDを入力してください";
const char* const GameString::PresentListEmptyMessage = "受け取れるものはありません";
const char* const GameString::PresentItemReceveMessage = "プレゼントを受け取りました";
const char* const GameString::PresentHistoryEmptyMessage = "受け取り履歴はありません";
const char* const GameString::PresentBoxTimeLimitWarningText = "受取期限の切れたものは自動的に削除されます";

// The shop and the item box.
const char* const GameString::MemberLimitExpandConfirmMessageFormat =
    "ダイヤ{0}個でメンバー枠を{1}増やしますか？\n{2}枠 → {3}枠\n(所持ダイヤ {4})";
const char* const GameString::EquipmentLimitExpandConfirmMessageFormat =
    "ダイヤ{0}個で装備枠を{1}増やしますか？\n{2}枠 → {3}枠\n(所持ダイヤ {4})";
const char* const GameString::MemberLimitOverExpandConfirmMessageFormat =
    "所持枠が上限に達しています\nダイヤ{0}個を使用し、所持枠を増やしますか？";
// Shown after the purchase, so {0} is the enlarged size and {1} the diamonds left over. Values
// read before the purchase would contradict the message.
const char* const GameString::MemberLimitExpandCompleteMessage =
    "枠の拡張が完了しました\n現在のメンバー所持枠 {0}枠\n(所持ダイヤ {1}個)";
const char* const GameString::EquipmentLimitExpandCompleteMessage =
    "枠の拡張が完了しました\n現在の装備所持枠 {0}枠\n(所持ダイヤ {1}個)";
const char* const GameString::ActionPointRecoveryConfirmMessageFormat =
    "ダイヤ{0}個で行動力を{1}回復しますか？\n(所持ダイヤ {2})";
// Here {1} is the number of diamonds held, while in ActionPointRecoveryConfirmMessageFormat {1} is
// the amount recovered and {2} the diamonds held. The argument lists are not interchangeable.
const char* const GameString::LackActionPointRecoveryConfirmMessageFormat =
    "行動力が不足しています\nダイヤを{0}消費して行動力を回復しますか？\n(所持ダイヤ {1})";
// The color tags are rich text, which the label has to interpret; a plain label would print them.
// The item's description goes between them and turns red.
const char* const GameString::ShopExsistLimitItemDescriptionFormat = "<color=red>{0}</color>";
const char* const GameString::ItemCountFormat = "x {0}";
const char* const GameString::ItemRequiredCountFormat = "消費 {0}";
const char* const GameString::MemberLimitMaxMessage = "枠が最大のため拡張できません";
const char* const GameString::MemberLimitExpandLackChargeMoneyMessage =
    "枠の拡張に必要なダイヤが不足していますダイヤを購入しますか？";
const char* const GameString::ActionPointRecoveryMaxMessage = "回復量の上限値を超えるため回復することができません";
const char* const GameString::ActionPointRecoveryLackChargeMoneyMessage =
    "行動力の回復に必要なダイヤが不足していますダイヤを購入しますか";
const char* const GameString::ActionPointRecoverCompleteMessage = "行動力を回復しました";
const char* const GameString::SellItemCompleteMessage = "売却が完了しました";
const char* const GameString::ItemBoxUnselectedMessage = "タップでアイテムを選択してください";
const char* const GameString::ItemBoxEmptyMessage = "所持しているアイテムがありません";

// Mandates.
const char* const GameString::MandateProgressFormat = "進行度 {0}/{1}";
const char* const GameString::MandateLimitDateFormat = "達成期限 {0}";
const char* const GameString::MandateCompletedDateFormat = "達成 {0}";
const char* const GameString::MandateReceivedDateFormat = "受取 {0}";
const char* const GameString::MandateCompleteIconTapMessage = "タップで受取";
const char* const GameString::MandateBalloonMessageAllCompletedAndAllRewardReceived =
    "命令書が山積み…嘘よ\n今はないみたい";
const char* const GameString::MandateBalloonMessageNotAchievedAndNotReceivableReward =
    "命令書が届いたわ\n忘れず確認しましょう";
// The message above is for open mandates with no reward to collect, so a list that has both open
// mandates and a waiting reward calls for this one.
const char* const GameString::MandateBalloonMessageReceivableReward = "報酬が振り込まれたわ\n一緒に確認しましょう";
const char* const GameString::MandateChallengingEmptyMessage = "受けられる項目がありません";
const char* const GameString::MandateAchievedListEmptyMessage = "達成済みの項目がありません";
const char* const GameString::MandateRewardReceveMessage = "達成報酬を受け取りました";
const char* const GameString::MandateRewardRecevedMessage = "報酬は受け取り済みです";

// The battle.
const char* const GameString::InGameRetryConfirmMessage = "ダイヤ{0}個でコンティニューしますか？ \n(所持ダイヤ {1})";
const char* const GameString::InGameMenuGoaldLabel = "獲得したゴールド：{0}";
const char* const GameString::InGameMenuEvaluation = "・{0}";
const char* const GameString::InGameConfirmEmergencyWave = "緊急ウェイブに参加しますか";
const char* const GameString::InGameRetryWarning = "コンティニューしない場合、獲得物は失われます";
const char* const GameString::InGameRetryConfirmLabel = "コンティニュー";
// The second step of giving up, after InGameRetryConfirmMessage was declined. The wording turns
// round here: a yes now means leaving for the home screen, so the buttons must not keep the
// meaning they had in the first question.
const char* const GameString::InGameRetryLastConfirmLabel = "本当にあきらめますか？";
const char* const GameString::InGameRetryLastConfirmMessage =
    "コンティニューせずにホーム画面に戻ります。よろしいですか？";
const char* const GameString::InGameLackChargePointMessage = "ダイヤの所持数が不足しています。\nダイヤを購入しますか？";
const char* const GameString::InGameMenuItemLabel = "獲得したアイテム";
const char* const GameString::InGameMenuCharacterLabel = "救出したメンバー";
const char* const GameString::InGameMenuEvaluationLabel = "評価";
// The two literals are joined with nothing between them, in the middle of the word リタイア. A space
// or a line break added at the seam would show up inside the word.
const char* const GameString::InGameRetireConfirmMessage =
    "獲得した経験値、ゴールド、アイテム、メンバーは入手できなくなります。\n評価の達成状況もクリアされます。\n本当にリ"
    "タイアしますか？";
const char* const GameString::InGameMissionFaildMessage = "諦めないで";
const char* const GameString::InGameContinueMessage = "任務、続行ね";
const char* const GameString::ResultRewardItemLabel = "獲得したアイテム";
const char* const GameString::ResultRewardNoItemMessage = "獲得したアイテムはありません";
const char* const GameString::ResultRewardCharacterLabel = "救出したメンバー";
const char* const GameString::ResultRewardNoCharacterMessage = "救出したメンバーはいません";
// The first of two questions: a yes resumes the battle. A no leads to LastConfirmInGameResume,
// which warns that the saved battle is lost and the action points spent are not returned, so
// delete nothing before that is answered.
const char* const GameString::ConfirmInGameResume = "中断データがあります。\n中断データから再開しますか？";
const char* const GameString::LastConfirmInGameResume =
    "中断データは消えてしまいますがよろしいですか？\n(消費された行動力はもどってきません)";
// A notice, not a question: the game data has changed and the saved battle can't be continued, so
// there is nothing for the player to choose.
const char* const GameString::DeleteInGameResume =
    "ゲームデータが更新されたため中断データの続きを遊ぶことができません。";

// Diamonds, login bonuses and scouting.
const char* const GameString::DiamondShopCountFormat = "{0}個";
// The slot takes the price as the caller hands it over. Thousands separators appear only if they
// are already in the argument.
const char* const GameString::DiamondShopPriceFormat = "￥{0}";
const char* const GameString::LoginBonusPeriodFormat = "配布期間：{0} ～ {1}";
const char* const GameString::PremiumGachaConfirmMessageFormat =
    "ダイヤを{0}個消費して プレミアムスカウトを行いますか？";
const char* const GameString::FriendPointGachaConfirmMessageFormat =
    "フレンドポイントを{0}消費して フレンドスカウトを行いますか？";
const char* const GameString::BackupUpperFrameMessage = "ゲームデータの消失を防ぐため、\nデータ連携を行いましょう";
const char* const GameString::BackupCenterMessage = "異なるプラットホーム間でデータを引き継ぎたい場合";
// One text built from four literals, with the blank lines written as \n\n. The rule that paid
// diamonds become free ones between iOS and Android is repeated in DataRestoreAgreeMessage, so
// keep the two in step.
const char* const GameString::BackupNotes =
    "【注意事項】\n※ゲームデータを移行するための大切な情報です\n"
    "引き継ぎID、パスワードはメモや、スクリーンショットなどで必ずお控え下さい\n\n"
    "※iOSとAndroid間での引き継ぎを行う場合、有償ダイヤは無償ダイヤに変更されますのでご了承下さい\n\n"
    "※アカウントの登録情報は第三者へ公開しないでください\n\n詳しくはヘルプをご確認下さい";
const char* const GameString::BackupKeyCopyMessage = "引き継ぎIDをコピーしました";
const char* const GameString::BackupPasswordCopyMessage = "引き継ぎパスワードをコピーしました";
const char* const GameString::BackupPasswordRegisterMessage = "引き継ぎパスワードを登録しますか？";
// For a player who already has a password: the old one is discarded. The first registration uses
// BackupPasswordRegisterMessage, which carries no such warning, so the caller must know which case
// it is. The button texts for registering and registering again form the same pair.
const char* const GameString::BackupPasswordReregisterMessage =
    "引き継ぎパスワードを再登録しますか？\n今までの引き継ぎパスワードは破棄されます";
const char* const GameString::BackupKeyGenerateCompleteMessage =
    "引き継ぎパスワードを登録しました\n引き継ぎID・引き継ぎパスワードは、忘れずにメモを取るようにしてください";
const char* const GameString::BackupKeyInvalidKeyMessage = "無効なIDです";
const char* const GameString::BackupKeyInvalidPasswordMessage = "無効なPasswordです";
const char* const GameString::TakeOverSuccessMessage = "引き継ぎが完了しました";
const char* const GameString::PlatformAuthenticationFaild = "認証に失敗しました";
const char* const GameString::BackupKeyGenerateFaild = "データの生成に失敗しました";
const char* const GameString::PlatformSaveFaild = "データの保存に失敗しました";
const char* const GameString::PlatformLoadFaild = "データの読み込みに失敗しました";
const char* const GameString::PlatformSaveSuccess = "データ連携が完了しました";
const char* const GameString::DataRestoreAgreeTitle = "注意事項";
// The red covers only the clause about paid diamonds; the closing request after the tag returns to
// the normal colour. Keep the tag pair whole when rewording.
const char* const GameString::DataRestoreAgreeMessage =
    "iOSとAndroid間での引き継ぎを行う場合、\n"
    "<color=#e60000>有償ダイヤは無償ダイヤに変更されますので</color>\nご了承下さい。";
const char* const GameString::DataBackupSubmitButtonText = "登録";
const char* const GameString::DataBackupReSubmitButtonText = "再登録";
const char* const GameString::OptionPopupTitle = "オプション";
const char* const GameString::SoundSettingTitle = "サウンド設定";
const char* const GameString::NotificationSettingTitle = "通知設定";
const char* const GameString::LabelBGM = "BGM";
const char* const GameString::LabelSE = "SE";
const char* const GameString::LabelVoice = "VOICE";
const char* const GameString::LabelNotification = "お知らせ";
const char* const GameString::LabelResolution = "解像度";
const char* const GameString::LabelResolutionHigh = "高";
const char* const GameString::LabelResolutionMiddle = "中";
const char* const GameString::LabelResolutionLow = "低";
const char* const GameString::TitleBack = "タイトルに戻りますか？";
const char* const GameString::ScoutOne = "1人スカウト";
// 10+1 makes 11, the number in GACHA_GROUP_ID_11_CONTINUE_CHARGE_MONEY. The counts in these three
// labels are fixed text and don't follow a change in the scouting data.
const char* const GameString::ScoutTen = "10+1人スカウト";
const char* const GameString::ScoutFriendTen = "2~10人スカウト";

// Characteristics, equipment and locks.
const char* const GameString::CharacteristicNotUnlockMessageFormat = "ランク{0}で上限突破可能";
const char* const GameString::EquipmentSaleConfirmMessageFormat = "装備を売却しますか？\n獲得ゴールドは{0}です";
const char* const GameString::UnLockLevelLabel = "Lv.{0}で解放";
// The end of a sentence, meaning "strong against". The name of the characteristic has to come in
// front, as in スナイパーに強い; alone it says nothing.
const char* const GameString::EffectiveCharacteristicTail = "に強い";
// The same words serve the limit break and equipment reinforcement under names of their own, so
// rewording one leaves the others as they are.
const char* const GameString::LackCharacteristicReinforcementMaterialMessage = "素材が不足しています";
const char* const GameString::LackCharacteristicReinforcementMoneyMessage = "所持金が不足しています";
const char* const GameString::LackCharacteristicLimitBreakthroughMaterialMessage = "素材が不足しています";
// The arrow points left, so the text fits only where the thing to tap stands to its left.
const char* const GameString::CharacteristicUnlockableMessage = "◀タップで上限突破";
// Asks which of two screens to return to, so the dialog needs two destinations and not a lone OK.
// ActiveSkillCompleteMessage and EquipmentCompleteMessage ask the same.
const char* const GameString::CharacteristicChangeCompleteScreenChangeMessage =
    "特性の変更が完了しました\nどちらの画面に戻りますか？";
const char* const GameString::ActiveSkillCompleteMessage =
    "アクティブスキルの変更が完了しました\nどちらの画面に戻りますか？";
const char* const GameString::ActiveSkillSelectListEmptyMessage = "選択できるスキルがありません";
const char* const GameString::EquipmentListMessage = "強化・売却したい装備をタップで選択してください";
const char* const GameString::EquipmentListEmptyMessage = "所持しているアイテムがありません";
const char* const GameString::EquipmentRecipeListMessage = "作成したい装備をタップで選択してください";
const char* const GameString::EquipmentRecipeListEmptyMessage = "所持しているアイテムがありません";
const char* const GameString::EquipmentSaleConfirmHighRarityMessage =
    "高レアリティの装備ですが\n売却してもよろしいですか？";
const char* const GameString::EquipmentSaleCompleteMessage = "装備の売却が完了しました";
const char* const GameString::EquipmentReinforceConfirmMessage = "装備を強化しますか？";
const char* const GameString::EquipmentReinforcePossibleMessage = "強化可能です";
const char* const GameString::EquipmentReinforceLackMoneyMessage = "所持金が不足しています";
const char* const GameString::EquipmentReinforceLackMaterialMessage = "素材が不足しています";
// The level limit is final, whereas the shortages of money and material above can be made good.
// Testing it first spares the player from gathering material for equipment that can't go further.
const char* const GameString::EquipmentReinforceLevelLimitMessage = "この装備はこれ以上強化できません";
const char* const GameString::EquipmentCreatePossibleMessage = "作成可能です";
const char* const GameString::EquipmentCreateConfirmMessage = "装備を作成しますか？";
const char* const GameString::EquipmentCreateCompleteMessage = "装備の作成が完了しました";
const char* const GameString::EquipmentLimitOverMessage =
    "装備の枠が不足しています\n枠を拡張するか空きを確保してください";
const char* const GameString::EquipmentCompleteMessage = "装備の変更が完了しました\nどちらの画面に戻りますか？";
const char* const GameString::EquipmentPassiveGradeA = "A";
const char* const GameString::EquipmentPassiveGradeB = "B";
const char* const GameString::EquipmentPassiveGradeC = "C";
const char* const GameString::StorySkipConfirmMessage = "ストーリーをスキップして\n先に進みますか？";
const char* const GameString::LockMessage = "機能がロックされています";
// Twelve announcements begin here, as many as FunctionIdConstant has ids, but in another order:
// the elite mission comes first here and is id 9 there. Match them by name, not by position. The
// three occupations announce a characteristic, the rest a function.
const char* const GameString::UnLockEliteMission = "機能解放：エリートミッション";
const char* const GameString::UnLockEventMission = "機能解放：イベントミッション";
const char* const GameString::UnLockSniper = "特性解放：スナイパー";
const char* const GameString::UnLockEngineer = "特性解放：エンジニア";
const char* const GameString::UnLockCommondo = "特性解放：コマンド";
const char* const GameString::UnLockEquipmentLevelUp = "機能解放：装備強化";
const char* const GameString::UnLockCharacteristicReinforcement = "機能解放：特性強化";
const char* const GameString::UnLockCharacteristicLimitBreak = "機能解放：特性上限突破";
const char* const GameString::UnLockTraining = "機能解放：メンバー訓練";
const char* const GameString::UnLockAwaiking = "機能解放：メンバー覚醒";
const char* const GameString::UnLockMandate = "機能解放：命令書";
const char* const GameString::UnLockGacha = "機能解放：スカウト";

// Making the protagonist, and the tutorial.
const char* const GameString::PlayerMakeUserPolicyLabel = "利用規約";
const char* const GameString::PlayerMakeUserPolicyText = "このゲームを遊んでいただくには\n利用規約への同意が必要です。";
const char* const GameString::PlayerMakeDisAgreePolicyMessage = "このゲームで遊ぶには利用規約への同意が必要です。";
const char* const GameString::PlayerMakeSelectSexLabel = "性別選択";
// Promises that the choice can be changed later, as PlayerMakeInputNameText does for the name.
// Taking that option out of the game would make both texts untrue.
const char* const GameString::PlayerMakeSelectSexText = "主人公の性別を選んでください。\n（後からでも変更できます）";
const char* const GameString::PlayerMakeInputNameLabel = "名前入力";
const char* const GameString::PlayerMakeInputNameText = "主人公の名前を入力してください。\n（後からでも変更できます）";
const char* const GameString::TutorialCharacterSelectTap = "キャラクタータップで詳細確認";
const char* const GameString::TutorialCharacterSelectTapBack = "キャラクタータップで一覧に戻る";

// The transfer ID is issued when a password is registered, so before that there is nothing to
// copy. The next two cover a password not yet registered and an input field left empty.
const char* const GameString::BackupKeyCopyNothingMessage =
    "引き継ぎIDはまだありません\n引き継ぎパスワードを登録すると発行されます";
const char* const GameString::BackupPasswordCopyNothingMessage = "引き継ぎパスワードはまだ登録されていません";
const char* const GameString::BackupPasswordCopyEmptyFieldMessage = "コピーする引き継ぎパスワードを入力してください";

// When the device, not the network, fails the game, or the server refuses what it was sent; a second copy of the
// game, a user file that cannot be read.
const char* const GameString::StorageFullMessage =
    "端末の空き容量が足りないため\nデータを保存できませんでした。\n空き容量を確保してから再度お試しください";
const char* const GameString::AssetBundleStorageFullMessage =
    "端末の空き容量が足りないため\nデータをダウンロードできませんでした。\n空き容量を確保してから再度お試しください";
// Full and unwritable storage are told apart because the player's remedy differs: free some space,
// or check the place where the data is saved. The versions for the title screen and for the saved
// battle keep that split.
const char* const GameString::StorageUnwritableMessage =
    "端末にデータを書き込めませんでした。\n保存先を確認してから再度お試しください";
const char* const GameString::StorageFullBackToTitleMessage =
    "端末の空き容量が足りないため\nデータを保存できませんでした。\n"
    "空き容量を確保してから\nタイトル画面からやり直してください";
const char* const GameString::StorageUnwritableBackToTitleMessage =
    "端末にデータを書き込めませんでした。\n保存先を確認してから\nタイトル画面からやり直してください";
// Ends in a question, unlike the other storage messages: a yes must save again. With a no, the
// battle remains unsaved.
const char* const GameString::CheckpointStorageFullMessage =
    "端末の空き容量が足りないため\n中断データを保存できませんでした。\n空き容量を確保してから保存し直しますか？";
const char* const GameString::CheckpointStorageUnwritableMessage =
    "端末にデータを書き込めないため\n中断データを保存できませんでした。\n保存し直しますか？";
const char* const GameString::ClientFailureBackToTitleMessage = "エラーが発生しました。\nタイトル画面に戻ります";
// Offers two ways out, a retry or the title screen, so it needs a button for each.
// ClientFailureBackToTitleMessage leaves no choice. ScreenFailureRetryMessage makes the same offer
// when preparing a screen fails.
const char* const GameString::ReplyFailureRetryMessage =
    "受け取ったデータの反映中にエラーが発生しました。\nリトライするか、タイトル画面に戻ってください";
const char* const GameString::ScreenFailureRetryMessage =
    "画面の準備中にエラーが発生しました。\nリトライするか、タイトル画面に戻ってください";
const char* const GameString::UnreadableReplyBackToTitleMessage =
    "受け取ったデータを読み込めませんでした。\nタイトル画面に戻ります";
// Covers a request that was refused, while the message above is for a reply that arrived but
// couldn't be read. Both announce the title screen and offer no retry.
const char* const GameString::RequestRefusedBackToTitleMessage =
    "この操作は受け付けられませんでした。\nタイトル画面に戻ります";
const char* const GameString::SignatureRefusedBackToTitleMessage = "認証に失敗しました。\nタイトル画面に戻ります";
const char* const GameString::TutorialAlreadyCompleteBackToTitleMessage =
    "チュートリアルはすでに完了しています。\nタイトル画面に戻ります";
const char* const GameString::HomeInUseMessage =
    "Vantleはすでに起動しています。\n同じデータで二つ同時には遊べません。\n先に起動したほうをお使いください。";
const char* const GameString::StartFailureMessage =
    "ゲームの画面データを読み込めませんでした。\nアプリを入れ直してから、もう一度起動してください";
// Differs from StartFailureMessage in saying that the game will now end, so the caller has to quit
// after showing it.
const char* const GameString::FirstPageFailureMessage =
    "ゲームの画面データを読み込めませんでした。\nゲームを終了します。\n"
    "アプリを入れ直してから、もう一度起動してください";
// The question leads to the transfer of data by ID and password. StartWithNewDataMessage is the
// other road, and warns in red that without those two the earlier data can't be reached again.
const char* const GameString::UnreadableUserDataMessage =
    "この端末のデータを読み込めませんでした。\nデータ引き継ぎを行いますか？";
const char* const GameString::StartWithNewDataMessage =
    "新しいデータで始めますか？\n"
    "<color=#e60000>引き継ぎIDとパスワードがないと、\nこれまでのデータには戻れません。</color>";

// Each of these three takes a single unit, so the rest of the span is left out: 50 hours shown in
// days come to 2日, without the 2 hours over. The SessionTime formats in GameString combine the
// units and add the word for remaining.
const char* const StringTimeFormat::LastTimeDays = "{0}日";
const char* const StringTimeFormat::LastTimeHours = "{0}時間";
const char* const StringTimeFormat::LastTimeMinutes = "{0}分";

}  // namespace Vantle
