#pragma once

namespace Vantle {

// The texts that several screens share. Placeholders such as {0} are filled by Format.
struct GameString {
  // Units, labels and number formats.
  static constexpr const char* MoneyUnit = "ゴールド";
  static constexpr const char* PossessionMoney = "所持";
  static constexpr const char* ChargePointUnit = "ダイヤ";
  static constexpr const char* LevelFormat = "Lv.{0}";
  static constexpr const char* IDFormat = "ID:{0}";
  static constexpr const char* LevelAndMaxFormat = "Lv.{0}/{1}";
  static constexpr const char* Zero = "0";
  static constexpr const char* Max = "MAX";
  static constexpr const char* PlusMax = "+MAX";
  static constexpr const char* LevelMax = "Lv.MAX";
  static constexpr const char* RankFormat = "Rank {0}";
  static constexpr const char* CountFormat = "x{0}";
  static constexpr const char* Count99Over = "x99+";
  static constexpr const char* Count99Plus = "99+";
  static constexpr const char* Percentage = "{0}%";
  static constexpr const char* CharacterNumberFormat = "No.{0}";
  static constexpr const char* CharacterVoice = "CV.";
  static constexpr const char* ActionPointPlus = "行動力 + ";
  static constexpr const char* RateFormat = "{0}%";
  static constexpr const char* LuckFormat = "{0}/{1}";
  static constexpr const char* BlockCountFormat = "ブロック{0}";
  static constexpr const char* HitCountFormat = "HIT{0}";
  static constexpr const char* ChargeCountFormat = "チャージ{0}";
  static constexpr const char* FriendCountFormat = "{0} / {1}人";
  static constexpr const char* User = "ユーザー";
  static constexpr const char* Password = "パスワード";
  static constexpr const char* HitpointShort = "HP";
  static constexpr const char* TotalHitpointShort = "合計HP";
  static constexpr const char* Attack = "攻撃";
  static constexpr const char* AttackPower = "攻撃力";
  static constexpr const char* RecoveryPower = "回復力";
  static constexpr const char* Defence = "防御力";
  static constexpr const char* TotalLuck = "合計直感";
  static constexpr const char* SkillLevel = "スキルレベル";
  static constexpr const char* LeaderSkill = "リーダースキル";
  static constexpr const char* ActiveSkill = "アクティブスキル";
  static constexpr const char* ParameterDifferenceMinus = "({0})";
  static constexpr const char* ParameterDifferencePlus = "(+{0})";
  static constexpr const char* ReinforceCountFormat = "+{0}";
  static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm";  // 24 hours: with no AM/PM mark, 18:30 read as 06:30.

  // Page titles.
  static constexpr const char* SubHeaderTitleGacha = "スカウト";
  static constexpr const char* SubHeaderTitleMissionList = "ミッション";
  static constexpr const char* SubHeaderTitleEventMissionList = "イベントミッション";
  static constexpr const char* SubHeaderTitleMissionAreaList = "エリア";
  static constexpr const char* SubHeaderTitleMissionAreaDetail = "エリア詳細";
  static constexpr const char* SubHeaderTitleSupportList = "サポート選択";
  static constexpr const char* SubHeaderTitleOrganization = "チーム編成";
  static constexpr const char* SubHeaderFriend = "フレンド";
  static constexpr const char* SubHeaderMember = "メンバー";
  static constexpr const char* SubHeaderItemBox = "アイテムボックス";
  static constexpr const char* SubHeaderPresentBox = "プレゼントボックス";
  static constexpr const char* SubHeaderMandate = "定期命令書";
  static constexpr const char* SubHeaderMenu = "メニュー";
  static constexpr const char* SubHeaderBackup = "データ引き継ぎ";
  static constexpr const char* SubHeaderDiamondShop = "ダイヤショップ";
  static constexpr const char* SubHeaderCharacterBook = "図鑑";
  static constexpr const char* SubHeaderPlayer = "主人公";
  static constexpr const char* SubHeaderCharacteristicSelect = "特性選択";
  static constexpr const char* SubHeaderCharacteristicList = "特性一覧";
  static constexpr const char* SubHeaderActiveSkillList = "アクティブスキル一覧";
  static constexpr const char* SubHeaderActiveSkillSelect = "アクティブスキル選択";
  static constexpr const char* SubHeaderEquipment = "装備";
  static constexpr const char* SubHeaderEquipmentSelect = "装備選択";
  static constexpr const char* SubHeaderEquipmentDetail = "装備詳細";
  static constexpr const char* SubHeaderTeamPortal = "チーム";
  static constexpr const char* SubHeaderSupportSetting = "サポート設定";
  static constexpr const char* SubHeaderMemberDetail = "メンバー詳細";
  static constexpr const char* SubHeaderTutorialCharacterSelect = "キャラクター選択";
  static constexpr const char* SubHeaderResult = "結果";
  static constexpr const char* SubHeaderShop = "ショップ";

