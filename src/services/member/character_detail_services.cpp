/*
 * Puts one member, with or without a book entry, into MemberDetailRepository and turns it into the
 * payload of the detail page. The setters differ only in how they obtain the member: by lookup,
 * ready made, or built from a character id. The getters read the store, so a setter has to run
 * before them.
 */
#include "services/member/character_detail_services.h"

#include "data/master_repositories.h"
#include "domain/member/character_book.h"
#include "domain/member/member_information.h"
#include "domain/member/member_payloads.h"
#include "domain/player/player.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

namespace {

// Shared by the book, the scout and the character switch, so the same character shows the same
// figures in all three.
std::shared_ptr<MemberInformation> BookMember(int characterId) {
  constexpr int BookLimitBreak = 10;
  return MemberInformationFactory().CreateMaxLevel(characterId, 1, BookLimitBreak);
}

// SetDetailCharacterService stores its lookup result unchecked, so an id that finds nothing is
// noticed here and not at the setter.
std::shared_ptr<MemberInformation> DetailSubject() {
  return NotNull(MemberDetailRepository::Member(), "the member to show");
}

// A character without a master row gets an empty description. The book entry comes from the store,
// even when the member was built for another character.
std::shared_ptr<CharacterDetailPayload> DetailOf(const std::shared_ptr<MemberInformation>& member, bool isOwn) {
  const auto character = MasterCharacterRepository().Find(member->CharacterId);
  return Share(CharacterDetailPayload{isOwn, member, character ? character->description : "",
                                      MemberDetailRepository::CharacterBookInformation()});
}

}  // namespace

void SetDetailCharacterService::Set(int userCharacterId) const {
  MemberDetailRepository().Set(MemberInformationRepository().Find(userCharacterId), nullptr);
}

void SetDetailOthersCharacterService::Set(int characterId, int level, int activeSkillLevel, int limitBreak) const {
  Set(MemberInformationFactory().Create(characterId, level, activeSkillLevel, limitBreak, 0, 0, 0, 0, false, false));
}

void SetDetailOthersCharacterService::Set(std::shared_ptr<MemberInformation> memberInformation) const {
  MemberDetailRepository().Set(std::move(memberInformation), nullptr);
}

void SetDetailCharacterAwakeningService::Set(int characterid) const {
  // The level is taken from the master row, so without one the call ends before the store is
  // touched.
  const auto character = NotNull(MasterCharacterRepository().Find(characterid), "the master character");
  SetDetailOthersCharacterService().Set(characterid, character->maxLevelNumber, 1, 0);
}

void SetDetailCharacterBookService::Set(int bookNumber) const {
  const auto entry = NotNull(CharacterBookInformationRepository().Find(bookNumber), "the book entry");
  // The entry is stored beside the member because DetailOf hands it to the page later.
  MemberDetailRepository().Set(BookMember(entry->CharacterId), entry);
}

void SetDetailCharacterGachaService::Set(int characterId) const {
  MemberDetailRepository().Set(BookMember(characterId), nullptr);
}

std::shared_ptr<CharacterDetailPayload> GetCharacterDetailService::Get() const {
  const auto member = DetailSubject();
  // The owner id on the member decides this, not the setter that was used.
  return DetailOf(member, member->OwnerUserId == PlayerRepository::LoggedInPlayer().Id);
}

std::shared_ptr<CharacterDetailPayload> ChangeCharacterDetailService::Get(int characterId) const {
  const auto stored = DetailSubject();
  // Going back to the stored character returns the stored member itself instead of building it
  // again.
  return DetailOf(stored->CharacterId == characterId ? stored : BookMember(characterId), false);
}

}  // namespace Vantle
