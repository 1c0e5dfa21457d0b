// What the board services hand to the view.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/block_selection_rules.h"
#include "battle/rules/board/puzzle_block.h"
#include "domain/shared/domain_payload_object_base.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// The route as it stands after a block was added or taken back.
struct RouteSelectionPayload : DomainPayloadObjectBase {
  BlockPtr BeforeBlock;  // Null while fewer than two are selected.
  BlockPtr CurrentBlock;
  BlockList SelectedBlocks;
  BlockList SelectableBlocks;
  BlockList UnselectableBlocks;
  // The charge skills that would fire if the route ended here, and the user character id of each member skill.
  std::shared_ptr<PlayerChargeSkillInformation> PlayerChargeSkill;
  std::vector<std::shared_ptr<CharacterChargeSkillInformation>> MemberChargeSkills;
  std::vector<int> UseChargeSkillMembers;
  MobilityMap MobileBlocks;
};

struct SelectBlockPayload : RouteSelectionPayload {
  CharacterList Targets;  // The enemies that the party reaches from the new block.
};

struct DeselectBlockPayload : RouteSelectionPayload {
  BlockPtr DeselectBlock;
  CharacterList Untargets;  // The targets of the block taken back.
};

struct ClearSelectBlockPayload : DomainPayloadObjectBase {};

struct RemoveBlockPayload : DomainPayloadObjectBase {
  PuzzleBoardPoint StartPoint;  // The player's cell, where the next route starts.
  BlockList MoveBlocks;         // The remaining blocks of the columns that lost some, after the fall.
  BlockList CreatedBlocks;
};

struct InitialPlacementBlockPayload : DomainPayloadObjectBase {
  PuzzleBoardPoint StartPoint;
  BlockList MoveBlocks;
};

}  // namespace Vantle
