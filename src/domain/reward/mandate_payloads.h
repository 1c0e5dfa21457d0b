/*
 * Groups mandates by category for the screen's lists and carries the outcome of receiving a
 * reward. The achievement counts are numbers of their own, not derived from the lists, so they
 * have to be lowered as rewards are received.
 */
#pragma once

// What the mandate screen shows.

#include "domain/player/player.h"
#include "domain/reward/mandate_information.h"

namespace Vantle {

struct MandateListPayload {
  std::string BalloonMessage;
  SharedList<MandateInformation> RegularMandate;
  SharedList<MandateInformation> DailyWorkMandate;
  // Completed mandates whose reward is still to be received.
  int RegularAchievementCount = 0;
  int DailyWorkAchievementCount = 0;

  // Meant for one call per regular reward received; it does not look at the list.
  void SubtractRegularAchievementCount() { --RegularAchievementCount; }
  void SubtractDailyWorkAchievementCount() { --DailyWorkAchievementCount; }
};

struct ChallengingMandateListPayload {
  SharedList<MandateInformation> RegularMandate;
  SharedList<MandateInformation> DailyWorkMandate;
};

struct AchievedMandateListPayload {
  SharedList<MandateInformation> RegularMandate;
  SharedList<MandateInformation> DailyWorkMandate;
};

struct ReceiveMandateRewardResultPayload {
  // The member takes the name of its type, so the types here need the Vantle:: prefix.
  std::shared_ptr<Vantle::MandateInformation> MandateInformation;
  std::shared_ptr<Vantle::Player> Player;
  std::shared_ptr<Vantle::MandateInformation> NextMandate;  // The follow-up, or null.
};

}  // namespace Vantle
