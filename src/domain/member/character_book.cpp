/*
 * Builds one book entry from its master row, the characters that share its book number, and the
 * player's records for it. Those records decide whether the entry is open, since when, and which
 * of its characters have been obtained.
 */
#include "domain/member/character_book.h"

#include "base/log.h"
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
  const auto character = characters.Find(masterDto.characterId);
  if (!character) {
    // One bad row costs its own entry, not the whole book.
    Log::Warning("Not Found master_characters id:{0} of book number {1}", masterDto.characterId, masterDto.bookNumber);
    return nullptr;
  }
  auto entry = Share(CharacterBookInformation{
      .BookNumber = masterDto.bookNumber,
      .CharacterId = masterDto.characterId,
      .Opened = !userCharacterBookDtoList.empty(),
      .CharacterRarityId = character->characterRarityId,
  });
  // Inside the loop the name character means a member of the group and hides the entry's own
  // character above.
  for (const auto& character : characters.FindByBookNumber(masterDto.bookNumber)) {
    entry->GroupCharacterIds.push_back(character->id);
  }
  for (const auto& owned : userCharacterBookDtoList) {
    entry->OpenedCharacterIds.push_back(owned.characterId);
    // A record without its date still opens the entry; it only gives no open time.
    if (owned.created.empty()) continue;
    const std::int64_t created = Util::FromDateTime(owned.created);
    // Zero stands for no time yet, so the first dated record is always taken and later ones only
    // if earlier: 300, 100, 200 ends at 100.
    if (entry->OpenTime == 0 || created < entry->OpenTime) entry->OpenTime = created;
  }
  // New needs an open entry that has never been listed. An entry that is still closed therefore
  // gets AlreadyRead too, and must be told apart by Opened.
  entry->Status = readTime == 0 && entry->Opened ? CharacterBookStatus::New : CharacterBookStatus::AlreadyRead;
  return entry;
}

}  // namespace Vantle
