// Teams and members. Training and sales are summed in single precision, as the client estimates them.
#include <algorithm>
#include <cmath>

#include "base/whole_numbers.h"
#include "data/wire/endpoints/character_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/mandates.h"

namespace Vantle::Server {
namespace {

// Mix stops raising the value at this cap without a word, while BreakMemberLimit refuses a member
// that has reached it.
constexpr int MostLimitBreaks = 10;

// Checks a team against what the account owns and changes nothing, so SaveParty can call it before
// its first write. An equipment or skill id of 0 means that none is chosen and is not looked up.
// An empty list of slots passes.
void CheckTeam(const Call& call, const UserPlayerSetDto& set, const std::vector<UserCharacterPartyDto>& slots) {
  const Account& account = call.account;
  Named(FindBy(account.userOccupationDtoList, &UserOccupationDto::occupationId, set.occupationId));
  if (set.userEquipmentId != 0) Named(FindById(account.userEquipmentDtoList, set.userEquipmentId));
  if (set.userPlayerSkillId != 0) Named(FindById(account.userPlayerSkillDtoList, set.userPlayerSkillId));
  for (const UserCharacterPartyDto& slot : slots) {
    Named(FindById(account.userCharacterDtoList, slot.userCharacterId));
    RefuseUnless(slot.setNumber == set.setNumber && slot.orderNumber >= 1 && slot.orderNumber <= 4);
    // The search gives the first slot with this number, so a second slot with the same number
    // finds the other one and is refused. With the range 1 to 4 this also holds a team to four
    // members. The next line bars the same member twice in the same way.
    RefuseUnless(FindBy(slots, &UserCharacterPartyDto::orderNumber, slot.orderNumber) == &slot);
    RefuseUnless(FindBy(slots, &UserCharacterPartyDto::userCharacterId, slot.userCharacterId) == &slot);
  }
}

void SaveParty(Call& call, const SavePartyRequestDto& request, SavePartyResponseDto&) {
  Account& account = call.account;
  RefuseUnless(request.userPlayerSetDto.has_value());
  const UserPlayerSetDto& set = *request.userPlayerSetDto;
  const std::vector<UserCharacterPartyDto>& slots = request.userCharacterPartyDtoList;
  CheckTeam(call, set, slots);

  // Assigns over a row that must exist already, so a request can change a set but not add one
  // under a new number.
  Named(FindBy(account.userPlayerSetDtoList, &UserPlayerSetDto::setNumber, set.setNumber)) = set;
  // The slots sent replace all those of this set, so a place left out of the request becomes
  // empty. Slots of other sets stay as they are.
  std::erase_if(account.userCharacterPartyDtoList, [&](const auto& slot) { return slot.setNumber == set.setNumber; });
  account.userCharacterPartyDtoList.insert(account.userCharacterPartyDtoList.end(), slots.begin(), slots.end());
  account.partySetNumber = set.setNumber;
  const UserCharacterPartyDto* leader = FindBy(slots, &UserCharacterPartyDto::orderNumber, 1);
  // Unless the player has fixed a support member, the one in place 1 takes that part. A team
  // without a place 1 leaves the id at 0.
  if (!account.supportFixed) account.supportUserCharacterId = leader ? leader->userCharacterId : 0;
}

// What one material is worth to the base, rounded up for each material by itself. With 101 points,
// a level correction of 1.25 and the same attribute as the base, 101 * 1.25 * 1.5 = 189.375 gives
// 190. With another attribute 126.25 gives 127.
int ExperienceFrom(const GameData& game, const UserCharacterDto& material, const MasterCharacterDto& base) {
  const MasterCharacterDto& character = game.Character(material.characterId);
  const float correction =
      game.CharacterLevel(character, material.characterLevelNumber).givingSynthesisExperienceCorrection;
  const float factor = character.attributeId == base.attributeId ? 1.5f : 1.0f;
  return CeilToInt(factor * (static_cast<float>(character.givingSynthesisExperience) * correction));
}

// Carries experience from level to level; the member keeps only what it has gained within its
// present level. If level 1 needs 100 and level 2 needs 150, a member at level 1 with 80 that
// gains 200 has 280, then 180 at level 2, then 30 at level 3.
void AddMemberExperience(const GameData& game, UserCharacterDto& member, int points) {
  const MasterCharacterDto& character = game.Character(member.characterId);
  member.characterLevelExperience += points;
  for (;; ++member.characterLevelNumber) {
    const MasterCharacterLevelDto& row = game.CharacterLevel(character, member.characterLevelNumber);
    // Either the level table or the character's own maximum can end the climb. The experience is
    // then set to the figure of that last row, and what is left over is lost.
    if (row.maxLevelFlag || member.characterLevelNumber >= character.maxLevelNumber) {
      member.characterLevelExperience = row.levelExperience;
      return;
    }
    if (member.characterLevelExperience < row.levelExperience) return;
    member.characterLevelExperience -= row.levelExperience;
  }
}

// What another copy of the same character adds.
void MergeCopy(const GameData& game, UserCharacterDto& member) {
  // Mix calls this once for each copy, so three copies in one training can raise each value by
  // three, up to its cap.
  const MasterCharacterDto& character = game.Character(member.characterId);
  member.limitBreakValue = std::min(member.limitBreakValue + 1, MostLimitBreaks);
  member.fortuneValue = std::min(member.fortuneValue + 1, character.maxFortuneValue);
  const MasterCharacterSkillDto* skill = FindById(game.master.masterCharacterSkillDtoList, character.skillId);
  // Reads through `skill`, which may be null, so it may run only behind the null check below. The
  // skill rises only if its group has a row for the next level, which makes the table itself the
  // cap.
  const auto isNextLevel = [&](const MasterCharacterSkillLevelDto& row) {
    return row.skillLevelGroupId == skill->skillLevelGroupId && row.skillLevelNumber == member.skillLevelNumber + 1;
  };
  if (skill && FindIf(game.master.masterCharacterSkillLevelDtoList, isNextLevel)) ++member.skillLevelNumber;
}

// Trains one member by using up others. The price is paid first, then each material is consumed
// and counted, and the luck of the draw is applied once to the sum of their experience.
void Mix(Call& call, const MixRequestDto& request, MixResponseDto& reply) {
  constexpr int Success = 1, GreatSuccess = 2, SuperSuccess = 3;
  constexpr int MostMaterials = 10;
  Account& account = call.account;
  const auto& materials = request.materialUserCharacterDtoList;
  RefuseUnless(request.baseUserCharacterDto && !materials.empty() && std::ssize(materials) <= MostMaterials);
  // A copy, not a reference: the materials are taken out of this same list below, which could move
  // or invalidate a reference into it. Nothing done to the copy counts until it is written back
  // near the end.
  UserCharacterDto base = Named(FindById(account.userCharacterDtoList, request.baseUserCharacterDto->id));
  const MasterCharacterDto& character = call.game.Character(base.characterId);
  const float correction = call.game.CharacterLevel(character, base.characterLevelNumber).synthesisGameMoneyCorrection;
  // The price depends on the base and its level before training, not on the materials. It is cut
  // to a whole number before it is multiplied: 150 * 1.25 = 187.5 becomes 187, so three materials
  // cost 561 and not 562.
  const int priceEach = TruncateToInt(correction * static_cast<float>(character.synthesisGameMoney));
  PayCurrency(account, ItemId::Gold, std::ssize(materials) * priceEach);

  int experience = 0;
  for (const UserCharacterDto& named : materials) {
    // The base must outlast the loop, since its row is looked up again afterwards and used without
    // a null check.
    RefuseUnless(named.id != base.id);
    const UserCharacterDto material = ConsumeMember(account, named.id);
    experience += ExperienceFrom(call.game, material, character);
    // Copies are told by bookNumber, so a material with another characterId still counts as one if
    // the numbers agree.
    if (call.game.Character(material.characterId).bookNumber == character.bookNumber) MergeCopy(call.game, base);
  }
  // A great success gives half as much again, a super success twice as much.
  const int luck = call.Roll(100);
  // Of the rolls 0 to 99, 0 and 1 are a super success, 2 to 9 a great one, and the other 90 a
  // plain one.
  reply.mixedReslutTypeId = luck < 2 ? SuperSuccess : luck < 10 ? GreatSuccess : Success;
  // The type ids 1, 2 and 3 give factors of 2/2, 3/2 and 4/2, so their values matter here.
  // Multiplying before the whole-number division keeps the half: 101 points with a great success
  // are 303 / 2 = 151.
  AddMemberExperience(call.game, base, experience * (reply.mixedReslutTypeId + 1) / 2);

  // Stores the trained copy in the account's row first, then gives the reply the same state.
  reply.userCharacterDto = *FindById(account.userCharacterDtoList, base.id) = base;
  reply.totalGameMoney = account.gameMoney;
  CountDeed(call, Deed::Training);
}

// Of the copies that may go, the least trained.
int PickMaterial(const Account& account, int itemId, int baseId) {
  // Stays null if no copy qualifies, and Named then has nothing to answer with. Only levels are
  // compared, and of equals the first in the list is taken.
  const UserCharacterDto* least = nullptr;
  for (const UserCharacterDto& member : account.userCharacterDtoList) {
    if (member.itemId != itemId || member.id == baseId || !IsExpendable(account, member)) continue;
    if (!least || member.characterLevelNumber < least->characterLevelNumber) least = &member;
  }
  return Named(least).id;
}

// Turns a member at its highest level into another character, for gold and for members that are
// used up as materials. The server picks those materials itself; the request names only the member
// and the character it is to become.
void Evolution(Call& call, const EvolutionRequestDto& request, EvolutionResponseDto& reply) {
  Account& account = call.account;
  const GetMasterResponseDto& master = call.game.master;
  UserCharacterDto base = Named(FindById(account.userCharacterDtoList, request.userCharacterId));
  // The row must join the present character to the wanted one, so a client cannot ask for a form
  // that does not follow from this one.
  const auto& path = Named(FindIf(master.masterCharacterEvolveGroupDtoList, [&](const auto& row) {
    return row.characterId == base.characterId && row.evolveCharacterId == request.evolutionCharacterId;
  }));
  RefuseUnless(base.characterLevelNumber >= call.game.Character(base.characterId).maxLevelNumber);
  PayCurrency(account, ItemId::Gold, path.gameMoney);
  for (const auto& row : AllBy(master.masterCharacterMaterialDtoList,
                               &MasterCharacterMaterialDto::characterMaterialGroupId, path.evolveGroupId)) {
    for (int i = 0; i < row.amount; ++i) {
      // Picks afresh for each unit, because the member picked before has been consumed. The base
      // is still in the list and may share the material's itemId, so its id is passed to be left
      // out.
      reply.deletedUserCharacterDtoList.push_back(ConsumeMember(account, PickMaterial(account, row.itemId, base.id)));
    }
  }

  // The new characterId must be set before the itemId is looked up by it. Level and experience
  // start again, while limit breaks, fortune and skill level are carried over untouched.
  base.characterId = path.evolveCharacterId;
  base.itemId = call.game.Character(base.characterId).itemId;
  base.characterLevelNumber = 1;
  base.characterLevelExperience = 0;
  reply.userCharacterDto = *FindById(account.userCharacterDtoList, base.id) = base;
  // Set on the reply after the row was stored, so the mark for a new character does not enter the
  // account.
  reply.userCharacterDto->isNewCharacter = EnterInBook(call, base.characterId);
  reply.totalGameMoney = account.gameMoney;
  CountDeed(call, Deed::Awakening);
}

void SaveFavorite(Call& call, const SaveFavoriteRequestDto& request, SaveFavoriteResponseDto&) {
  Named(FindById(call.account.userCharacterDtoList, request.userCharacterId)).favoriteFlag = request.favoriteFlag;
}

void SellMembers(Call& call, const Net::Character::SaveSaleRequestDto& request,
                 Net::Character::SaveSaleResponseDto& reply) {
  constexpr int MostSold = 20;
  RefuseUnless(!request.userCharacterDtoList.empty() && std::ssize(request.userCharacterDtoList) <= MostSold);
  // Fractions are kept across the whole sale and cut once at the end: two members at 150 * 1.25 =
  // 187.5 bring 375, not 374.
  float total = 0;
  for (const UserCharacterDto& named : request.userCharacterDtoList) {
    const UserCharacterDto member = ConsumeMember(call.account, named.id);
    const MasterCharacterDto& character = call.game.Character(member.characterId);
    total += static_cast<float>(character.givingSaleGameMoney) *
             call.game.CharacterLevel(character, member.characterLevelNumber).givingSaleGameMoneyCorrection;
  }
  AddGold(call.account, static_cast<int>(total));
  reply.totalGameMoney = call.account.gameMoney;
}

void GetCharacterBook(Call& call, const GetCharacterBookRequestDto&, GetCharacterBookResponseDto& reply) {
  reply.userCharacterBookDtoList = call.account.book;
}

// The game breaks limits by training; this way, which only the development tools take, costs gold alone.
void BreakMemberLimit(Call& call, const SaveCharacterMaximumBreakRequestDto& request,
                      SaveCharacterMaximumBreakResponseDto& reply) {
  constexpr int PriceInTrainings = 1000;
  UserCharacterDto& member = Named(FindById(call.account.userCharacterDtoList, request.userCharacterId));
  // Compares the value from before the increment: a member at 9 goes to 10, and one at 10 is
  // refused.
  RefuseUnless(member.limitBreakValue++ < MostLimitBreaks);
  // Widened before the multiplication, since a thousand times a price of 3,000,000 would not fit
  // in 32 bits.
  PayCurrency(call.account, ItemId::Gold,
              int64_t{PriceInTrainings} * call.game.Character(member.characterId).synthesisGameMoney);
  reply.userCharacterDto = member;
  reply.totalGameMoney = call.account.gameMoney;
}

}  // namespace

// Add takes the request type from each function's second parameter and the path from that type.
// All of these keep the default access, Session.
void AddCharacterEndpoints(Routes& routes) {
  routes.Add(SaveParty);
  routes.Add(Mix);
  routes.Add(Evolution);
  routes.Add(SaveFavorite);
  routes.Add(SellMembers);
  routes.Add(GetCharacterBook);
  routes.Add(BreakMemberLimit);
}

}  // namespace Vantle::Server