  // General and error messages.
  static constexpr const char* LackMoneyMessage = "ゴールドが不足しています";
  static constexpr const char* RequestRetryMessage =
      "通信エラーが発生しました。\n リトライしますか？※電波状況のいい場所でお試しください";
  static constexpr const char* DistributionDateFormat = "配布日";
  static constexpr const char* ReceivedDateFormat = "受取日";
  static constexpr const char* ExpirationDateFormat = "受取期限";
  static constexpr const char* MemberLimitOverMessageFormat =
      "メンバーを受け入れられる範囲を超えています。\nメンバーの所持数を拡張するか\n空きを確保してください。";
  static constexpr const char* MemberLimitOverCountFormat = "不足分  {0}";
  static constexpr const char* LackGachaPoint = "フレンドポイントが不足しています";
  static constexpr const char* LackChargeMoneyMessage = "必要なダイヤが不足していますダイヤを購入しますか";
  static constexpr const char* CommonnErrorMessage = "エラーが発生しました";
  static constexpr const char* UnknownErrorMessage = "不明なエラーが発生しました。\nResultCode:{0}";
  static constexpr const char* ServerRequestErrorRetryMessage =
      "通信エラーが発生しました\n電波の良い所で再度お試しください";
  static constexpr const char* ServerRequestErrorBackToTitleMessage =
      "通信エラーが発生しました\n電波の良い所で再度お試しください";
  static constexpr const char* MaintenanceErrorMessage = "ただいまメンテナンス中です";
  static constexpr const char* SessionErrorMessage = "セッションが切れました\nタイトル画面に戻ります";
  static constexpr const char* SessionErrorIDMessage = "ユーザーデータが見つかりません\nタイトル画面に戻ります";
  static constexpr const char* NgWordErrorMessage = "無効な文字が含まれています";
  static constexpr const char* ConfirmBackToTitleMessage = "タイトル画面へ戻ります。\nよろしいですか？";
  static constexpr const char* IdErrorMessage = "存在しないIDです。";
  static constexpr const char* LackGameMoneyMessage = "ゲーム内マネーが不足しています。\nタイトル画面に戻ります";
  static constexpr const char* InGameStaminaLackErrorMessage = "行動力が不足しています。\nホームへ戻ります。";
  static constexpr const char* InGameMissionKeyLackErrorMessage = "ミッション鍵が不足しています。\nホームへ戻ります。";
  static constexpr const char* InLoadStoryScriptErrorMessage =
      "シナリオデータの読み込みに失敗しました。\nホームへ戻ります。";
  static constexpr const char* InGameEventAreaExpiredErrorMessage = "イベント期間外になりました。\nホームへ戻ります。";
  static constexpr const char* InGameEventMissionChallengeLimitOverErrorMessage =
      "これ以上挑戦できません。\nホームへ戻ります。";
  static constexpr const char* InputFieldStatusCharacterLengthNotMatchMessage = "※半角英数{0}〜{1}文字で入力して下さい";
  static constexpr const char* InputFieldStatusSuccessMessage = "※OK!";
  static constexpr const char* UserProfileNextExpText = "EXP  {0}";
  static constexpr const char* AssetBundleCacheCleanConfirmMessage =
      "キャッシュをすべて削除します。\n本当によろしいですか？";
  static constexpr const char* AssetBundleDownloadFailedMessage =
      "データのダウンロードに失敗しました。\n電波の良い所で再度お試しください。";
  static constexpr const char* AssetBundleDownloadTimeOutMessage =
      "データのダウンロードに失敗しました。\n電波の良い所で再度お試しください";
  static constexpr const char* ApplicationQuitConfirmMessage = "アプリケーションを終了します。\n本当によろしいですか？";

