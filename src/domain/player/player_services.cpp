/*
 * Brings the stored player up to date in place, for reading and after earning experience.
 */
#include "domain/player/player_services.h"

#include "base/require.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

std::shared_ptr<PlayerPayload> GetPlayerService::Get() const {
  // The payload shares the stored object, so this update shows in it.
  PlayerRepository::LoggedInPlayer().ActionPoint.UpdateElapsedTimeRecovery();
  return Share(PlayerPayload{PlayerRepository::Player()});
}

void PlayerLevelUpService::AddExperiencePoint(int earnExperiencePoints) const {
  Player& player = PlayerRepository::LoggedInPlayer();
  if (player.Level >= GameConstant::USER_MAX_LEVEL) return;

  ExperiencePoint& gauge = player.ExperiencePoint;
  gauge.AddPoint(earnExperiencePoints);
  // One gain can pass several levels. A gauge of 240 out of 100, with next maxima of 120 and 200,
  // becomes 140 of 120, then 20 of 200.
  while (gauge.Value >= gauge.Max) {
    const auto level = NotNull(MasterLevelRepository().FindFromLevel(player.Level + 1), "the next master level");
    ++player.Level;
    player.ActionPoint.SetMaxActionPoint(level->maxStamina);
    if (player.Level >= GameConstant::USER_MAX_LEVEL) {
      gauge = {0, 0};
      // Going round again with 0 of 0 would count as another level.
      return;
    }
    gauge = {level->experience, gauge.Value - gauge.Max};
  }
}

}  // namespace Vantle
