/*
 * Declares the game's constant texts by name without giving their values, so a screen that
 * includes it sees pointers and no wording. Both structs serve as named scopes: every member is
 * static, so no object is created and a text is read as GameString::Zero, for instance. Data goes
 * one way, from the definition through the linker to the reader, which shows the text as it is or
 * passes it to Format first if it has placeholders. Both the pointers and the characters are
 * const, so nothing here changes while the game runs, and no call has to come before a read.
 */
#pragma once

namespace Vantle {

// The texts that several screens share. Placeholders such as {0} are filled by Format. The values live in
// game_string.cpp, so that a changed word recompiles that file alone.
struct GameString {
  // Units, labels and number formats.
  static const char* const MoneyUnit;
  // A new text takes two edits, a declaration here and a definition qualified with GameString:: in
  // game_string.cpp. A declaration alone still compiles and fails at link time, and then only once
  // some code uses the name. A definition alone does not compile.
  static const char* const PossessionMoney;
  static const char* const ChargePointUnit;
  // The type is the same however many placeholders the text holds, so it tells a caller nothing
  // about how many values to pass. A text with {0} and {1} needs two values, one with {0} alone
  // needs one. Whoever adds or removes a placeholder in a value has to visit the places that use
  // the member.
  static const char* const LevelFormat;
  static const char* const IDFormat;
  static const char* const LevelAndMaxFormat;
  // This is a text and not a number. Used as a condition it tests the pointer, so it counts as
  // true whenever it points at any characters, even at the single character 0.
  static const char* const Zero;
  static const char* const Max;
  // Nothing in the declarations derives one of these limit texts from another. If Max, PlusMax and
  // LevelMax share a word, a change to that word has to be made in each value.
  static const char* const PlusMax;
  static const char* const LevelMax;
  static const char* const RankFormat;
  static const char* const CountFormat;
  // Neither this member nor the next carries a count or a test. The code that holds the number has
  // to compare it with the limit first and then choose between these texts and CountFormat.
  static const char* const Count99Over;
  static const char* const Count99Plus;
  static const char* const Percentage;
  static const char* const CharacterNumberFormat;
  static const char* const CharacterVoice;
  static const char* const ActionPointPlus;
  static const char* const RateFormat;
  static const char* const LuckFormat;
  static const char* const BlockCountFormat;
  static const char* const HitCountFormat;
  static const char* const ChargeCountFormat;
  static const char* const FriendCountFormat;
  static const char* const User;
  // Whatever the definition holds is built into the program as readable characters, so only
  // wording for the screen belongs in this member and its neighbours.
  static const char* const Password;
  static const char* const HitpointShort;
  static const char* const TotalHitpointShort;
  static const char* const Attack;
  static const char* const AttackPower;
  static const char* const RecoveryPower;
  static const char* const Defence;
  static const char* const TotalLuck;
  static const char* const SkillLevel;
  static const char* const LeaderSkill;
  static const char* const ActiveSkill;
  // The pointer knows nothing of the sign, so the caller compares the two values before it picks
  // this member or the next. A difference of 0 has no member of its own, and the caller must
  // settle what to show for it.
  static const char* const ParameterDifferenceMinus;
  static const char* const ParameterDifferencePlus;
  static const char* const ReinforceCountFormat;
  // Placeholders in the {0} style mean nothing to printf or strftime, which would copy the braces
  // out unchanged. The parts of a date therefore have to go through Format.
  static const char* const DateFormat;

