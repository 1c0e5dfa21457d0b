/*
 * Fills new accounts, either for a player about to start the tutorial or as one of the prepared
 * kinds. CreateAccount lays down the base and stops there for a new player; other kinds pass
 * through FinishTutorial, and those beyond ready through MakeVeteran, before their own step alters
 * the result. Rows are made through the same calls that play uses, such as AddMember, Grant and
 * MarkCleared, so the order of the steps matters: each builds on what the last one left.
 */
#include "server/game/prepared_accounts.h"

#include <algorithm>

#include "server/game/inventory.h"
#include "server/game/progress.h"

namespace Vantle::Server {
namespace {

constexpr int FirstMissionId = 1, FirstEliteMissionId = 20001;
constexpr int LargestBox = 250;
// Far past what play reaches, to show that a list costs by the rows it shows.
constexpr int HoardedMembers = 2'000, HoardedPresents = 3'000;

void RaiseToMaxLevel(Call& call, UserCharacterDto& member) {
  member.characterLevelNumber = call.game.Character(member.characterId).maxLevelNumber;
}

// Everyone once, the materials several times, and those who can awaken ready to.
void FillMemberBox(Call& call) {
  constexpr int Fighter = 1, CopiesOfMaterials = 5;
  // The members already in the box are raised here; those added below keep the level AddMember
  // gives them unless they can awaken.
  for (UserCharacterDto& member : call.account.userCharacterDtoList) RaiseToMaxLevel(call, member);
  for (const MasterCharacterDto& character : call.game.master.masterCharacterDtoList) {
    for (int copy = character.characterCategoryId == Fighter ? 1 : CopiesOfMaterials; copy > 0; --copy)
      AddMember(call, character.id);
    if (FindBy(call.game.master.masterCharacterEvolveGroupDtoList, &MasterCharacterEvolveGroupDto::characterId,
               character.id)) {
      // The last row is the copy just added, so of five copies of a material only the fifth is
      // raised.
      RaiseToMaxLevel(call, call.account.userCharacterDtoList.back());
    }
  }
}

void MakeVeteran(Call& call) {
  Account& account = call.account;
  account.level = 30;
  account.stamina = call.game.Level(account.level).maxStamina;
  account.gameMoney = 2'000'000;
  account.chargeMoney = 1'000;
  account.gachaPoint = 10'000;
  FillMemberBox(call);
  // Rounds the members down to a ten and leaves room above: 137 members give 130 + 60 = 190, and
  // 200 members give 260, cut to 250.
  account.maxCharacterBoxCount =
      std::min(static_cast<int>(account.userCharacterDtoList.size()) / 10 * 10 + 60, LargestBox);

  Granted ignored;
  for (const MasterItemDto& item : call.game.master.masterItemDtoList) {
    const int category = item.itemCategoryId;
    const bool isSingle = category == ItemCategory::Equipment || category == ItemCategory::Recipe;
    // Categories up to Member are passed over: the currencies are set above and FillMemberBox has
    // added the members. Nobody reads what Grant reports.
    if (category > ItemCategory::Member) Grant(call, {item.id, isSingle ? 1 : 90}, ignored);
  }
  for (const Area& area : call.game.areas) {
    // Clearing the areas that lead on is enough to open the ones behind them; an area that leads
    // nowhere is left uncleared.
    if (area.kind != "tutorial" && (area.nextAreaId != 0 || area.opensMissionId != 0)) {
      MarkCleared(call, area);
      ++account.areaClears[area.id];  // What an area's mandate counts.
    }
  }
  // Must follow the new level, which decides what opens. The rows come out as Unlocked, which is
  // where the unlocking kind stops.
  UnlockFunctions(call);
  if (call.newAccountKind == AccountKind::Unlocking) return;
  for (UserFunctionUnlockDto& unlock : account.unlocks) unlock.status = Status::Announced;
}

void Impoverish(Account& account) {
  account.gameMoney = account.chargeMoney = account.gachaPoint = account.stamina = 0;
  account.userItemDtoList.clear();
}

// Goes round the characters until the box holds the count, and adds nothing if it already does.
// The list grows with each step, so its size also picks the next character: with 100 characters,
// the member after the 130th is the one at index 30.
void Crowd(Call& call, int count) {
  const auto& characters = call.game.master.masterCharacterDtoList;
  const auto& members = call.account.userCharacterDtoList;
  call.account.maxCharacterBoxCount = count;
  while (std::ssize(members) < count) AddMember(call, characters[members.size() % characters.size()].id);
}

void Hoard(Call& call) {
  Crowd(call, HoardedMembers);
  std::vector<int> items;
  for (const MasterItemDto& item : call.game.master.masterItemDtoList) {
    if (item.itemCategoryId > ItemCategory::Member) items.push_back(item.id);
  }
  // The items take turns: with 40 of them, the present at index 40 holds the first item again.
  for (int present = 0; present < HoardedPresents; ++present)
    SendPresent(call, {items[static_cast<size_t>(present) % items.size()], 1}, "運営より", "日頃のご愛顧に感謝して");
}

// So that each of a member's roads can be taken once.
void AddSecondAwakeningCopies(Call& call) {
  const auto& roads = call.game.master.masterCharacterEvolveGroupDtoList;
  for (const MasterCharacterDto& character : call.game.master.masterCharacterDtoList) {
    const auto count = std::ranges::count(roads, character.id, &MasterCharacterEvolveGroupDto::characterId);
    // For a single road the copy from FillMemberBox is enough.
    if (count < 2) continue;
    AddMember(call, character.id);
    RaiseToMaxLevel(call, call.account.userCharacterDtoList.back());
  }
}

}  // namespace

// Serves both to check the name on the command line and to look up its kind, so a name added here
// is accepted there at once.
const std::map<std::string, AccountKind>& AccountKindsByName() {
  static const std::map<std::string, AccountKind> kinds = {
      {"new", AccountKind::New},           {"ready", AccountKind::Ready},    {"unlocking", AccountKind::Unlocking},
      {"veteran", AccountKind::Veteran},   {"poor", AccountKind::Poor},      {"crowded", AccountKind::Crowded},
      {"awakener", AccountKind::Awakener}, {"hoarder", AccountKind::Hoarder}};
  return kinds;
}

void CreateAccount(Call& call) {
  Account& account = call.account;
  // Replaces only the Holdings part of the account, and comes first so that it cannot overwrite
  // what is set below.
  static_cast<Holdings&>(account) = call.game.newAccount;
  account.id = call.store.NextAccountId();
  account.created = call.now.ToString();
  account.name = "ルーキー";
  account.comment = "よろしくお願いします";
  account.serviceKey = NewKey(16);
  account.stamina = call.game.Level(1).maxStamina;
  account.staminaTime = call.now.UnixSeconds();
  account.tutorial = {.id = 1, .tutorialId = 1};
  OpenMission(call, FirstMissionId);
  OpenMission(call, FirstEliteMissionId);

  const AccountKind kind = call.newAccountKind;
  if (kind == AccountKind::New) return;
  // Nobody is there to choose, so the first candidate of the last tutorial is taken.
  FinishTutorial(call, call.game.tutorials.back().holdings.userCharacterDtoList.at(0).id);
  if (kind != AccountKind::Ready) MakeVeteran(call);
  // Has to come after MakeVeteran, which would hand everything out again.
  if (kind == AccountKind::Poor) Impoverish(account);
  if (kind == AccountKind::Crowded) Crowd(call, LargestBox);
  if (kind == AccountKind::Hoarder) Hoard(call);
  if (kind == AccountKind::Awakener) AddSecondAwakeningCopies(call);
}

void FinishTutorial(Call& call, int candidateId) {
  Account& account = call.account;
  // Looked up before anything is changed, so an unknown candidate is refused with the account as
  // it was. The id names a row of the tutorial's holdings, not a character.
  const int chosen = Named(FindById(call.game.tutorials.back().holdings.userCharacterDtoList, candidateId)).characterId;
  static_cast<Holdings&>(account) = call.game.readyAccount;
  // From here on CountDeed counts the account's deeds and FindProfile shows it to others.
  account.tutorial.reset();
  // These members came with the assignment above, so the book is told of them here.
  for (const UserCharacterDto& member : account.userCharacterDtoList) EnterInBook(call, member.characterId);
  AddMember(call, chosen);
  UnlockFunctions(call);

  for (const WelcomePresent& present : call.game.welcomePresents)
    SendPresent(call, present, present.subject, present.body);
  for (const SamplePlayer& sample : call.game.players) {
    if (sample.sendsRequest) account.receivedRequestIds.push_back(sample.profile.userId);
  }
}

}  // namespace Vantle::Server
