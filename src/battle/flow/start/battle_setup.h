// Fills the battle's stores, from the server's waves or from a checkpoint. Sends and shows nothing.
#pragma once

#include <memory>

#include "battle/flow/start/in_game_start_payload.h"

namespace Vantle {

struct AreaStartResult;
struct BattleSession;
struct InGameSuspendData;
struct OrganizationInformation;
struct SupportPlayerInformation;

// Both throw when the data does not make a battle, and then leave no battle.
class BattleSetup {
 public:
  explicit BattleSetup(BattleSession& session) : session(&session) {}

  // Also writes the first checkpoint.
  std::shared_ptr<InGameStartPayload> Build(const AreaStartResult& reply,
                                            const std::shared_ptr<MissionAreaInformation>& area,
                                            const OrganizationInformation& organization,
                                            const std::shared_ptr<SupportPlayerInformation>& supportPlayer) const;
  // Also selects the checkpoint's mission and area, for the result screen and a replay.
  std::shared_ptr<InGameStartPayload> Resume(const InGameSuspendData& checkpoint) const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