  // Page titles.
  static const char* const SubHeaderTitleGacha;
  static const char* const SubHeaderTitleMissionList;
  static const char* const SubHeaderTitleEventMissionList;
  static const char* const SubHeaderTitleMissionAreaList;
  static const char* const SubHeaderTitleMissionAreaDetail;
  static const char* const SubHeaderTitleSupportList;
  static const char* const SubHeaderTitleOrganization;
  // From here on the titles drop the word Title from their prefix. A search for SubHeaderTitle
  // finds only the ones above, while SubHeader finds them all.
  static const char* const SubHeaderFriend;
  static const char* const SubHeaderMember;
  static const char* const SubHeaderItemBox;
  static const char* const SubHeaderPresentBox;
  static const char* const SubHeaderMandate;
  static const char* const SubHeaderMenu;
  static const char* const SubHeaderBackup;
  static const char* const SubHeaderDiamondShop;
  static const char* const SubHeaderCharacterBook;
  static const char* const SubHeaderPlayer;
  static const char* const SubHeaderCharacteristicSelect;
  static const char* const SubHeaderCharacteristicList;
  static const char* const SubHeaderActiveSkillList;
  static const char* const SubHeaderActiveSkillSelect;
  static const char* const SubHeaderEquipment;
  static const char* const SubHeaderEquipmentSelect;
  static const char* const SubHeaderEquipmentDetail;
  static const char* const SubHeaderTeamPortal;
  static const char* const SubHeaderSupportSetting;
  static const char* const SubHeaderMemberDetail;
  static const char* const SubHeaderTutorialCharacterSelect;
  static const char* const SubHeaderResult;
  static const char* const SubHeaderShop;

  // General and error messages.
  static const char* const LackMoneyMessage;
  static const char* const RequestRetryMessage;
  // This format and the next two are separate from DateFormat. A new order of day, month and year
  // has to be made in every value that spells the date out.
  static const char* const DistributionDateFormat;
  static const char* const ReceivedDateFormat;
  static const char* const ExpirationDateFormat;
  static const char* const MemberLimitOverMessageFormat;
  static const char* const MemberLimitOverCountFormat;
  static const char* const LackGachaPoint;
  static const char* const LackChargeMoneyMessage;
  static const char* const CommonnErrorMessage;
  static const char* const UnknownErrorMessage;
  static const char* const ServerRequestErrorRetryMessage;
  // The end of the name tells which way out the player is offered: the title screen here, another
  // try in the member above. Choose the text together with the action behind the dialog's button,
  // or the words will promise something that the button does not do.
  static const char* const ServerRequestErrorBackToTitleMessage;
  static const char* const MaintenanceErrorMessage;
  static const char* const SessionErrorMessage;
  static const char* const SessionErrorIDMessage;
  static const char* const NgWordErrorMessage;
  static const char* const ConfirmBackToTitleMessage;
  static const char* const IdErrorMessage;
  static const char* const LackGameMoneyMessage;
  static const char* const InGameStaminaLackErrorMessage;
  static const char* const InGameMissionKeyLackErrorMessage;
  static const char* const InLoadStoryScriptErrorMessage;
  static const char* const InGameEventAreaExpiredErrorMessage;
  static const char* const InGameEventMissionChallengeLimitOverErrorMessage;
  static const char* const InputFieldStatusCharacterLengthNotMatchMessage;
  // A status that needs no words should be given an empty text and not a null pointer. An empty
  // text is a valid string of length 0, whereas calling strlen on null, or building a std::string
  // from it, is undefined behaviour.
  static const char* const InputFieldStatusSuccessMessage;
  static const char* const UserProfileNextExpText;
  static const char* const AssetBundleCacheCleanConfirmMessage;
  static const char* const AssetBundleDownloadFailedMessage;
  static const char* const AssetBundleDownloadTimeOutMessage;
  static const char* const ApplicationQuitConfirmMessage;

