#pragma once

// Texts of missions and support players. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Missions and support players.
extern const char* const FriendPointMessageFormat;
extern const char* const AreaPreferredLevelFormat;
extern const char* const AreaRequiredActionPointFormat;
extern const char* const AreaWaveCountFormat;
extern const char* const SupportFriendPoint;
extern const char* const SupportResultFriendPoint;
extern const char* const SessionTimeDaysHoursMinutes;
extern const char* const SessionTimeHoursMinutes;
extern const char* const SessionTimeMinutes;
extern const char* const EventMissionMaterial;
extern const char* const EventMissionTraining;
extern const char* const EventMissionAwaking;
extern const char* const EventMissionGold;
extern const char* const EventMissionSoul;
extern const char* const EventMissionLimitedEvent;
extern const char* const SupportRelationshipGuest;
extern const char* const SupportRelationshipFriend;
extern const char* const SupportRelationshipStory;
extern const char* const MissionAreaReleaseMessage;

// An event mission's challenges of the day, and its key.
extern const char* const EventMissionChallengeCountFormat;
extern const char* const EventMissionDailyLimitMessage;
extern const char* const EventMissionLackKeyMessage;
extern const char* const EventMissionUseKeyConfirmMessage;
}  // namespace GameString

}  // namespace Vantle