  // Answers to the server's result codes.
  static constexpr const char* ResultCodeMaxAmountErrorMessage = "アイテムの所持数が上限に達しているため受け取れません";
  static constexpr const char* ResultCodeGameMoneyMaxAmountErrorMessage =
      "ゲームマネーの所持数が上限に達しているため受け取れません";
  static constexpr const char* ResultCodeChargeMoneyMaxAmountErrorMessage =
      "ダイアの所持数が上限に達しているため受け取れません";
  static constexpr const char* ResultCodeGachaPointMaxAmountErrorMessage =
      "フレンドポイントの所持数が上限に達しているため受け取れません";
  static constexpr const char* ResultCodeCharacterBoxMaxAmountErrorMessage =
      "キャラクターの所持数が上限に達しているため受け取れません";
  static constexpr const char* ResultCodeCharacterBoxMaxAmountErrorMessage_AreaStart =
      "キャラクターの所持数が上限に達しているためミッションを開始できません";
  static constexpr const char* ResultCodeEquipmentBoxMaxAmountErrorMessage =
      "装備の所持数が上限に達しているため受け取れません";
  static constexpr const char* ResultCodeEquipmentBoxMaxAmountErrorMessage_Create =
      "装備の所持数が上限に達しているため作成できません";
  static constexpr const char* ResultCodeEquipmentBoxMaxAmountErrorMessage_AreaStart =
      "装備の所持数が上限に達しているためミッションを開始できません";
  static constexpr const char* ResultCodeOrderExpiredErrorMessage = "プレゼントの受け取り期限が切れています";
  static constexpr const char* ResultCodeGachaPointLackErrorMessage =
      "ガチャのデータに異常が発生しました\nデータを再取得します。";
  static constexpr const char* ResultCodeGachaExpiredErrorMessage = "ガチャの期限が切れています\nデータを更新します。";
  static constexpr const char* ResultCodeBackupKeyAuthFailedErrorMessage = "認証に失敗しました";
  static constexpr const char* ResultCodeFriendRequestLimitedErrorMessage = "フレンド数が上限に達しています";
  static constexpr const char* ResultCodeFriendTargetRequestLimitedErrorMessage = "リスト情報が古いため更新します";
  static constexpr const char* ResultCodeFriendRequestMissingErrorMessage = "リスト情報が古いため更新します";
  static constexpr const char* ResultCodeVersionDifferenceForceUpdateErrorMessage =
      "アプリが最新ではありません\nストアでアップデートを行って下さい";
  static constexpr const char* ResultCodeXErrorMessage = "";

  // Suffixes that turn a bundle's base name into the name of one asset in it.
  static constexpr const char* CharacterAssetBundleStandImageSuffix = "_image_out_game";
  static constexpr const char* CharacterAssetBundleSilhouetteImageSuffix = "_image_silhouette";
  static constexpr const char* CharacterVoiceAssetBundleAudioSuffix = "character_voice{0:D6}";
  static constexpr const char* CharacterIconAssetBundleSmallIconImageSuffix = "_small";
  static constexpr const char* CharacterIconAssetBundleLargeIconImageSuffix = "_large";
  static constexpr const char* ItemIconAssetBundleIconImageSuffix = "";
  static constexpr const char* AreaAssetBundleListIconImageSuffix = "_list_icon";
  static constexpr const char* AreaAssetBundleBackGroundImageSuffix = "_in_game_background";
  static constexpr const char* AreaImagePlateAssetBundleListIconImageSuffix = "_list_icon";
  static constexpr const char* BarricadeAssetBundleModelObjectSuffix = "";
  static constexpr const char* BgmAssetBundleAudioSuffix = "";
  static constexpr const char* EnemyAssetBundleModelObjectSuffix = "";
  static constexpr const char* EnemyIconAssetBundleIconImageSuffix = "";
  static constexpr const char* EquipmentAssetBundleImageSuffix = "_image";
  static constexpr const char* EquipmentAssetBundleSkillCutInSuffix = "_image_skill_cut_in";
  static constexpr const char* EquipmentIconAssetBundleImageSuffix = "";
  static constexpr const char* FieldItemAssetBundleModelObjectSuffix = "";
  static constexpr const char* GimmickAssetBundleModelObjectSuffix = "";
  static constexpr const char* GimmickAssetBundleBreakEffectSuffix = "_break";
  static constexpr const char* InGameCharacterAssetBundleCutinImageSuffix = "_image_skill_cut_in";
  static constexpr const char* InGameCharacterIconAssetBundleSmallIconImageSuffix = "_small";
  static constexpr const char* InGameCharacterIconAssetBundleLargeIconImageSuffix = "_large";
  static constexpr const char* MissionImagePlateAssetBundleListIconImageSuffix = "_list_icon";
  static constexpr const char* PickUpCharacterIconAssetBundleIconImageSuffix = "_Icon";
  static constexpr const char* PlayerAssetBundleStandImageSuffix = "_image";
  static constexpr const char* PlayerAssetBundleIconImageSuffix = "_icon";
  static constexpr const char* PlayerAssetBundleLargeIconImageSuffix = "_largeicon";
  static constexpr const char* PlayerAssetBundleModelObjectSuffix = "_3dmodel";
  static constexpr const char* PlayerAssetBundleSkillCutInImageSuffix = "_image_skill_cut_in";
  static constexpr const char* SeAssetBundleAudioSuffix = "";
  static constexpr const char* SkillEffectAssetBundleModelObjectSuffix = "";
  static constexpr const char* SkillEffectAssetBundleSoundSuffix = "";
  static constexpr const char* StoryAssetBundleObjectSuffix = "_data";
  static constexpr const char* StoryCharacterAssetBundleObjectSuffix = "";
  static constexpr const char* LoginBonusAssetBundleObjectSuffix = "";

