// Reading the player's members for a grid, and protecting one.
#pragma once

#include <memory>
#include <vector>

#include "base/handler.h"
#include "domain/member/member_payloads.h"

namespace Vantle {

// The members in the order, and with the filter, that the player has chosen.
class GetCharacterListService {
 public:
  // With `selectPaty`, only a place in the team that is being edited counts as organized.
  std::shared_ptr<MemberListPayload> Get(bool selectPaty, bool exceptNonAwakable) const;
};

class GetSortCharacterListService {
 public:
  SharedList<MemberPayload> Get(bool exceptNonAwakable) const;
};

// Skips ids that the player does not own.
class GetCharacterService {
 public:
  std::shared_ptr<MemberListPayload> Get(int userCharacterId) const;
  std::shared_ptr<MemberListPayload> Get(const std::vector<int>& userCharacterIds) const;
};

class ProtectCharacterService : public std::enable_shared_from_this<ProtectCharacterService> {
 public:
  void Protect(int userCharacterId, bool protectFlag);

  // False when there was nothing to change, and so nothing was sent.
  Handler<void(bool)> OnCompleteHandler;
};

}  // namespace Vantle
