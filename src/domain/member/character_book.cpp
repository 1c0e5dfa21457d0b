#include "domain/member/character_book.h"

#include "core/util/time_utility.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"

namespace Vantle {

bool CharacterBookInformation::IsOpenCharacter(int characterId) const {
  return std::find(OpenedCharacterIds.begin(), OpenedCharacterIds.end(), characterId) != OpenedCharacterIds.end();
}

std::shared_ptr<CharacterBookInformation> CharacterBookInformationFactory::Create(
    const MasterCharacterBookDto& masterDto, const std::vector<UserCharacterBookDto>& userCharacterBookDtoList,
    std::int64_t readTime) const {
  const MasterCharacterRepository characters;
  auto entry = Share(CharacterBookInformation{
      .BookNumber = masterDto.bookNumber,
      .CharacterId = masterDto.characterId,
      .Opened = !userCharacterBookDtoList.empty(),
      .CharacterRarityId = NotNull(characters.Find(masterDto.characterId), "the master character")->characterRarityId,
  });
  for (const auto& character : characters.FindByBookNumber(masterDto.bookNumber)) {
    entry->GroupCharacterIds.push_back(character->id);
  }
  for (const auto& owned : userCharacterBookDtoList) {
    const std::int64_t created = Util::FromDateTime(owned.created);
    if (entry->OpenTime == 0 || created < entry->OpenTime) entry->OpenTime = created;
    entry->OpenedCharacterIds.push_back(owned.characterId);
  }
  entry->Status = readTime == 0 && entry->OpenTime > 0 ? CharacterBookStatus::New : CharacterBookStatus::AlreadyRead;
  return entry;
}

}  // namespace Vantle
