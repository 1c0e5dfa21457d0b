#include "battle/flow/turn/gimmick_act_service.h"

#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_actions_factory.h"

namespace Vantle {

std::shared_ptr<GimmickActPayload> GimmickActService::Act(bool /*turnEnd*/) const {
  return BattlePhase::RunInput(
      session->Battle, {.Entry = BattleEntry::GimmickTurn}, [&]() -> std::shared_ptr<GimmickActPayload> {
        const CharacterPtr player = InGamePlayerCharacterRepository(session->Battle).PlayerCharacter();
        const FieldPtr field = PuzzleFieldRepository(session->Battle).Current();
        GimmickList gimmicks = Deref(field).GetAllGimmick();
        auto startActions =
            GimmickActionsFactory(session->Battle.Random, player, field).CreateTurnStartActions(gimmicks);

        GimmickActPayload::ActionsByGimmick actions;
        for (const GimmickPtr& gimmick : gimmicks) {
          actions.Set(gimmick, GimmickActionsFactory(session->Battle.Random, player, field).Create(gimmick));
          CheckCharacterDead();  // So that the next gimmick cannot pick the fallen.
        }
        const WaveAdvanceStatus status = WaveAdvanceService(*session).Advance(false);
        return std::make_shared<GimmickActPayload>(status, std::move(gimmicks), std::move(startActions),
                                                   std::move(actions));
      });
}

void GimmickActService::CheckCharacterDead() const {
  const FieldPtr field = NotNull(PuzzleFieldRepository(session->Battle).Current());
  field->RemoveDeadEnemies();
  field->RemoveDeadNonPlayerCharacters();
}

}  // namespace Vantle