  // Missions and support players.
  static constexpr const char* FriendPointMessageFormat =
      "あなたは   {0}回サポートとして呼ばれ\n\n{1} フレンドポイント獲得しました。";
  static constexpr const char* AreaPreferredLevelFormat = "推奨Lv.{0}～";
  static constexpr const char* AreaRequiredActionPointFormat = "行動力{0}";
  static constexpr const char* AreaWaveCountFormat = "WAVE{0}";
  static constexpr const char* SupportFriendPoint = "FP : {0}";
  static constexpr const char* SupportResultFriendPoint = "{0}";
  static constexpr const char* SessionTimeDaysHoursMinutes = "残り{0}日{1}時間{2}分";
  static constexpr const char* SessionTimeHoursMinutes = "残り{0}時間{1}分";
  static constexpr const char* SessionTimeMinutes = "残り{0}分";
  static constexpr const char* EventMissionMaterial = "素材入手";
  static constexpr const char* EventMissionTraining = "訓練";
  static constexpr const char* EventMissionAwaking = "覚醒";
  static constexpr const char* EventMissionGold = "ゴールド";
  static constexpr const char* EventMissionSoul = "ソウル";
  static constexpr const char* EventMissionLimitedEvent = "限定";
  static constexpr const char* SupportRelationshipGuest = "ゲスト";
  static constexpr const char* SupportRelationshipFriend = "フレンド";
  static constexpr const char* SupportRelationshipStory = "ストーリー";
  static constexpr const char* MissionAreaReleaseMessage = "このエリアはまだ解放されていません";

  // Teams, training and retirement.
  static constexpr const char* TeamNameFormat = "チーム{0}";
  static constexpr const char* TrainingToNextLevelExperiencePointFormat = "あと  {0}";
  static constexpr const char* TrainConfirmMessageFormat = "この{0}人を相手に訓練しますか？";
  static constexpr const char* TrainConfirmHighRarityMessageFormat =
      "訓練相手に☆3以上のメンバーが含まれていますが\nこの{0}人を相手に訓練しますか？";
  static constexpr const char* SaleCharacterConfirmMessageFormat = "この{0}人を引退させますか？\n獲得ゴールドは{1}です";
  static constexpr const char* SaleCharactarHighRarityConfirmMessage =
      "☆3以上のメンバーが含まれていますが\n引退させてもよろしいですか？";
  static constexpr const char* SellCharacterMessage = "メンバーを引退させました";
  static constexpr const char* AwakeningPossibleAwakeningMessage = "覚醒可能です";
  static constexpr const char* AwakeningLackMaterialMessage = "覚醒素材メンバーが不足しています";
  static constexpr const char* AwakeningLackMoneyMessage = "ゴールドが不足しています";
  static constexpr const char* AwakeningLackLevelMessage = "ベースメンバーのレベルが不足しています";
  static constexpr const char* AwakeningConfirmMessage =
      "メンバーを覚醒させますか？\n素材として選択したメンバーは失われます";
  static constexpr const char* AwakeningConfirmHighRarityMessage =
      "覚醒素材に☆3以上のメンバーが含まれていますが\nよろしいですか？";