  // When the device, not the network, fails the game, or the server refuses what it was sent.
  static const char* const StorageFullMessage;
  static const char* const AssetBundleStorageFullMessage;
  static const char* const StorageUnwritableMessage;
  // Two causes, storage that is full and storage that cannot be written, are each paired with two
  // endings, a plain message and a return to the title. That makes 2 x 2 = 4 members, of which
  // this and the next are the title half. A new cause needs both of its endings if both kinds of
  // caller can meet it.
  static const char* const StorageFullBackToTitleMessage;
  static const char* const StorageUnwritableBackToTitleMessage;
  // The battle checkpoint could not be written; yes tries again, no plays on without it.
  static const char* const CheckpointStorageFullMessage;
  // Yes and no mean the same for both causes, so the two texts must ask the same question. The
  // caller can then change the text with the cause and leave its buttons alone.
  static const char* const CheckpointStorageUnwritableMessage;
  static const char* const ClientFailureBackToTitleMessage;
  // A reply that came but could not be taken in, or a page that could not be drawn: retry or title.
  static const char* const ReplyFailureRetryMessage;
  static const char* const ScreenFailureRetryMessage;
  // This member and the three after it name the title screen alone as the way out, so they do not
  // fit a dialog that offers a retry.
  static const char* const UnreadableReplyBackToTitleMessage;
  static const char* const RequestRefusedBackToTitleMessage;
  static const char* const SignatureRefusedBackToTitleMessage;
  static const char* const TutorialAlreadyCompleteBackToTitleMessage;

  // Answers to the server's result codes.
  static const char* const ResultCodeMaxAmountErrorMessage;
  // No code numbers are kept here. The reader of the server's reply maps a code to a member, so a
  // new code needs a text here and a branch there, and nothing in this header reveals a code that
  // has no text.
  static const char* const ResultCodeGameMoneyMaxAmountErrorMessage;
  static const char* const ResultCodeChargeMoneyMaxAmountErrorMessage;
  static const char* const ResultCodeGachaPointMaxAmountErrorMessage;
  static const char* const ResultCodeCharacterBoxMaxAmountErrorMessage;
  // An ending after the underscore marks what the player was doing, so the kind of error alone
  // does not settle the text. A full character box has two texts, the general one and this one,
  // and a full equipment box has three, as creating equipment has its own as well.
  static const char* const ResultCodeCharacterBoxMaxAmountErrorMessage_AreaStart;
  static const char* const ResultCodeEquipmentBoxMaxAmountErrorMessage;
  static const char* const ResultCodeEquipmentBoxMaxAmountErrorMessage_Create;
  static const char* const ResultCodeEquipmentBoxMaxAmountErrorMessage_AreaStart;
  static const char* const ResultCodeOrderExpiredErrorMessage;
  static const char* const ResultCodeGachaPointLackErrorMessage;
  static const char* const ResultCodeGachaExpiredErrorMessage;
  static const char* const ResultCodeBackupKeyAuthFailedErrorMessage;
  static const char* const ResultCodeFriendRequestLimitedErrorMessage;
  static const char* const ResultCodeFriendTargetRequestLimitedErrorMessage;
  static const char* const ResultCodeFriendRequestMissingErrorMessage;
  static const char* const ResultCodeVersionDifferenceForceUpdateErrorMessage;
  static const char* const ResultCodeXErrorMessage;

