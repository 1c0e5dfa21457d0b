// The records of what happens at the end of a turn.
#pragma once

#include <string>
#include <utility>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"

namespace Vantle {

class TurnActionBase : public ActionRecord {
 public:
  virtual void Execute() {}
};

class TurnCountAction : public TurnActionBase {
 public:
  VANTLE_ACTION_RECORD(TurnCountAction)

  explicit TurnCountAction(std::shared_ptr<InGameStatus> status) : status(std::move(status)) {}
  void Execute() override;

  int TurnCount = 0;  // Turns left afterwards.

 private:
  std::shared_ptr<InGameStatus> status;
};

// One of the members warns that the penalty is near.
class WarningTurnPenaltyAction : public TurnActionBase {
 public:
  VANTLE_ACTION_RECORD(WarningTurnPenaltyAction)

  // There must be at least one member.
  explicit WarningTurnPenaltyAction(MemberList members) : Members(std::move(members)) {}
  // Draws the speaker from `random`, the battle's generator.
  void Execute(RandomGenerator& random);

  MemberList Members;
  int CharacterId = 0;
  std::string Message;
};

class TurnPenaltyAction : public TurnActionBase {
 public:
  VANTLE_ACTION_RECORD(TurnPenaltyAction)

  explicit TurnPenaltyAction(CharacterPtr playerCharacter) : PlayerCharacter(std::move(playerCharacter)) {}
  void Execute() override;

  CharacterPtr PlayerCharacter;
  DamagePtr Damage;
};

}  // namespace Vantle
