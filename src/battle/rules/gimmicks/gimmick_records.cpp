/*
 * Fills in what the launch records report: the turns left to each timed gimmick, the range frame
 * of a launch, and the cell where a stage effect is centred. The first two are computed by
 * Execute, the last already by the constructor.
 */
#include "battle/rules/gimmicks/gimmick_records.h"

#include "battle/rules/gimmicks/gimmick_data.h"
#include "domain/shared/attack_range.h"

namespace Vantle {

void AllGimmickAdvanceTurn::Execute() {
  for (const GimmickPtr& gimmick : Gimmicks) {
    // A gimmick whose span is below 1 is neither advanced nor given an entry in LaunchTurn.
    if (gimmick->BootSpan < 1) continue;
    gimmick->AdvanceTurn();
    LaunchTurn[gimmick] = gimmick->IsLaunchTurn() ? 0 : gimmick->GetLaunchTurn();
  }
}

void GimmickLaunchStart::Execute() {
  RangeData = std::make_shared<InGameRangeFrameData>(
      AttackRangeFactory().Create(Gimmick->AttackRangeType, Gimmick->Direction), Gimmick->Position, Gimmick->Attribute);
}

GimmickLaunchStageEffect::GimmickLaunchStageEffect(GimmickPtr gimmick, int effectGroupId, CharacterList targets,
                                                   GimmickList gimmicks)
    : GimmickActionBase(std::move(targets), TurnType::None),
      Gimmick(std::move(gimmick)),
      SkillEffectGroupId(effectGroupId),
      TargetGimmicks(std::move(gimmicks)) {
  // The parameter was moved from in the initializer list, so the member is read. A null gimmick
  // leaves ActivePosition empty.
  if (Gimmick) ActivePosition = Gimmick->Position;
}

}  // namespace Vantle
