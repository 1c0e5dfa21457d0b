// Choosing the member to awaken, what awakening it takes, and asking the server to awaken it.
#pragma once

#include <memory>

#include "base/handler.h"
#include "domain/member/awakening.h"

namespace Vantle {

class EvolutionRequest;
struct EvolutionResponseDto;

// Makes one of the player's members the base of the next awakening, aimed at its first target.
class SelectAwakeningBaseCharacterService {
 public:
  // The member must exist and have a target.
  void Select(int userCharacterId) const;
};

class GetAwakeningConditionService {
 public:
  // For the chosen base and its target number `afterAwaikingIndex`, which it also makes the chosen target. Status
  // None when the base has no such target.
  std::shared_ptr<AwakeningConditionPayload> Get(int afterAwaikingIndex) const;
};

// Awakens the chosen base into the chosen target, and applies the server's answer to the stores and the gold.
class AwakeMemberService : public std::enable_shared_from_this<AwakeMemberService> {
 public:
  Handler<void(std::shared_ptr<AwakeningResultPayload>)> OnCompleteHandler;

  void Awake();
  // What a successful answer changes. The awakened member takes the base's place: it leaves its former character's
  // list before it joins the new one, and a consumed entry with its own id is never taken away. Answers what the
  // result page shows.
  std::shared_ptr<AwakeningResultPayload> Apply(const EvolutionResponseDto& response);

  std::weak_ptr<EvolutionRequest> evolutionRequest;
  std::shared_ptr<MemberInformation> beforeMemberInformation;
};

}  // namespace Vantle
