// Tells which charge skills would fire at the end of a route. Nothing here changes the battle.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/skills/skill_targets.h"
#include "core/board/puzzle_board_point.h"
#include "core/enums/shared_enums.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// What a charge skill finds from a cell, and whether that is enough for it to fire.
struct ChargeSkillAim {
  CharacterList Characters;
  GimmickList Gimmicks;
  bool Fires = false;
};

class CheckExecutableChargeSkillService {
 public:
  explicit CheckExecutableChargeSkillService(FieldPtr puzzleField) : service(std::move(puzzleField)) {}

  // `character` is the player, for a member's skill too. A missing skill finds nothing and never fires.
  bool Check(const CharacterPtr& character, PuzzleBoardPoint posiiton,
             const std::shared_ptr<ChargeSkillInformationBase>& skill) const;
  ChargeSkillAim Aim(const CharacterPtr& character, PuzzleBoardPoint position,
                     const std::shared_ptr<ChargeSkillInformationBase>& skill) const;

 private:
  GetSkillTargetsService service;
};

class GetUsableMemberChargeSkillService {
 public:
  GetUsableMemberChargeSkillService(FieldPtr puzzleField, bool useCBall)
      : isUseCBall(useCBall), service(std::move(puzzleField)) {}

  // `blockAttribute` is that of the block on which the route ends.
  std::vector<std::shared_ptr<CharacterChargeSkillInformation>> Get(const CharacterPtr& player,
                                                                    PuzzleBoardPoint position,
                                                                    const MemberList& teamMembers, int chargeCount,
                                                                    Attribute blockAttribute);
  // The owners of the skills that the last Get found, in the same order.
  const std::vector<int>& GetUserCharacterIdList() const { return memberIdList; }

  // The member's charge skill if it would fire on the field as it stands, else null.
  std::shared_ptr<CharacterChargeSkillInformation> FindUsable(const CharacterPtr& player, PuzzleBoardPoint position,
                                                              const MemberPtr& member, int chargeCount,
                                                              Attribute blockAttribute) const;

 private:
  bool isUseCBall;
  CheckExecutableChargeSkillService service;
  std::vector<int> memberIdList;
};

}  // namespace Vantle
