#include "core/texts/missions.h"

namespace Vantle {

// Missions and support players.
const char* const GameString::FriendPointMessageFormat =
    "あなたは   {0}回サポートとして呼ばれ\n\n{1} フレンドポイント獲得しました。";
const char* const GameString::AreaPreferredLevelFormat = "推奨Lv.{0}～";
const char* const GameString::AreaRequiredActionPointFormat = "行動力{0}";
const char* const GameString::AreaWaveCountFormat = "WAVE{0}";
const char* const GameString::SupportFriendPoint = "FP : {0}";
const char* const GameString::SupportResultFriendPoint = "{0}";
const char* const GameString::SessionTimeDaysHoursMinutes = "残り{0}日{1}時間{2}分";
const char* const GameString::SessionTimeHoursMinutes = "残り{0}時間{1}分";
const char* const GameString::SessionTimeMinutes = "残り{0}分";
const char* const GameString::EventMissionMaterial = "素材入手";
const char* const GameString::EventMissionTraining = "訓練";
const char* const GameString::EventMissionAwaking = "覚醒";
const char* const GameString::EventMissionGold = "ゴールド";
const char* const GameString::EventMissionSoul = "ソウル";
const char* const GameString::EventMissionLimitedEvent = "限定";
const char* const GameString::SupportRelationshipGuest = "ゲスト";
const char* const GameString::SupportRelationshipFriend = "フレンド";
const char* const GameString::SupportRelationshipStory = "ストーリー";
const char* const GameString::MissionAreaReleaseMessage = "このエリアはまだ解放されていません";

// An event mission's challenges of the day, and its key.
const char* const GameString::EventMissionChallengeCountFormat = "残り{0}回";
const char* const GameString::EventMissionDailyLimitMessage = "本日の挑戦回数が上限に達しています。";
const char* const GameString::EventMissionLackKeyMessage = "伝書鳩の数が足りません。";
const char* const GameString::EventMissionUseKeyConfirmMessage = "伝書鳩を１使用して極秘ミッションに挑戦しますか？";

}  // namespace Vantle