  // Friends.
  static constexpr const char* FriendRemoveConfirmMessageFormat = "{0}をフレンド解除しますか？";
  static constexpr const char* FriendAproveConfirmMessageFormat = "{0}の申請を承認しますか？";
  static constexpr const char* FriendRequestConfirmMessageFormat = "{0}にフレンド申請しますか？";
  static constexpr const char* ApproveFriendRequestMessage = "フレンドになりました";
  static constexpr const char* RefuseFriendRequestMessage = "拒否しました";
  static constexpr const char* RequestFriendMessage = "フレンド申請を行いました";
  static constexpr const char* AlreadyFriendOrSendRequest = "申請済みか既にフレンドのユーザーです";
  static constexpr const char* UserIdNotInputMessage = "IDが未入力です";
  static constexpr const char* UserNotFoundMessage = "ユーザーが見つかりませんでした";
  static constexpr const char* PresentListEmptyMessage = "受け取れるものはありません";
  static constexpr const char* PresentItemReceveMessage = "プレゼントを受け取りました";
  static constexpr const char* PresentHistoryEmptyMessage = "受け取り履歴はありません";
  static constexpr const char* PresentBoxTimeLimitWarningText = "受取期限の切れたものは自動的に削除されます";

  // The shop and the item box.
  static constexpr const char* MemberLimitExpandConfirmMessageFormat =
      "ダイヤ{0}個でメンバー枠を{1}増やしますか？\n{2}枠 → {3}枠\n(所持ダイヤ {4})";
  static constexpr const char* EquipmentLimitExpandConfirmMessageFormat =
      "ダイヤ{0}個で装備枠を{1}増やしますか？\n{2}枠 → {3}枠\n(所持ダイヤ {4})";
  static constexpr const char* MemberLimitOverExpandConfirmMessageFormat =
      "所持枠が上限に達しています\nダイヤ{0}個を使用し、所持枠を増やしますか？";
  static constexpr const char* MemberLimitExpandCompleteMessage =
      "枠の拡張が完了しました\n現在のメンバー所持枠 {0}枠\n(所持ダイヤ {1}個)";
  static constexpr const char* EquipmentLimitExpandCompleteMessage =
      "枠の拡張が完了しました\n現在の装備所持枠 {0}枠\n(所持ダイヤ {1}個)";
  static constexpr const char* ActionPointRecoveryConfirmMessageFormat =
      "ダイヤ{0}個で行動力を{1}回復しますか？\n(所持ダイヤ {2})";
  static constexpr const char* LackActionPointRecoveryConfirmMessageFormat =
      "行動力が不足しています\nダイヤを{0}消費して行動力を回復しますか？\n(所持ダイヤ {1})";
  static constexpr const char* ShopExsistLimitItemDescriptionFormat = "<color=red>{0}</color>";
  static constexpr const char* ItemCountFormat = "x {0}";
  static constexpr const char* ItemRequiredCountFormat = "消費 {0}";
  static constexpr const char* MemberLimitMaxMessage = "枠が最大のため拡張できません";
  static constexpr const char* MemberLimitExpandLackChargeMoneyMessage =
      "枠の拡張に必要なダイヤが不足していますダイヤを購入しますか？";
  static constexpr const char* ActionPointRecoveryMaxMessage = "回復量の上限値を超えるため回復することができません";
  static constexpr const char* ActionPointRecoveryLackChargeMoneyMessage =
      "行動力の回復に必要なダイヤが不足していますダイヤを購入しますか";
  static constexpr const char* ActionPointRecoverCompleteMessage = "行動力を回復しました";
  static constexpr const char* SellItemCompleteMessage = "売却が完了しました";
  static constexpr const char* ItemBoxUnselectedMessage = "タップでアイテムを選択してください";
  static constexpr const char* ItemBoxEmptyMessage = "所持しているアイテムがありません";

  // Mandates.
  static constexpr const char* MandateProgressFormat = "進行度 {0}/{1}";
  static constexpr const char* MandateLimitDateFormat = "達成期限 {0}";
  static constexpr const char* MandateCompletedDateFormat = "達成 {0}";
  static constexpr const char* MandateReceivedDateFormat = "受取 {0}";
  static constexpr const char* MandateCompleteIconTapMessage = "タップで受取";
  static constexpr const char* MandateBalloonMessageAllCompletedAndAllRewardReceived =
      "命令書が山積み…嘘よ\n今はないみたい";
  static constexpr const char* MandateBalloonMessageNotAchievedAndNotReceivableReward =
      "命令書が届いたわ\n忘れず確認しましょう";
  static constexpr const char* MandateBalloonMessageReceivableReward = "報酬が振り込まれたわ\n一緒に確認しましょう";
  static constexpr const char* MandateChallengingEmptyMessage = "受けられる項目がありません";
  static constexpr const char* MandateAchievedListEmptyMessage = "達成済みの項目がありません";
  static constexpr const char* MandateRewardReceveMessage = "達成報酬を受け取りました";
  static constexpr const char* MandateRewardRecevedMessage = "報酬は受け取り済みです";

