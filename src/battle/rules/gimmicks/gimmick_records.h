// The records that frame a gimmick's launch, and those of its counting and disappearing.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "base/ordered_map.h"
#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "battle/rules/in_game_range_frame_data.h"
#include "battle/rules/skills/skill_stage_effect.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

class AllGimmickAdvanceTurn final : public GimmickActionBase {
 public:
  VANTLE_ACTION_RECORD(AllGimmickAdvanceTurn)
  explicit AllGimmickAdvanceTurn(GimmickList gimmicks) : Gimmicks(std::move(gimmicks)) {}
  void Execute();

  GimmickList Gimmicks;
  // Turns left to each timed gimmick's next launch; 0 when it launches in this phase.
  OrderedMap<GimmickPtr, int> LaunchTurn;
};

class GimmickLaunchStart final : public GimmickActionBase {
 public:
  VANTLE_ACTION_RECORD(GimmickLaunchStart)
  explicit GimmickLaunchStart(GimmickPtr gimmick) : Gimmick(std::move(gimmick)) {}
  void Execute();

  GimmickPtr Gimmick;
  std::shared_ptr<InGameRangeFrameData> RangeData;
};

class GimmickLaunchStageEffect final : public GimmickActionBase {
 public:
  VANTLE_ACTION_RECORD(GimmickLaunchStageEffect)
  GimmickLaunchStageEffect(GimmickPtr gimmick, int effectGroupId, CharacterList targets, GimmickList gimmicks);

  SkillStageEffect::SkillType Type = SkillStageEffect::SkillType::Gimmmick;
  GimmickPtr Gimmick;
  int SkillEffectGroupId = 0;
  GimmickList TargetGimmicks;
  std::optional<PuzzleBoardPoint> ActivePosition;
};

class GimmickLaunchEnd final : public GimmickActionBase {
 public:
  VANTLE_ACTION_RECORD(GimmickLaunchEnd)
  GimmickLaunchEnd(GimmickPtr gimmick, CharacterPtr character, CharacterList targets, TurnType turnType)
      : GimmickActionBase(std::move(targets), turnType), Gimmick(std::move(gimmick)), Character(std::move(character)) {}

  GimmickPtr Gimmick;
  // Who set the gimmick off; the player in the gimmick phase.
  CharacterPtr Character;
};

class GimmickDisappearance final : public GimmickActionBase {
 public:
  VANTLE_ACTION_RECORD(GimmickDisappearance)
  explicit GimmickDisappearance(GimmickPtr gimmick) : Gimmick(std::move(gimmick)) {}

  GimmickPtr Gimmick;
};

}  // namespace Vantle
