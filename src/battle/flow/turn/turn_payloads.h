// What each phase of a turn hands to its renderer. The battle state has already changed when they are shown.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "battle/flow/turn/turn_actions.h"
#include "battle/rules/actions/actor_records.h"
#include "battle/rules/actions/character_records.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/enums/battle_enums.h"
#include "domain/shared/domain_payload_object_base.h"

namespace Vantle {

struct PlayerTurnPayload : DomainPayloadObjectBase {
  using ActionList = std::vector<std::shared_ptr<CharacterActionBase>>;

  WaveAdvanceStatus Status = WaveAdvanceStatus::None;
  CharacterPtr PlayerCharacter;
  std::optional<std::vector<PuzzleBoardPoint>> Route;  // Absent at the turn's start and for a sleeping turn.
  ActionList PlayerCharacterrActions;
  ActionList PlayerCharacterrChargeSkillActions;
  ActionList PlayerCharacterrCooperationAttackActions;
  MemberList AttackedMembers;
  CharacterList DamagedTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;
  bool IsPlayerTurnStart = false;
  // The gauges after the phase, as fractions. The members' are by user character id, and absent when none changed.
  float PlayerSkillPower = 0.0f;
  float EquipmentSkillPower = 0.0f;
  std::optional<OrderedMap<int, float>> MemberSkillPower;
};

// The NPCs' phase or the enemies'.
struct ActorPhasePayload : DomainPayloadObjectBase {
  WaveAdvanceStatus Status = WaveAdvanceStatus::None;
  CharacterList ActionOrder;  // Everyone of that side at the start of the phase, including those who fell in it.
  OrderedMap<CharacterPtr, std::shared_ptr<ActorActions>> Actions;
};

struct NpcActPayload : ActorPhasePayload {
  std::shared_ptr<NonPlayerCharacterActions> GetNonPlayerCharacterActions(const CharacterPtr& character) const {
    return Actions.Get(character);
  }
};

struct EnemyActPayload : ActorPhasePayload {
  std::shared_ptr<EnemyCharacterActions> GetEnemyCharacterActions(const CharacterPtr& character) const {
    return Actions.Get(character);
  }
};

struct TurnActPayload : DomainPayloadObjectBase {
  WaveAdvanceStatus Status = WaveAdvanceStatus::None;
  std::vector<std::shared_ptr<TurnActionBase>> Actions;
};

}  // namespace Vantle