  // Suffixes that turn a bundle's base name into the name of one asset in it.
  static const char* const CharacterAssetBundleStandImageSuffix;
  // These are parts of asset names and not words for the player, so they must match the names
  // inside the bundles letter for letter and must not be translated. Two const char* values cannot
  // be joined with +, so one side has to be a std::string. With invented values, the base "unit01"
  // and the suffix "_a" give "unit01_a".
  static const char* const CharacterAssetBundleSilhouetteImageSuffix;
  static const char* const CharacterVoiceAssetBundleAudioSuffix;
  // Icons have a bundle prefix of their own, apart from CharacterAssetBundle above. The suffix has
  // to be joined to the base name of the icon bundle, not to that of the bundle with the standing
  // image.
  static const char* const CharacterIconAssetBundleSmallIconImageSuffix;
  static const char* const CharacterIconAssetBundleLargeIconImageSuffix;
  static const char* const ItemIconAssetBundleIconImageSuffix;
  static const char* const AreaAssetBundleListIconImageSuffix;
  static const char* const AreaAssetBundleBackGroundImageSuffix;
  static const char* const AreaImagePlateAssetBundleListIconImageSuffix;
  static const char* const BarricadeAssetBundleModelObjectSuffix;
  static const char* const BgmAssetBundleAudioSuffix;
  static const char* const EnemyAssetBundleModelObjectSuffix;
  static const char* const EnemyIconAssetBundleIconImageSuffix;
  static const char* const EquipmentAssetBundleImageSuffix;
  static const char* const EquipmentAssetBundleSkillCutInSuffix;
  static const char* const EquipmentIconAssetBundleImageSuffix;
  static const char* const FieldItemAssetBundleModelObjectSuffix;
  static const char* const GimmickAssetBundleModelObjectSuffix;
  static const char* const GimmickAssetBundleBreakEffectSuffix;
  static const char* const InGameCharacterAssetBundleCutinImageSuffix;
  static const char* const InGameCharacterIconAssetBundleSmallIconImageSuffix;
  static const char* const InGameCharacterIconAssetBundleLargeIconImageSuffix;
  static const char* const MissionImagePlateAssetBundleListIconImageSuffix;
  static const char* const PickUpCharacterIconAssetBundleIconImageSuffix;
  static const char* const PlayerAssetBundleStandImageSuffix;
  // Five suffixes share the PlayerAssetBundle prefix, so one base name leads to five assets.
  // Suffixes used with the same bundle must differ from one another, or two assets would end up
  // with the same name.
  static const char* const PlayerAssetBundleIconImageSuffix;
  static const char* const PlayerAssetBundleLargeIconImageSuffix;
  static const char* const PlayerAssetBundleModelObjectSuffix;
  static const char* const PlayerAssetBundleSkillCutInImageSuffix;
  static const char* const SeAssetBundleAudioSuffix;
  static const char* const SkillEffectAssetBundleModelObjectSuffix;
  static const char* const SkillEffectAssetBundleSoundSuffix;
  static const char* const StoryAssetBundleObjectSuffix;
  static const char* const StoryCharacterAssetBundleObjectSuffix;
  static const char* const LoginBonusAssetBundleObjectSuffix;

  // Missions and support players.
  static const char* const FriendPointMessageFormat;
  static const char* const AreaPreferredLevelFormat;
  static const char* const AreaRequiredActionPointFormat;
  static const char* const AreaWaveCountFormat;
  static const char* const SupportFriendPoint;
  static const char* const SupportResultFriendPoint;
  // These three layouts differ in the units they name, so the caller splits the time before it
  // chooses. For example, 1530 minutes are 1 day, 1 hour and 30 minutes and suit this one, while
  // 90 minutes are 1 hour and 30 minutes and suit the next.
  static const char* const SessionTimeDaysHoursMinutes;
  static const char* const SessionTimeHoursMinutes;
  static const char* const SessionTimeMinutes;
  // The six kinds of event mission are separate members and not an array, so a kind's number
  // cannot index them. A new kind needs a member here and a branch where the label is chosen.
  static const char* const EventMissionMaterial;
  static const char* const EventMissionTraining;
  static const char* const EventMissionAwaking;
  static const char* const EventMissionGold;
  static const char* const EventMissionSoul;
  static const char* const EventMissionLimitedEvent;
  static const char* const SupportRelationshipGuest;
  static const char* const SupportRelationshipFriend;
  static const char* const SupportRelationshipStory;
  static const char* const MissionAreaReleaseMessage;

  // Teams, training and retirement.
  static const char* const TeamNameFormat;
  static const char* const TrainingToNextLevelExperiencePointFormat;
  static const char* const TrainConfirmMessageFormat;
  static const char* const TrainConfirmHighRarityMessageFormat;
  static const char* const SaleCharacterConfirmMessageFormat;
  // The ordinary question above is named as a format and this one is not, so check both values for
  // placeholders before one call serves the two. A search for ConfirmHighRarity finds the matching
  // texts for training, awakening and equipment, but not this one.
  static const char* const SaleCharactarHighRarityConfirmMessage;
  static const char* const SellCharacterMessage;
  static const char* const AwakeningPossibleAwakeningMessage;
  // Material, money and level can all be short at once, yet each has its own text. The order in
  // which the caller tests them decides which shortage the player reads about first.
  static const char* const AwakeningLackMaterialMessage;
  static const char* const AwakeningLackMoneyMessage;
  static const char* const AwakeningLackLevelMessage;
  static const char* const AwakeningConfirmMessage;
  static const char* const AwakeningConfirmHighRarityMessage;

