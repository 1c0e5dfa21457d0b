// Battles from start to clear, the tutorial's included, and the lists that lead to them.
#include <algorithm>

#include "base/format.h"
#include "base/require.h"
#include "base/whole_numbers.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/mandates.h"
#include "server/game/players.h"
#include "server/game/prepared_accounts.h"
#include "server/game/progress.h"

namespace Vantle::Server {
namespace {

// The kinds are arrays with static storage because StartArea and ClearArea take them as template
// arguments, which a string literal cannot be.
constexpr char NormalArea[] = "normal", EliteArea[] = "elite", EventArea[] = "event";
constexpr int EliteFunctionId = 9, EventFunctionId = 10;
constexpr int BattleTutorialId = 2;

// An event's first area is open to everyone for whom event missions are open.
bool IsAreaOpen(const Call& call, int areaId) {
  // An ordinary area is open once the account has a row for it. An event area needs the event
  // function unlocked first, even where a row exists, and without a row only the one whose
  // orderNum is 1 is open.
  const EventAreaDto* event = FindById(call.game.eventAreas, areaId);
  if (event && !FindBy(call.account.unlocks, &UserFunctionUnlockDto::functionLockId, EventFunctionId)) return false;
  return FindBy(call.account.areas, &UserAreaDto::areaId, areaId) || (event && event->orderNum == 1);
}

// Makes the checks of a start and takes its price: room in the boxes, the unlocked function, the
// day's event plays, the keys, then stamina. StartArea calls it before it opens the battle, so a
// refused start never reaches the drop rolls.
void PayForStart(Call& call, const Area& area) {
  Account& account = call.account;
  // A box that is exactly full still lets a battle start; only one past its limit stops it. With a
  // limit of 100, 100 members pass and 101 are refused. The same holds for the equipment below.
  RefuseUnless(std::ssize(account.userCharacterDtoList) <= account.maxCharacterBoxCount,
               ResultCode::CHARACTER_BOX_MAX_AMOUNT);
  RefuseUnless(std::ssize(account.userEquipmentDtoList) <= account.maxPlayerEquipmentBoxCount,
               ResultCode::EQUIPMENT_BOX_MAX_AMOUNT);
  // A normal area needs no function. For an elite area this is the one place in the start that
  // asks for function 9, as IsAreaOpen looks only at the event function.
  if (area.kind != NormalArea) {
    Named(FindBy(account.unlocks, &UserFunctionUnlockDto::functionLockId,
                 area.kind == EliteArea ? EliteFunctionId : EventFunctionId));
  }
  if (area.kind == EventArea) {
    const int limit = Deref(FindById(call.game.eventMissions, area.missionId), "an event").dailyChallengeLimit;
    // The count goes up as it is compared, so a limit of 3 lets the counts 0, 1 and 2 through and
    // refuses the fourth start, which sees 3. A limit of 0 means no limit. It is tested second so
    // that unlimited missions are counted too: GetEventAreas reports the count to the client.
    RefuseUnless(account.today.eventPlays[area.missionId]++ < limit || limit == 0,
                 ResultCode::EVENT_MISSION_CHALLENGE_LIMIT_OVER);
  }
  // An id of 0 means that the area takes no key. The amount is checked ahead of PayItems so that a
  // lack of keys is answered with its own result code.
  if (area.keyItemId != 0) {
    const UserItemDto* keys = FindBy(account.userItemDtoList, &UserItemDto::itemId, area.keyItemId);
    RefuseUnless(keys && keys->amount >= area.keyAmount, ResultCode::REQUIRED_MISSION_KEY_IS_MISSING);
    PayItems(account, {{area.keyItemId, area.keyAmount}});
  }
  SpendStamina(call, area.stamina);
}

// Each drop has its own roll, so a battle can hold several, one or none. StartArea rolls once and
// keeps the result in the open battle, and the clear pays from that same list.
std::vector<InGameAreaWaveEnemyItemDto> RollDrops(Call& call, const Area& area) {
  std::vector<InGameAreaWaveEnemyItemDto> drops;
  for (const Area::Drop& chance : area.drops) {
    if (call.Roll(100) < chance.percent) drops.push_back(chance.drop);
  }
  return drops;
}

// Declared ahead of its body because StartArea's call depends on no template parameter, so the
// name must be known where the template is defined.
void DescribeBattle(const Call& call, const Area& area, AreaStartResult& reply);

// One body serves the three start routes. Kind ties each route to its own areas: an elite area
// sent to the normal route is refused. The order matters: check, pay, open the battle, and only
// then describe it, since DescribeBattle reads the open battle.
template <const char* Kind>
void StartArea(Call& call, const AreaStartParameters& request, AreaStartResult& reply) {
  Account& account = call.account;
  const Area& area = Named(FindById(call.game.areas, request.areaId));
  RefuseUnless(!account.tutorial && area.kind == Kind && IsAreaOpen(call, area.id));
  RefuseUnless(FindProfile(call, request.supportUserId).has_value());
  // The team chosen for this battle is also remembered on the account, but only after a set with
  // that number was found there.
  account.partySetNumber =
      Named(FindBy(account.userPlayerSetDtoList, &UserPlayerSetDto::setNumber, request.partySetNumber)).setNumber;
  PayForStart(call, area);

  // This replaces any battle still open. The friendship and the drops are fixed here, so a friend
  // added or removed during the battle does not change what RewardSupport pays. The request is
  // kept so that StartAreaAgain can tell a repeat from a new start.
  account.battle = {.areaId = area.id,
                    .supportUserId = request.supportUserId,
                    .supportIsFriend = Holds(account.friendIds, request.supportUserId),
                    .drops = RollDrops(call, area),
                    .startedBy = call.request};
  DescribeBattle(call, area, reply);
}

// Both the first start and its repeat answer through here, so a repeat shows the same waves and
// the same drops. The account must have an open battle: its drops are read without a check.
void DescribeBattle(const Call& call, const Area& area, AreaStartResult& reply) {
  reply.inGameAreaWaveDtoList = area.waves;
  reply.inGameAreaWaveEnemyDto = area.npc;
  reply.inGameAreaWaveEnemyDtoList = area.enemies;
  reply.inGameAreaWaveEnemyItemDtoList = call.account.battle->drops;
  reply.stamina = call.account.stamina;
  reply.staminaTime = ToText(call.account.staminaTime);
}

// A start whose reply is no longer kept is still the battle that it opened, while that battle is open: its action
// points as they stand now.
bool StartAreaAgain(Call& call, const AreaStartParameters&, AreaStartResult& reply) {
  const std::optional<OpenBattle>& battle = call.account.battle;
  // Only the request that opened the battle counts as its repeat. For one that does, nothing is
  // paid or rolled again; the area comes from the battle and not from the request.
  if (!battle || battle->startedBy != call.request) return false;
  RecoverStamina(call);
  DescribeBattle(call, Deref(FindById(call.game.areas, battle->areaId), "the battle's area"), reply);
  return true;
}

// Gives the area's experience, raised by the first experience bonus whose hours include the
// present time. Bonuses do not add up: the search ends at the first match, and without one the
// plain amount is returned.
int ExperienceWithBonus(const Call& call, const Area& area) {
  constexpr int ExperienceBonus = 1;
  // Times are compared as text. This works because hours, minutes and seconds have two digits
  // each, so "09:30:00" sorts before "18:00:00"; the bonus rows must be written in the same form.
  // Both ends belong to the window, and a row can match only if its start is not later than its
  // end.
  const std::string time = call.now.ToString("HH:mm:ss");
  for (const auto& group :
       AllBy(call.game.master.masterAreaBonusGroupDtoList, &MasterAreaBonusGroupDto::areaId, area.id)) {
    const auto* bonus = FindIf(call.game.areaBonuses, [&](const MasterAreaBonusInformationDto& row) {
      return row.areaBonusGroupId == group.areaBonusGroupId && row.bonusType == ExperienceBonus &&
             row.startTime <= time && time <= row.endTime;
    });
    // The fraction is dropped: 125 experience at a magnification of 1.5 makes 187.5 and gives 187.
    if (bonus) return TruncateToInt(static_cast<float>(area.experience) * bonus->magnification);
  }
  return area.experience;
}

// The result screen adds only gold, members and stacks to the client's stores; all else goes to the present box.
Granted GrantSpoils(Call& call, const Area& area, const std::vector<InGameAreaWaveEnemyItemDto>& drops,
                    bool foughtEmergencyWave) {
  constexpr int EmergencyWave = 2;
  Granted granted;
  Grant(call, {ItemId::Gold, area.gameMoney}, granted);
  for (const InGameAreaWaveEnemyDto& enemy : area.enemies) {
    // Enemies of an emergency wave that was not fought give neither gold nor drops, even if a drop
    // of theirs was rolled at the start. When the wave was fought, no wave needs to be looked up.
    if (!foughtEmergencyWave && Deref(FindById(area.waves, enemy.areaWaveId), "a wave").waveTypeId == EmergencyWave)
      continue;
    Grant(call, {ItemId::Gold, enemy.dropGameMoney}, granted);
    // Drops are taken enemy by enemy, matched by the enemy's item id, so a rolled drop is paid
    // only through an enemy that was not skipped above.
    for (const Reward& drop :
         RewardsOf(AllBy(drops, &InGameAreaWaveEnemyItemDto::gameAreaWaveEnemyItemId, enemy.gameAreaWaveEnemyItemId))) {
      const int category = call.game.Item(drop.itemId).itemCategoryId;
      // What goes to the present box is not added to granted, so the replies built from it do not
      // list it among the things given.
      if (Holds({ItemCategory::Diamonds, ItemCategory::FriendPoints, ItemCategory::Equipment, ItemCategory::Recipe},
                category)) {
        SendPresent(call, drop, "戦利品", "ミッションで見つけました。");
      } else {
        Grant(call, drop, granted);
      }
    }
  }
  return granted;
}

// Has to run before MarkCleared in ClearArea: it knows a first clear by the status from before
// this battle, and does not change that status itself.
void SendClearPresents(Call& call, const Area& area, const AreaClearParameters& request) {
  UserAreaDto& state = OpenArea(call, area.id);
  if (state.status != Status::Clear) {
    for (const Reward& reward : area.firstClearRewards)
      SendPresent(call, reward, "初回クリア報酬", "エリアを初めてクリアしました。");
  }
  // The evaluation reward is apart from the first clear and may come with a later one, but only
  // once. All three flags must be set in the same clear; two from one battle and the third from
  // another do not add up.
  if (state.evaluationStatus == Status::Achieved) return;
  if (!request.clearEvaluation1Flag || !request.clearEvaluation2Flag || !request.clearEvaluation3Flag) return;
  state.evaluationStatus = Status::Achieved;
  const auto rows = AllBy(call.game.master.masterAreaEvaluationPointItemDtoList,
                          &MasterAreaEvaluationPointItemDto::evaluationItemGroupId, area.evaluationItemGroupId);
  for (const Reward& reward : RewardsOf(rows))
    SendPresent(call, reward, "評価達成報酬", "エリアの評価をすべて達成しました。");
}

// Both sides earn friend points.
int RewardSupport(Call& call, const OpenBattle& battle) {
  // With a friend's support the player gets 10 points at once, and the supporter's news grows by
  // one use and 10 points, to be collected at the supporter's next login. With a stranger's
  // support it is 5 each.
  const int points = battle.supportIsFriend ? 10 : 5;
  call.account.gachaPoint += points;
  // The supporter is another account than the caller's, so it is loaded and saved here on its own.
  // If it no longer exists, the player still gets the points.
  if (std::optional<Account> supporter = call.store.Load(battle.supportUserId)) {
    ++supporter->supportNews.supportCount;
    supporter->supportNews.givingGachaPoint += points;
    call.store.Save(*supporter);
  }
  return points;
}

// Settles the open battle. The request names neither the area nor the drops: both come from what
// StartArea stored, and the client reports only its flags. Reply is a parameter because event
// clears answer with another type.
template <const char* Kind, class Reply>
void ClearArea(Call& call, const AreaClearParameters& request, Reply& reply) {
  Account& account = call.account;
  RefuseUnless(account.battle.has_value());
  // The battle is taken off the account before anything is granted, so a second clear finds none
  // and is refused. The copy keeps the drops and the supporter for the steps below.
  const OpenBattle battle = *std::exchange(account.battle, std::nullopt);
  const Area& area = Named(FindById(call.game.areas, battle.areaId));
  RefuseUnless(area.kind == Kind);

  Granted granted = GrantSpoils(call, area, battle.drops, request.emergencyWaveFlag);
  reply.givingGameMoney = granted.gameMoney;
  reply.givingUserCharacterDtoList = std::move(granted.characters);
  reply.givingUserItemDtoList = std::move(granted.items);
  reply.gachaPoint = RewardSupport(call, battle);
  // The level is read before the experience is added, so that the client can tell whether it rose.
  // Stamina is read after it, so that the reply holds the final value.
  reply.lastUserLevelId = account.level;
  reply.givingPlayerExperience = ExperienceWithBonus(call, area);
  AddExperience(call, reply.givingPlayerExperience);
  reply.userFunctionLockDtoList = UnlockFunctions(call);
  reply.stamina = account.stamina;
  reply.staminaTime = ToText(account.staminaTime);

  SendClearPresents(call, area, request);
  // The clear must be marked for every kind of area, so the call stands outside the condition.
  // Only a reply type that has the field receives the newly opened mission; for the others the
  // value goes unused.
  [[maybe_unused]] const std::optional<UserMissionDto> opened = MarkCleared(call, area);
  if constexpr (requires { reply.newUserMissionDto; }) reply.newUserMissionDto = opened;
  // The mission's status is worked out after MarkCleared, so that it takes this clear into
  // account.
  reply.userMissionDto = {
      .userId = account.id, .missionId = area.missionId, .status = MissionStatus(call, area.missionId)};
  ++account.areaClears[area.id];
  CountDeed(call, Deed::AreaClear);
  // An event clear counts for both deeds, the general one above and its own.
  if (area.kind == EventArea) CountDeed(call, Deed::EventClear);
}

void GiveUp(Call& call, const AreaClearFailedRequestDto&, AreaClearFailedResponseDto& reply) {
  // No open battle is needed, so giving up twice is no error. The stamina, keys and event play
  // paid at the start are not returned; stamina only gains what time has restored.
  call.account.battle.reset();
  RecoverStamina(call);
  reply.stamina = call.account.stamina;
  reply.staminaTime = ToText(call.account.staminaTime);
}

void Continue(Call& call, const SaveAreaContinueRequestDto&, SaveAreaContinueResponseDto& reply) {
  RefuseUnless(call.account.battle.has_value());
  // Each continue is paid for before it is counted. The count lives in the open battle and goes
  // away with it, so it never carries over to another battle.
  PayCurrency(call.account, ItemId::Diamonds, call.game.Shop(ShopId::Continue).chargeMoney);
  reply.continueCount = ++call.account.battle->continueCount;
  reply.chargeMoney = call.account.chargeMoney;
}

void GetEventAreas(Call& call, const GetEventAreasRequestDto&, GetEventAreasResponseDto& reply) {
  // The loop works on copies, as the game data is shared: this account's counts and statuses must
  // not be written into it.
  for (EventMissonDto mission : call.game.eventMissions) {
    // A lookup with find leaves the map as it is, where the index operator would add an entry for
    // each mission merely listed.
    const auto plays = call.account.today.eventPlays.find(mission.id);
    mission.dailyPlayCount = plays == call.account.today.eventPlays.end() ? 0 : plays->second;
    mission.status = MissionStatus(call, mission.id);
    reply.eventMissonDtoList.push_back(mission);
  }
  for (EventAreaDto area : call.game.eventAreas) {
    // An area without a row keeps the statuses it has in the game data. Missions are all listed,
    // but areas only while they are open to this account.
    if (const UserAreaDto* state = FindBy(call.account.areas, &UserAreaDto::areaId, area.id)) {
      area.status = state->status;
      area.evaluationStatus = state->evaluationStatus;
    }
    if (IsAreaOpen(call, area.id)) reply.eventAreaDtoList.push_back(area);
  }
  reply.masterBannerDtoList = call.game.master.masterBannerDtoList;
}

void ListSupport(Call& call, const SupportUserListRequestDto&, SupportUserListResponseDto& reply) {
  // Friends come first with the status they have; the strangers follow, theirs reduced to one of
  // two values.
  reply.helpUserInformationDtoList = Profiles(call, call.account.friendIds);
  for (UserInformationDto guest : Strangers(call)) {
    // The result offers a request only to a guest whom no request joins yet.
    guest.friendStatus = guest.friendStatus == FriendStatus::Guest ? FriendStatus::Guest : FriendStatus::KnownGuest;
    reply.helpUserInformationDtoList.push_back(guest);
  }
}

// The client plays the tutorial's battle from this reply alone, and shows its rewards without reporting a clear.
void DescribeTutorialBattle(Call& call, SaveTutorialStartResponseDto& reply) {
  const TutorialBattle& battle = call.game.tutorialBattle;
  const Area& area = Deref(FindById(call.game.areas, battle.area.id), "the tutorial's area");
  reply.masterTutorialMissionDto = battle.mission;
  reply.masterTutorialAreaDto = battle.area;
  reply.inGameAreaWaveDtoList = area.waves;
  reply.inGameAreaWaveEnemyDtoList = area.enemies;
  reply.inGameAreaWaveEnemyItemDtoList = RollDrops(call, area);
  reply.helpUserInformationDtoList = Profiles(call, battle.supportUserIds);
  for (UserInformationDto& support : reply.helpUserInformationDtoList)
    support.friendStatus = FriendStatus::StorySupport;

  // GrantSpoils changes the account while it adds up the rewards, so it runs on a copy of the call
  // that is dropped afterwards. Only its sums reach the reply. The real gold and experience come
  // in ClearTutorial, likewise without the emergency wave and without the bonus for the time of
  // day.
  Call rehearsal = call;
  Granted granted = GrantSpoils(rehearsal, area, reply.inGameAreaWaveEnemyItemDtoList, false);
  reply.givingGameMoney = granted.gameMoney;
  reply.givingPlayerExperience = area.experience;
  reply.givingUserCharacterDtoList = std::move(granted.characters);
  reply.givingUserItemDtoList = std::move(granted.items);
}

void StartTutorial(Call& call, const SaveTutorialStartRequestDto& request, SaveTutorialStartResponseDto& reply) {
  Account& account = call.account;
  RefuseUnless(account.tutorial.has_value(), ResultCode::TUTORIAL_ALREADY_COMPLETE);
  // Lessons go in order: only the one that the account stands at can be started. Starting it again
  // is allowed and sets the same status.
  RefuseUnless(request.tutorialId == account.tutorial->tutorialId);
  account.tutorial->status = Status::Active;
  reply.userTutorialDto = account.tutorial;

  // The account owns what each tutorial shows, so that the requests made in it hold. The last shows candidates.
  const Tutorial& tutorial = Deref(FindById(call.game.tutorials, request.tutorialId), "a tutorial");
  CopyLists(tutorial.holdings, reply);
  // The last lesson is known by its address in the list, so tutorial must stay a reference and not
  // become a copy. Its holdings go into the reply alone.
  if (&tutorial != &call.game.tutorials.back()) CopyLists(tutorial.holdings, account);
  if (tutorial.id == BattleTutorialId) DescribeTutorialBattle(call, reply);
}

// The team lesson has the first team change to the piece that the lessons created, which the finished account
// numbers as the lessons did.
void WearTheCreatedPiece(Call& call) {
  const std::vector<Tutorial>& lessons = call.game.tutorials;
  const auto creation = std::ranges::find_if(lessons, [](const Tutorial& lesson) { return lesson.price > 0; });
  if (creation == lessons.end() || creation + 1 == lessons.end()) return;
  // The created piece is whatever the lesson after the creation holds that the creation lesson
  // does not. If the one holds pieces 1 and 2 and the next 1, 2 and 3, team 1 gets piece 3.
  // Without a priced lesson, or with none after it, nothing changes.
  for (const UserEquipmentDto& piece : (creation + 1)->holdings.userEquipmentDtoList) {
    if (FindById(creation->holdings.userEquipmentDtoList, piece.id)) continue;
    if (UserPlayerSetDto* team = FindBy(call.account.userPlayerSetDtoList, &UserPlayerSetDto::setNumber, 1))
      team->userEquipmentId = piece.id;
  }
}

void ClearTutorial(Call& call, const SaveTutorialClearRequestDto& request, SaveTutorialClearResponseDto& reply) {
  Account& account = call.account;
  RefuseUnless(account.tutorial.has_value(), ResultCode::TUTORIAL_ALREADY_COMPLETE);
  // The lesson cleared is the one stored on the account.
  const int cleared = account.tutorial->tutorialId;
  if (cleared == BattleTutorialId) {
    const Area& area = Deref(FindById(call.game.areas, call.game.tutorialBattle.area.id), "the tutorial's area");
    // The client counts the battle's action points off itself, as it sends no start: the account spends them too, or
    // the next login would give them back. A lesson is never refused for want of them.
    RecoverStamina(call);
    // Takes what there is and stops at zero: with 3 points left and a cost of 5, it takes 3.
    account.stamina -= std::min(area.stamina, account.stamina);
    GrantSpoils(call, area, {}, false);
    AddExperience(call, area.experience);
  }
  const Tutorial& lesson = Deref(FindById(call.game.tutorials, cleared), "a tutorial");
  // Paid after the battle's gold is in.
  PayCurrency(account, ItemId::Gold, lesson.price);
  if (&lesson == &call.game.tutorials.back()) {
    // What the lessons did stays: the battle's spoils in and the created piece's price out of the gold.
    const int gold = account.gameMoney;
    // The gold is saved before this call and put back after it, and the piece is worn last,
    // because both must end up on the finished account.
    FinishTutorial(call, request.userCharacterId);
    account.gameMoney = gold;
    WearTheCreatedPiece(call);
  } else {
    // The next lesson's id is one higher, so the ids must run without gaps: after lesson 2 comes
    // 3, which StartTutorial then looks up.
    account.tutorial = {.id = cleared + 1, .tutorialId = cleared + 1};
  }
  reply.userTutorialDto = account.tutorial;
  // Registration has ended once the account has no tutorial left.
  reply.registrationEndFlag = !account.tutorial;
}

}  // namespace

void AddMissionEndpoints(Routes& routes) {
  // The request types are spelled out because the handlers take the shared parameter types, which
  // do not tell the three requests apart. One StartAreaAgain serves all three kinds, since the
  // open battle knows its area.
  routes.Add<AreaStartRequestDto>(StartArea<NormalArea>);
  routes.Add<EliteAreaStartRequestDto>(StartArea<EliteArea>);
  routes.Add<EventAreaStartRequestDto>(StartArea<EventArea>);
  routes.AddAgain<AreaStartRequestDto>(StartAreaAgain);
  routes.AddAgain<EliteAreaStartRequestDto>(StartAreaAgain);
  routes.AddAgain<EventAreaStartRequestDto>(StartAreaAgain);
  routes.Add<AreaClearRequestDto>(ClearArea<NormalArea, AreaClearResult>);
  routes.Add<EliteAreaClearRequestDto>(ClearArea<EliteArea, AreaClearResult>);
  routes.Add<EventAreaClearRequestDto>(ClearArea<EventArea, EventAreaClearResponseDto>);
  routes.Add(GiveUp);
  routes.Add(Continue);
  routes.Add(GetEventAreas);
  routes.Add(ListSupport);
  routes.Add(StartTutorial);
  routes.Add(ClearTutorial);
}

}  // namespace Vantle::Server