  // The battle.
  static constexpr const char* InGameRetryConfirmMessage = "ダイヤ{0}個でコンティニューしますか？ \n(所持ダイヤ {1})";
  static constexpr const char* InGameMenuGoaldLabel = "獲得したゴールド：{0}";
  static constexpr const char* InGameMenuEvaluation = "・{0}";
  static constexpr const char* InGameConfirmEmergencyWave = "緊急ウェイブに参加しますか";
  static constexpr const char* InGameRetryWarning = "コンティニューしない場合、獲得物は失われます";
  static constexpr const char* InGameRetryConfirmLabel = "コンティニュー";
  static constexpr const char* InGameRetryLastConfirmLabel = "本当にあきらめますか？";
  static constexpr const char* InGameRetryLastConfirmMessage =
      "コンティニューせずにホーム画面に戻ります。よろしいですか？";
  static constexpr const char* InGameLackChargePointMessage =
      "ダイヤの所持数が不足しています。\nダイヤを購入しますか？";
  static constexpr const char* InGameMenuItemLabel = "獲得したアイテム";
  static constexpr const char* InGameMenuCharacterLabel = "救出したメンバー";
  static constexpr const char* InGameMenuEvaluationLabel = "評価";
  static constexpr const char* InGameRetireConfirmMessage =
      "獲得した経験値、ゴールド、アイテム、メンバーは入手できなくなります。\n評価の達成状況もクリアされます。\n本当にリ"
      "タイアしますか？";
  static constexpr const char* InGameMissionFaildMessage = "諦めないで";
  static constexpr const char* InGameContinueMessage = "任務、続行ね";
  static constexpr const char* ResultRewardItemLabel = "獲得したアイテム";
  static constexpr const char* ResultRewardNoItemMessage = "獲得したアイテムはありません";
  static constexpr const char* ResultRewardCharacterLabel = "救出したメンバー";
  static constexpr const char* ResultRewardNoCharacterMessage = "救出したメンバーはいません";
  static constexpr const char* ConfirmInGameResume = "中断データがあります。\n中断データから再開しますか？";
  static constexpr const char* LastConfirmInGameResume =
      "中断データは消えてしまいますがよろしいですか？\n(消費された行動力はもどってきません)";
  static constexpr const char* DeleteInGameResume =
      "ゲームデータが更新されたため中断データの続きを遊ぶことができません。";