  // Friends.
  static const char* const FriendRemoveConfirmMessageFormat;
  static const char* const FriendAproveConfirmMessageFormat;
  static const char* const FriendRequestConfirmMessageFormat;
  static const char* const ApproveFriendRequestMessage;
  static const char* const RefuseFriendRequestMessage;
  static const char* const RequestFriendMessage;
  // One text answers two situations, an existing friendship and a request already sent, so its
  // wording has to be true of both.
  static const char* const AlreadyFriendOrSendRequest;
  static const char* const UserIdNotInputMessage;
  static const char* const UserNotFoundMessage;
  static const char* const OwnUserIdMessage;
  // This member and the three after it concern presents, although they stand among the texts for
  // friends.
  static const char* const PresentListEmptyMessage;
  static const char* const PresentItemReceveMessage;
  static const char* const PresentHistoryEmptyMessage;
  static const char* const PresentBoxTimeLimitWarningText;

  // The shop and the item box.
  static const char* const MemberLimitExpandConfirmMessageFormat;
  static const char* const EquipmentLimitExpandConfirmMessageFormat;
  // Being over the limit already is kept apart from the plain offer to expand. Equipment has only
  // the plain question, so code shared by the two boxes cannot count on a pair.
  static const char* const MemberLimitOverExpandConfirmMessageFormat;
  static const char* const MemberLimitExpandCompleteMessage;
  static const char* const EquipmentLimitExpandCompleteMessage;
  static const char* const ActionPointRecoveryConfirmMessageFormat;
  static const char* const LackActionPointRecoveryConfirmMessageFormat;
  static const char* const ShopExsistLimitItemDescriptionFormat;
  static const char* const ItemCountFormat;
  static const char* const ItemRequiredCountFormat;
  static const char* const MemberLimitMaxMessage;
  static const char* const MemberLimitExpandLackChargeMoneyMessage;
  static const char* const ActionPointRecoveryMaxMessage;
  static const char* const ActionPointRecoveryLackChargeMoneyMessage;
  static const char* const ActionPointRecoverCompleteMessage;
  static const char* const SellItemCompleteMessage;
  static const char* const ItemBoxUnselectedMessage;
  static const char* const ItemBoxEmptyMessage;

  // Mandates.
  static const char* const MandateProgressFormat;
  static const char* const MandateLimitDateFormat;
  static const char* const MandateCompletedDateFormat;
  static const char* const MandateReceivedDateFormat;
  static const char* const MandateCompleteIconTapMessage;
  // The three balloon texts cover states that the caller has to tell apart. Going by their names,
  // with 10 mandates, 4 achieved and 1 reward still waiting, the receivable text applies. Once
  // that reward is taken, the text for mandates not yet achieved applies. This one needs all 10
  // achieved and every reward received.
  static const char* const MandateBalloonMessageAllCompletedAndAllRewardReceived;
  static const char* const MandateBalloonMessageNotAchievedAndNotReceivableReward;
  static const char* const MandateBalloonMessageReceivableReward;
  static const char* const MandateChallengingEmptyMessage;
  static const char* const MandateAchievedListEmptyMessage;
  static const char* const MandateRewardReceveMessage;
  // The name differs from the one above by a single letter and the type is the same, so the
  // compiler cannot catch a mix-up between them.
  static const char* const MandateRewardRecevedMessage;

