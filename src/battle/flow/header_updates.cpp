/*
 * Writes action points and charge points from server replies into the logged-in player first and
 * then into the header if one exists, so that a value that arrives without a header is kept for
 * ShowPlayerInHeader to show later.
 */
#include "battle/flow/header_updates.h"

#include "base/format.h"
#include "domain/player/player.h"
#include "ui/header/common_header.h"

namespace Vantle {
namespace {

void ShowActionPoints(CommonHeader& header, const ActionPoint& points) {
  header.SetActionPoint(points.Value, points.Max);
  header.SetActionPointRecoverRemainingTime(points.RecoveryNextRemainingTime());
}

}  // namespace

void ApplyActionPoints(int stamina, const std::string& staminaTime) {
  ActionPoint& points = PlayerRepository::LoggedInPlayer().ActionPoint;
  // Text that does not parse as a number counts as 0, just like empty text.
  points.SetValue(stamina, ParseInt64(staminaTime).value_or(0));
  if (const auto header = CommonHeader::GetInstance()) ShowActionPoints(*header, points);
}

void ApplyChargePoint(int chargePoint) {
  PlayerRepository::LoggedInPlayer().SetChargePoint(chargePoint);
  if (const auto header = CommonHeader::GetInstance()) header->SetChargePoint(chargePoint);
}

void ShowPlayerInHeader() {
  const auto header = CommonHeader::GetInstance();
  const auto player = PlayerRepository::Player();
  // Either may be absent, and then nothing is drawn; a header is not filled in part.
  if (!header || !player) return;
  header->SetExperienceGauge(player->ExperiencePoint.Percentage(), false);
  header->SetNextLevel(player->ExperiencePoint.Difference());
  header->SetLevel(player->Level);
  header->SetMoney(player->Money);
  ShowActionPoints(*header, player->ActionPoint);
  header->SetChargePoint(player->ChargePoint);
}

}  // namespace Vantle
