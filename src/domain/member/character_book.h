#pragma once

// The character book. One entry groups a character with its awakened forms, and opens when one of them is obtained.

#include <cstdint>

#include "domain/shared/record_repository.h"

namespace Vantle {

struct MasterCharacterBookDto;
struct UserCharacterBookDto;

enum class CharacterBookStatus : int { None = 0, New = 1, AlreadyRead = 2 };

struct CharacterBookInformation {
  int BookNumber = 0;
  CharacterBookStatus Status = CharacterBookStatus::None;
  int CharacterId = 0;
  std::vector<int> GroupCharacterIds;
  std::int64_t OpenTime = 0;  // Unix seconds of the first acquisition; 0 for none.
  bool Opened = false;
  std::vector<int> OpenedCharacterIds;
  int CharacterRarityId = 0;

  bool IsOpenCharacter(int characterId) const;
};

class CharacterBookInformationFactory {
 public:
  // Takes the player's records of this entry. `readTime` is 0 when the entry has never been listed. Null, and a
  // warning in the log, when the row's character is not in the master.
  std::shared_ptr<CharacterBookInformation> Create(const MasterCharacterBookDto& masterDto,
                                                   const std::vector<UserCharacterBookDto>& userCharacterBookDtoList,
                                                   std::int64_t readTime) const;
};

using CharacterBookInformationRepository =
    TableRepository<CharacterBookInformation, &CharacterBookInformation::BookNumber>;

struct CharacterBookListPayload {
  SharedList<CharacterBookInformation> CharacterBookInformations;
  int OpenCount = 0;
};

}  // namespace Vantle