  // The battle.
  static const char* const InGameRetryConfirmMessage;
  static const char* const InGameMenuGoaldLabel;
  static const char* const InGameMenuEvaluation;
  static const char* const InGameConfirmEmergencyWave;
  static const char* const InGameRetryWarning;
  static const char* const InGameRetryConfirmLabel;
  // The last confirmation has a label and a message of its own. Change both together when the
  // dialog moves from the first question to the last, or the heading and the body will belong to
  // different steps.
  static const char* const InGameRetryLastConfirmLabel;
  static const char* const InGameRetryLastConfirmMessage;
  static const char* const InGameLackChargePointMessage;
  static const char* const InGameMenuItemLabel;
  static const char* const InGameMenuCharacterLabel;
  static const char* const InGameMenuEvaluationLabel;
  static const char* const InGameRetireConfirmMessage;
  static const char* const InGameMissionFaildMessage;
  static const char* const InGameContinueMessage;
  static const char* const ResultRewardItemLabel;
  static const char* const ResultRewardNoItemMessage;
  static const char* const ResultRewardCharacterLabel;
  static const char* const ResultRewardNoCharacterMessage;
  static const char* const ConfirmInGameResume;
  static const char* const LastConfirmInGameResume;
  static const char* const DeleteInGameResume;

  // Diamonds, login bonuses and scouting.
  static const char* const DiamondShopCountFormat;
  static const char* const DiamondShopPriceFormat;
  static const char* const LoginBonusPeriodFormat;
  static const char* const PremiumGachaConfirmMessageFormat;
  static const char* const FriendPointGachaConfirmMessageFormat;
  static const char* const BackupUpperFrameMessage;
  // The backup texts begin just above, inside the section for diamonds and scouting. After them
  // come the option labels, and the scouting buttons close the section.
  static const char* const BackupCenterMessage;
  static const char* const BackupNotes;
  static const char* const BackupKeyCopyMessage;
  static const char* const BackupPasswordCopyMessage;
  static const char* const BackupPasswordRegisterMessage;
  // Registering a password for the first time and replacing one have separate texts, so the caller
  // must know whether one is already set before it chooses.
  static const char* const BackupPasswordReregisterMessage;
  static const char* const BackupKeyGenerateCompleteMessage;
  static const char* const BackupKeyInvalidKeyMessage;
  static const char* const BackupKeyInvalidPasswordMessage;
  static const char* const TakeOverSuccessMessage;
  static const char* const PlatformAuthenticationFaild;
  static const char* const BackupKeyGenerateFaild;
  static const char* const PlatformSaveFaild;
  static const char* const PlatformLoadFaild;
  static const char* const PlatformSaveSuccess;
  static const char* const DataRestoreAgreeTitle;
  static const char* const DataRestoreAgreeMessage;
  static const char* const DataBackupSubmitButtonText;
  static const char* const DataBackupReSubmitButtonText;
  static const char* const OptionPopupTitle;
  static const char* const SoundSettingTitle;
  static const char* const NotificationSettingTitle;
  static const char* const LabelBGM;
  static const char* const LabelSE;
  static const char* const LabelVoice;
  static const char* const LabelNotification;
  static const char* const LabelResolution;
  // Keep the chosen resolution as a setting of its own and use these only to show it. Comparing
  // two const char* values with == compares addresses and not characters, so it is no test of
  // equal wording.
  static const char* const LabelResolutionHigh;
  static const char* const LabelResolutionMiddle;
  static const char* const LabelResolutionLow;
  static const char* const TitleBack;
  static const char* const ScoutOne;
  static const char* const ScoutTen;
  static const char* const ScoutFriendTen;

