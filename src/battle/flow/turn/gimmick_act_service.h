// The gimmick phase, between the NPCs' and the enemies': every gimmick counts a turn and may launch.
#pragma once

#include <memory>
#include <utility>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "core/enums/battle_enums.h"
#include "domain/shared/domain_payload_object_base.h"

namespace Vantle {

struct BattleSession;

class GimmickActPayload : public DomainPayloadObjectBase {
 public:
  using ActionsByGimmick = ResultsByTarget<GimmickData, GimmickActions>;

  GimmickActPayload(WaveAdvanceStatus status, GimmickList actionOrder, std::shared_ptr<GimmickActions> startActions,
                    ActionsByGimmick gimmickActions)
      : Status(status),
        StartActions(std::move(startActions)),
        ActionOrder(std::move(actionOrder)),
        actions(std::move(gimmickActions)) {}

  // Null for a gimmick that was not on the field when the phase began.
  std::shared_ptr<GimmickActions> GetGimmickActions(const GimmickPtr& gimmick) const { return actions.Find(gimmick); }

  WaveAdvanceStatus Status;
  std::shared_ptr<GimmickActions> StartActions;
  // Includes the gimmicks that left the field during the phase.
  GimmickList ActionOrder;

 private:
  ActionsByGimmick actions;
};

class GimmickActService {
 public:
  explicit GimmickActService(BattleSession& session) : session(&session) {}

  // The gimmick phase never ends the turn, whatever `turnEnd` says.
  std::shared_ptr<GimmickActPayload> Act(bool turnEnd = false) const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