  // Diamonds, login bonuses and scouting.
  static constexpr const char* DiamondShopCountFormat = "{0}個";
  static constexpr const char* DiamondShopPriceFormat = "￥{0}";
  static constexpr const char* LoginBonusPeriodFormat = "配布期間：{0} ～ {1}";
  static constexpr const char* PremiumGachaConfirmMessageFormat =
      "ダイヤを{0}個消費して プレミアムスカウトを行いますか？";
  static constexpr const char* FriendPointGachaConfirmMessageFormat =
      "フレンドポイントを{0}消費して フレンドスカウトを行いますか？";
  static constexpr const char* BackupUpperFrameMessage = "ゲームデータの消失を防ぐため、\nデータ連携を行いましょう";
  static constexpr const char* BackupCenterMessage = "異なるプラットホーム間でデータを引き継ぎたい場合";
  static constexpr const char* BackupNotes =
      "【注意事項】\n※ゲームデータを移行するための大切な情報です\n"
      "引き継ぎID、パスワードはメモや、スクリーンショットなどで必ずお控え下さい\n\n"
      "※iOSとAndroid間での引き継ぎを行う場合、有償ダイヤは無償ダイヤに変更されますのでご了承下さい\n\n"
      "※アカウントの登録情報は第三者へ公開しないでください\n\n詳しくはヘルプをご確認下さい";
  static constexpr const char* BackupKeyCopyMessage = "引き継ぎIDをコピーしました";
  static constexpr const char* BackupPasswordCopyMessage = "引き継ぎパスワードをコピーしました";
  static constexpr const char* BackupPasswordRegisterMessage = "引き継ぎパスワードを登録しますか？";
  static constexpr const char* BackupPasswordReregisterMessage =
      "引き継ぎパスワードを再登録しますか？\n今までの引き継ぎパスワードは破棄されます";
  static constexpr const char* BackupKeyGenerateCompleteMessage =
      "引き継ぎパスワードを登録しました\n引き継ぎID・引き継ぎパスワードは、忘れずにメモを取るようにしてください";
  static constexpr const char* BackupKeyInvalidKeyMessage = "無効なIDです";
  static constexpr const char* BackupKeyInvalidPasswordMessage = "無効なPasswordです";
  static constexpr const char* TakeOverSuccessMessage = "引き継ぎが完了しました";
  static constexpr const char* PlatformAuthenticationFaild = "認証に失敗しました";
  static constexpr const char* BackupKeyGenerateFaild = "データの生成に失敗しました";
  static constexpr const char* PlatformSaveFaild = "データの保存に失敗しました";
  static constexpr const char* PlatformLoadFaild = "データの読み込みに失敗しました";
  static constexpr const char* PlatformSaveSuccess = "データ連携が完了しました";
  static constexpr const char* DataRestoreAgreeTitle = "注意事項";
  static constexpr const char* DataRestoreAgreeMessage =
      "iOSとAndroid間での引き継ぎを行う場合、\n"
      "<color=#e60000>有償ダイヤは無償ダイヤに変更されますので</color>\nご了承下さい。";
  static constexpr const char* DataBackupSubmitButtonText = "登録";
  static constexpr const char* DataBackupReSubmitButtonText = "再登録";
  static constexpr const char* OptionPopupTitle = "オプション";
  static constexpr const char* SoundSettingTitle = "サウンド設定";
  static constexpr const char* NotificationSettingTitle = "通知設定";
  static constexpr const char* LabelBGM = "BGM";
  static constexpr const char* LabelSE = "SE";
  static constexpr const char* LabelVoice = "VOICE";
  static constexpr const char* LabelNotification = "お知らせ";
  static constexpr const char* LabelResolution = "解像度";
  static constexpr const char* LabelResolutionHigh = "高";
  static constexpr const char* LabelResolutionMiddle = "中";
  static constexpr const char* LabelResolutionLow = "低";
  static constexpr const char* TitleBack = "タイトルに戻りますか？";
  static constexpr const char* ScoutOne = "1人スカウト";
  static constexpr const char* ScoutTen = "10+1人スカウト";
  static constexpr const char* ScoutFriendTen = "2~10人スカウト";