  // Characteristics, equipment and locks.
  static const char* const CharacteristicNotUnlockMessageFormat;
  static const char* const EquipmentSaleConfirmMessageFormat;
  static const char* const UnLockLevelLabel;
  static const char* const EffectiveCharacteristicTail;
  static const char* const LackCharacteristicReinforcementMaterialMessage;
  static const char* const LackCharacteristicReinforcementMoneyMessage;
  static const char* const LackCharacteristicLimitBreakthroughMaterialMessage;
  static const char* const CharacteristicUnlockableMessage;
  static const char* const CharacteristicChangeCompleteScreenChangeMessage;
  static const char* const ActiveSkillCompleteMessage;
  static const char* const ActiveSkillSelectListEmptyMessage;
  static const char* const EquipmentListMessage;
  static const char* const EquipmentListEmptyMessage;
  static const char* const EquipmentRecipeListMessage;
  static const char* const EquipmentRecipeListEmptyMessage;
  static const char* const EquipmentSaleConfirmHighRarityMessage;
  static const char* const EquipmentSaleCompleteMessage;
  static const char* const EquipmentReinforceConfirmMessage;
  // As with awakening, one text says that the step is possible and the others each give one
  // obstacle: money, material or the level limit. The caller has to rule out all three obstacles
  // before it shows this one.
  static const char* const EquipmentReinforcePossibleMessage;
  static const char* const EquipmentReinforceLackMoneyMessage;
  static const char* const EquipmentReinforceLackMaterialMessage;
  static const char* const EquipmentReinforceLevelLimitMessage;
  static const char* const EquipmentCreatePossibleMessage;
  static const char* const EquipmentCreateConfirmMessage;
  static const char* const EquipmentCreateCompleteMessage;
  static const char* const EquipmentLimitOverMessage;
  static const char* const EquipmentCompleteMessage;
  static const char* const EquipmentPassiveGradeA;
  static const char* const EquipmentPassiveGradeB;
  static const char* const EquipmentPassiveGradeC;
  static const char* const StorySkipConfirmMessage;
  static const char* const LockMessage;
  // The names from here to UnLockGacha each stand for one feature. UnLockLevelLabel, higher up,
  // shares the prefix but is a label, so a search by prefix brings up one member too many.
  static const char* const UnLockEliteMission;
  static const char* const UnLockEventMission;
  static const char* const UnLockSniper;
  static const char* const UnLockEngineer;
  static const char* const UnLockCommondo;
  static const char* const UnLockEquipmentLevelUp;
  static const char* const UnLockCharacteristicReinforcement;
  static const char* const UnLockCharacteristicLimitBreak;
  static const char* const UnLockTraining;
  static const char* const UnLockAwaiking;
  static const char* const UnLockMandate;
  static const char* const UnLockGacha;

  // Making the protagonist, and the tutorial.
  static const char* const PlayerMakeUserPolicyLabel;
  // However long the policy grows, it stays a single string in the program. A new wording reaches
  // players only with a new build.
  static const char* const PlayerMakeUserPolicyText;
  static const char* const PlayerMakeDisAgreePolicyMessage;
  static const char* const PlayerMakeSelectSexLabel;
  static const char* const PlayerMakeSelectSexText;
  static const char* const PlayerMakeInputNameLabel;
  static const char* const PlayerMakeInputNameText;
  static const char* const TutorialCharacterSelectTap;
  static const char* const TutorialCharacterSelectTapBack;

  // The backup page's copy buttons before there is anything to copy.
  static const char* const BackupKeyCopyNothingMessage;
  static const char* const BackupPasswordCopyNothingMessage;
  // The password has two texts for a copy that cannot be done, this one for an empty field and the
  // one above for having nothing to copy. The key has just one, so the two copy buttons cannot
  // share the same choice of message.
  static const char* const BackupPasswordCopyEmptyFieldMessage;

  // When the device's own files stand in the way: a second copy of the game, a user file that cannot be read.
  static const char* const HomeInUseMessage;
  // Trouble of this kind can come up before the game has read any data. A member defined with a
  // string literal is set before any code runs and needs no file, so its text is available even
  // then.
  static const char* const StartFailureMessage;
  static const char* const FirstPageFailureMessage;
  static const char* const UnreadableUserDataMessage;
  static const char* const StartWithNewDataMessage;
};

// How long ago a player last played.
struct StringTimeFormat {
  // Each member here names a single unit, unlike the SessionTime texts, so the caller picks one
  // unit and drops the rest. For example, 50 hours are 2 whole days with 2 hours left over, and in
  // days the player reads 2. Nothing smaller than minutes exists, so under a minute the caller has
  // 0 to show.
  static const char* const LastTimeDays;
  static const char* const LastTimeHours;
  static const char* const LastTimeMinutes;
};

}  // namespace Vantle
