// The member detail page reads its subject from a store. Whoever opens the page fills it with one of these first.
#pragma once

#include <memory>

#include "domain/member/member_payloads.h"

namespace Vantle {

class SetDetailCharacterService {
 public:
  // One of the player's own members.
  void Set(int userCharacterId) const;
};

// Another player's member.
class SetDetailOthersCharacterService {
 public:
  void Set(int characterId, int level, int activeSkillLevel, int limitBreak) const;
  void Set(std::shared_ptr<MemberInformation> memberInformation) const;
};

// A member that an area drops, at level 1.
class SetDetailCharacterResultService {
 public:
  void Set(int characterId) const { SetDetailOthersCharacterService().Set(characterId, 1, 1, 0); }
};

// An awakening material, at its highest level.
class SetDetailCharacterAwakeningService {
 public:
  void Set(int characterid) const;
};

// The first character of a book entry, at its highest level and limit break.
class SetDetailCharacterBookService {
 public:
  void Set(int bookNumber) const;
};

// A featured character of a scout, at its highest level and limit break.
class SetDetailCharacterGachaService {
 public:
  void Set(int characterId) const;
};

class GetCharacterDetailService {
 public:
  // Throws while the store is empty.
  std::shared_ptr<CharacterDetailPayload> Get() const;
};

// Another character of the stored book entry. The store stays as it is.
class ChangeCharacterDetailService {
 public:
  std::shared_ptr<CharacterDetailPayload> Get(int characterId) const;
};

}  // namespace Vantle