  // Characteristics, equipment and locks.
  static constexpr const char* CharacteristicNotUnlockMessageFormat = "ランク{0}で上限突破可能";
  static constexpr const char* EquipmentSaleConfirmMessageFormat = "装備を売却しますか？\n獲得ゴールドは{0}です";
  static constexpr const char* UnLockLevelLabel = "Lv.{0}で解放";
  static constexpr const char* EffectiveCharacteristicTail = "に強い";
  static constexpr const char* LackCharacteristicReinforcementMaterialMessage = "素材が不足しています";
  static constexpr const char* LackCharacteristicReinforcementMoneyMessage = "所持金が不足しています";
  static constexpr const char* LackCharacteristicLimitBreakthroughMaterialMessage = "素材が不足しています";
  static constexpr const char* CharacteristicUnlockableMessage = "◀タップで上限突破";
  static constexpr const char* CharacteristicChangeCompleteScreenChangeMessage =
      "特性の変更が完了しました\nどちらの画面に戻りますか？";
  static constexpr const char* ActiveSkillCompleteMessage =
      "アクティブスキルの変更が完了しました\nどちらの画面に戻りますか？";
  static constexpr const char* ActiveSkillSelectListEmptyMessage = "選択できるスキルがありません";
  static constexpr const char* EquipmentListMessage = "強化・売却したい装備をタップで選択してください";
  static constexpr const char* EquipmentListEmptyMessage = "所持しているアイテムがありません";
  static constexpr const char* EquipmentRecipeListMessage = "作成したい装備をタップで選択してください";
  static constexpr const char* EquipmentRecipeListEmptyMessage = "所持しているアイテムがありません";
  static constexpr const char* EquipmentSaleConfirmHighRarityMessage =
      "高レアリティの装備ですが\n売却してもよろしいですか？";
  static constexpr const char* EquipmentSaleCompleteMessage = "装備の売却が完了しました";
  static constexpr const char* EquipmentReinforceConfirmMessage = "装備を強化しますか？";
  static constexpr const char* EquipmentReinforcePossibleMessage = "強化可能です";
  static constexpr const char* EquipmentReinforceLackMoneyMessage = "所持金が不足しています";
  static constexpr const char* EquipmentReinforceLackMaterialMessage = "素材が不足しています";
  static constexpr const char* EquipmentReinforceLevelLimitMessage = "この装備はこれ以上強化できません";
  static constexpr const char* EquipmentCreatePossibleMessage = "作成可能です";
  static constexpr const char* EquipmentCreateConfirmMessage = "装備を作成しますか？";
  static constexpr const char* EquipmentCreateCompleteMessage = "装備の作成が完了しました";
  static constexpr const char* EquipmentLimitOverMessage =
      "装備の枠が不足しています\n枠を拡張するか空きを確保してください";
  static constexpr const char* EquipmentCompleteMessage = "装備の変更が完了しました\nどちらの画面に戻りますか？";
  static constexpr const char* EquipmentPassiveGradeA = "A";
  static constexpr const char* EquipmentPassiveGradeB = "B";
  static constexpr const char* EquipmentPassiveGradeC = "C";
  static constexpr const char* StorySkipConfirmMessage = "ストーリーをスキップして\n先に進みますか？";
  static constexpr const char* LockMessage = "機能がロックされています";
  static constexpr const char* UnLockEliteMission = "機能解放：エリートミッション";
  static constexpr const char* UnLockEventMission = "機能解放：イベントミッション";
  static constexpr const char* UnLockSniper = "特性解放：スナイパー";
  static constexpr const char* UnLockEngineer = "特性解放：エンジニア";
  static constexpr const char* UnLockCommondo = "特性解放：コマンド";
  static constexpr const char* UnLockEquipmentLevelUp = "機能解放：装備強化";
  static constexpr const char* UnLockCharacteristicReinforcement = "機能解放：特性強化";
  static constexpr const char* UnLockCharacteristicLimitBreak = "機能解放：特性上限突破";
  static constexpr const char* UnLockTraining = "機能解放：メンバー訓練";
  static constexpr const char* UnLockAwaiking = "機能解放：メンバー覚醒";
  static constexpr const char* UnLockMandate = "機能解放：命令書";
  static constexpr const char* UnLockGacha = "機能解放：スカウト";

  // Making the protagonist, and the tutorial.
  static constexpr const char* PlayerMakeUserPolicyLabel = "利用規約";
  static constexpr const char* PlayerMakeUserPolicyText =
      "このゲームを遊んでいただくには\n利用規約への同意が必要です。";
  static constexpr const char* PlayerMakeDisAgreePolicyMessage = "このゲームで遊ぶには利用規約への同意が必要です。";
  static constexpr const char* PlayerMakeSelectSexLabel = "性別選択";
  static constexpr const char* PlayerMakeSelectSexText = "主人公の性別を選んでください。\n（後からでも変更できます）";
  static constexpr const char* PlayerMakeInputNameLabel = "名前入力";
  static constexpr const char* PlayerMakeInputNameText = "主人公の名前を入力してください。\n（後からでも変更できます）";
  static constexpr const char* TutorialCharacterSelectTap = "キャラクタータップで詳細確認";
  static constexpr const char* TutorialCharacterSelectTapBack = "キャラクタータップで一覧に戻る";

  // When the device's own files stand in the way: a second copy of the game, a user file that cannot be read.
  static constexpr const char* HomeInUseMessage =
      "Vantleはすでに起動しています。\n同じデータで二つ同時には遊べません。\n先に起動したほうをお使いください。";
  static constexpr const char* UnreadableUserDataMessage =
      "この端末のデータを読み込めませんでした。\nデータ引き継ぎを行いますか？";
  static constexpr const char* StartWithNewDataMessage =
      "新しいデータで始めますか？\n"
      "<color=#e60000>引き継ぎIDとパスワードがないと、\nこれまでのデータには戻れません。</color>";
};

// How long ago a player last played.
struct StringTimeFormat {
  static constexpr const char* LastTimeDays = "{0}日";
  static constexpr const char* LastTimeHours = "{0}時間";
  static constexpr const char* LastTimeMinutes = "{0}分";
};

}  // namespace Vantle
