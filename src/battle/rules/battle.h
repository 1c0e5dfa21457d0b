// The whole state of one battle, as one value: what its repositories read and change.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "battle/rules/status/in_game_statistics.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/rules/status/wave_information.h"
#include "core/random/random_generator.h"

namespace Vantle {

class BattlePhase;
struct Battle;

// What keeps the inputs of a battle (flow/commands), told of its phases.
class BattlePhaseWatcher {
 public:
  virtual ~BattlePhaseWatcher() = default;
  // At the end of each outermost phase, whether it ended or threw.
  virtual void PhaseEnded(const Battle& battle) = 0;
  // The phase threw, and the battle is as it was before it.
  virtual void PhaseUndone() = 0;
};

// Not part of the battle's state: what runs on it and what shows it. A copy of a battle starts without it, and an undo,
// which puts back the battle's state, leaves all of it as it stands.
struct BattleAside {
  // The outermost phase running on it, what keeps the inputs that it has been given (a development build only), and
  // what follows the phases that were taken back, which no undo takes back.
  BattlePhase* RunningPhase = nullptr;
  std::shared_ptr<BattlePhaseWatcher> Inputs;
  // The count of phases taken back. What shows the battle names its objects by their ids, which the copies that an undo
  // puts back keep; where the count has moved since it last drew, it draws the battle again as it stands.
  int Undos = 0;
};

// An empty Battle is no battle. A wave change puts a new field and board in it, so do not keep one across it.
struct Battle : BattleAside {
  // A copy that shares nothing that the battle changes: each character, member, block, gimmick, item, barricade and
  // status effect is copied once, and wherever the battle pointed to it the copy points to its copy. The records that
  // stay as they were set up (the waves, the area, skills, equipment, stage effects) are shared.
  Battle Clone() const;

  std::shared_ptr<InGameStatus> Status;
  std::shared_ptr<InGameStatistics> Statistics;
  WaveList Waves;
  CharacterPtr PlayerCharacter;
  CharacterList NonPlayerCharacters;
  CharacterList Enemies;  // Of every wave, the defeated ones included.
  FieldPtr Field;
  BoardPtr Board;
  std::shared_ptr<InGameEntryTeam> Team;
  std::unordered_map<BlockPtr, CharacterList> TargetsByBlock;  // For each block of the route being drawn.
  StageEffectList StageEffects;
  // The tutorial's, as it stood when the battle was set up; the same records all through the battle.
  ReservedBlockList ReservedBlocks;
  // What the battle's phases draw from. A battle that is set up starts from the process's generator as it stands.
  RandomGenerator Random{0};
};

}  // namespace Vantle
