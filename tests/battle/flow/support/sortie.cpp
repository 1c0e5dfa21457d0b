/*
 * Builds small battles from master data written in code, with no files or server. Making a Sortie
 * fills the stores with enemy, gimmick, barricade, item and party rows and selects the mission,
 * area, team and support member. The chained calls then describe waves in two parallel lists, the
 * rows of the server's reply and the layouts of the fields. Start joins the two and hands them to
 * BattleSetup. Wave has to come before the pieces that stand in it, because they go to the last
 * wave added.
 */
#include "battle/flow/support/sortie.h"

#include "base/static_store.h"

#include "base/codec/json.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "data/master_repositories.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/member/member_information.h"
#include "domain/player/player.h"

namespace Vantle {

// One session for all the test helpers, so a battle started by a Sortie is the one that the auto
// player and ClearWave go on with.
BattleSession& TestSession() {
  static StaticStore<BattleSession> session;
  return *session;
}

// Points to the session without owning it: the owner passed along is empty, so dropping the last
// copy deletes nothing. The pointer is good only as long as the stored session is.
std::shared_ptr<BattleSession> SharedTestSession() { return {std::shared_ptr<void>(), &TestSession()}; }
namespace {

using Effect = ActiveSkillEffectType;
using Range = AttackRangeType;
using Pattern = EnemyActionPatternType;

// Target type ids as seen by the one who acts. An enemy's skill therefore uses OnAllies to hit the
// player's side, and the NPC's uses OnEnemies.
constexpr int OnEnemies = 1;
constexpr int OnAllies = 12;
constexpr int OnAnyone = 16;

template <class Enum>
int Id(Enum value) {
  return static_cast<int>(value);
}

// Registers a kind under one number throughout: the enemy, its skill group and its skill share the
// id `kind`. `amount` and `third` go into the skill's second and third values, and what they mean
// depends on the effect.
void AddEnemyKind(int kind, Pattern pattern, Effect effect, Range range, float amount, float third = 0) {
  const bool isNpc = kind == Sortie::Escort;
  const bool isGiant = kind == Sortie::Giant;
  MasterEnemySkillRepository().Add(MasterEnemySkillDto{.id = kind,
                                                       .skillEffectId = Id(effect),
                                                       .skillSubEffectId = Id(Effect::AttackByPower),
                                                       .attackRangeId = Id(range),
                                                       .attackTargetTypeId = isNpc ? OnEnemies : OnAllies,
                                                       .effectGroupId = kind,
                                                       .skill2Value = amount,
                                                       .skill3Value = third,
                                                       .subSkill2Value = 1});
  // The group holds a single skill with a rate of 100, so the kind's regular action does not
  // depend on a draw between skills.
  MasterEnemySkillGroupRepository().Add(MasterEnemySkillGroupDto{
      .id = kind, .enemySkillGroupId = kind, .enemySkillId = kind, .priorityNumber = 1, .skillRate = 100});
  // Attribute and occupation cycle through 1 to 4 with the kind: kind 3 gets 4, and kind 4 starts
  // again at 1. The Giant differs in its size of two by two, its hit points and its emergency
  // group, which borrows the Poisoner's skill and so needs that kind to be registered too.
  MasterEnemyRepository().Add(MasterEnemyDto{.id = kind,
                                             .attributeId = kind % 4 + 1,
                                             .enemySkillGroupId = kind,
                                             .emergencyEnemySkillGroupId = isGiant ? Sortie::Poisoner : 0,
                                             .enemyLevelGroupId = 1,
                                             .enemyTypeId = isNpc ? 2 : 1,
                                             .hitPoint = isGiant || isNpc ? 1500 : 450,
                                             .attack = 330,
                                             .defense = 20,
                                             .dexterity = 5,
                                             .critical = 10,
                                             .widthSizeValue = isGiant ? 2 : 1,
                                             .heightSizeValue = isGiant ? 2 : 1,
                                             .occupationId = kind % 4 + 1,
                                             .walkCount = 2,
                                             .actionPatternTypeId = Id(pattern),
                                             .emergencyPatternTypeId = Id(Pattern::ComeAim),
                                             .trackFlag = isNpc,
                                             .assetbundleId = 100 + kind});
}

void AddEnemyKinds() {
  // The only level row, with 1 for its factors, so the numbers in AddEnemyKind are what a level 1
  // enemy gets. Enemy and Npc therefore ask for level 1.
  MasterEnemyLevelRepository().Add(MasterEnemyLevelDto{1, "", 1, 1, 1, 1, 1, 1, 1, 1});
  AddEnemyKind(Sortie::Brawler, Pattern::Come, Effect::AttackByPower, Range::Cross1_1x1, 1);
  AddEnemyKind(Sortie::Poisoner, Pattern::Aim, Effect::Poison, Range::Cross3_1x1, 60);
  AddEnemyKind(Sortie::Pusher, Pattern::ComeAim, Effect::BlowOff, Range::Square1_1x1, 3);
  // For SetGimmick the amount is no strength but the id of the gimmick to set, so the Tower has to
  // be among the kinds of AddFieldKinds.
  AddEnemyKind(Sortie::Trapper, Pattern::Away, Effect::SetGimmick, Range::Square3_1x1, Sortie::Tower, 1);
  AddEnemyKind(Sortie::Stunner, Pattern::AwayAim, Effect::Sleep, Range::Diamond2_1x1, 40);
  AddEnemyKind(Sortie::Berserker, Pattern::Wait, Effect::ReactionDamage, Range::Square2_1x1, 1);
  // The range has to suit the two by two body, hence 2x2 here and 1x1 for the others.
  AddEnemyKind(Sortie::Giant, Pattern::Come, Effect::BlowOff, Range::Square1_2x2, 2);
  // Hits with 0.2 where the Brawler has 1, so the NPC does little to clear a wave by itself.
  AddEnemyKind(Sortie::Escort, Pattern::Come, Effect::AttackByPower, Range::Cross1_1x1, 0.2f);
}

// Setting 1 marks a floor gimmick, which has a boot span of 0 and no target type for attackers.
// The other settings boot every 2 turns and can be attacked.
void AddGimmickKind(int kind, int setting, int size, Effect effect, Range range, float amount) {
  const bool isFloor = setting == 1;
  // Two kinds pass away by themselves: the Tower after 4 turns and the Snare after its first use.
  // The amount goes into the second effect value; the first is -1 for each kind.
  MasterGimmickRepository().Add(MasterGimmickDto{.id = kind,
                                                 .settingId = setting,
                                                 .bootTypeId = isFloor ? 1 : 2,
                                                 .widthSizeValue = size,
                                                 .heightSizeValue = size,
                                                 .direction = 5,
                                                 .attackerTargetTypeId = isFloor ? 0 : 4,
                                                 .targetId = OnAnyone,
                                                 .bootSpan = isFloor ? 0 : 2,
                                                 .disappearanceTurn = kind == Sortie::Tower ? 4 : 0,
                                                 .oneTimeFlag = kind == Sortie::Snare,
                                                 .hitPoint = 3,
                                                 .attack = 500,
                                                 .attackRangeId = Id(range),
                                                 .attackTargetTypeId = OnAnyone,
                                                 .effectId = Id(effect),
                                                 .effect1Value = -1,
                                                 .effect2Value = amount,
                                                 .assetbundleId = 200 + kind});
}

void AddFieldKinds() {
  AddGimmickKind(Sortie::Spikes, 1, 1, Effect::AttackByPower, Range::Self, 1);
  AddGimmickKind(Sortie::Snare, 1, 1, Effect::Paralysis, Range::Self, 100);
  AddGimmickKind(Sortie::Turret, 2, 1, Effect::AttackByPower, Range::CrossAll_1x1, 1);
  AddGimmickKind(Sortie::Tower, 2, 2, Effect::Burn, Range::Square1_2x2, 50);
  AddGimmickKind(Sortie::WallCannon, 3, 1, Effect::AttackByPercentage, Range::FrontAll_1x1, 0.1f);
  // A barricade's number is its id and its side length at once, so a Boulder takes up two by two
  // cells. Changing the number changes the size.
  for (const int size : {Sortie::Rock, Sortie::Boulder}) {
    MasterBarricadeRepository().Add(
        MasterBarricadeDto{.id = size, .widthSizeValue = size, .heightSizeValue = size, .assetbundleId = 300 + size});
  }
  // Here the id doubles as the effect id, so the numbers of the items cannot be chosen freely.
  for (const int kind : {Sortie::Potion, Sortie::CBall}) {
    MasterFieldItemRepository().Add(MasterFieldItemDto{.id = kind,
                                                       .widthSizeValue = 1,
                                                       .heightSizeValue = 1,
                                                       .effectId = kind,
                                                       .effect1Value = kind == Sortie::Potion ? 0.3f : 1.0f,
                                                       .assetbundleId = 400 + kind});
  }
}

template <class Skill>
std::shared_ptr<Skill> PartySkill(Effect effect, Range range, float amount, int targets = OnEnemies) {
  // Made in code and not from a master row, so a skill needs no entry in the skill tables.
  auto skill = std::make_shared<Skill>();
  skill->MainEffectType = effect;
  skill->AttackRange = AttackRangeFactory().Create(range, FieldDirection::None);
  skill->AttackTargetTypeId = targets;
  // The amount is the second value, as in the enemies' rows. The third is 2 for all of them,
  // whatever the effect.
  skill->mainSkillEffectValue = {{1, 0.0f}, {2, amount}, {3, 2.0f}, {4, 0.0f}, {5, 0.0f}};
  skill->subSkillEffectValue = skill->mainSkillEffectValue;
  // Active skills charge a gauge up to NeedPower, while charge skills have a BootCount instead.
  // The choice has to be made at compile time, since neither type needs to have the other's field.
  if constexpr (std::is_base_of_v<ActiveSkillInformationBase, Skill>) {
    skill->NeedPower = 40;
  } else {
    skill->BootCount = 3;
  }
  return skill;
}

// Members 1 to 4 are the player's, one of each suit. Character 5 is the support member, a heart without skills.
void AddMembers(OrganizationInformation& team) {
  // Must be stored before the members are created below, who are all of level 1. Its corrections
  // of 1 leave the hit points, attack and defense of the character rows as they are.
  MasterCharacterLevelRepository().Add(MasterCharacterLevelDto{
      .id = 1, .levelNumber = 1, .hitPointCorrection = 1, .attackCorrection = 1, .defenseCorrection = 1});
  for (int id = 1; id <= 5; ++id) {
    MasterCharacterDto row;
    row.id = id;
    // The ids 1 to 4 serve as the attributes themselves. Character 5 would fall outside them and
    // is made a heart.
    row.attributeId = id == 5 ? Id(Attribute::Heart) : id;
    // Occupations run 2, 3, 4, 1 for the four members, and character 5 gets 2 again.
    row.occupationId = id % 4 + 1;
    row.hitPoint = id == 5 ? 400 : 500;
    row.attack = 105;
    row.defense = 20;
    row.attackRangeId = Id(Range::Square1_1x1);
    MasterCharacterRepository().Add(row);
  }
  // Indexed by member id less one, so member 4 sets gimmicks. The Spikes next to SetGimmick are
  // the id of the gimmick to set, not a strength.
  const std::pair<Effect, float> skills[] = {
      {Effect::BlowOff, 2}, {Effect::Poison, 80}, {Effect::AttackByPower, 3}, {Effect::SetGimmick, Sortie::Spikes}};
  for (int id = 1; id <= 4; ++id) {
    const auto member = MemberInformationFactory().Create(id, 1, 0, 0, 0, id, 1, 0, false, false);
    member->ActiveSkill =
        PartySkill<CharacterActiveSkillInformation>(skills[id - 1].first, Range::Square3_1x1, skills[id - 1].second);
    // The same effect as the active skill, but over a range one step smaller.
    member->ChargeSkills = {
        {PartySkill<CharacterChargeSkillInformation>(skills[id - 1].first, Range::Square2_1x1, skills[id - 1].second)}};
    // The member is stored by itself, and its place in the team both in the team and in the
    // repository. The two have to agree, so the same object goes into both.
    MemberInformationRepository().Set(member);
    team.MemberOrganizationInformations.push_back(Share(MemberOrganizationInformation{1, id, id}));
    MemberOrganizationInformationRepository().Set(team.MemberOrganizationInformations.back());
  }
}

void AddProtagonist(OrganizationInformation& team) {
  // Marked as registered, since the battle is entered without the opening of the game.
  PlayerRepository().Set(Share(Player{.Id = 1, .Level = 1, .RegistrationEndFlag = true}));

  auto soldier = std::make_shared<PlayerCharacteristic>();
  soldier->Type = CharacteristicType::Soldier;
  soldier->Hitpoint = 1000;
  soldier->AttackPower = 200;
  soldier->Defence = 10;
  soldier->CriticalRate = 10;
  // The team refers to this row by its type alone, so the row has to be in the repository.
  PlayerCharacteristicRepository().Set(soldier);
  team.CharacteristicType = soldier->Type;

  // Gives back a fifth of the hit points to the player's side. With a need of 40 from PartySkill,
  // it is not ready at the outset unless the gauge is filled.
  const auto heal = PartySkill<PlayerActiveSkillInformation>(Effect::RecoveryByPercentage, Range::Self, 0.2f, OnAllies);
  heal->Id = 1;
  PlayerActiveSkillInformationRepository().Set(heal);
  // The team names its skill by id, so this must match the id under which the skill is stored.
  team.UserActiveSkillId = heal->Id;
}

template <class Entry>
Entry& AddEntry(std::vector<Entry>& entries, PuzzleBoardPoint cell) {
  // The reference is good until the next entry is added to the same list, so callers fill in the
  // rest at once.
  Entry& entry = entries.emplace_back();
  entry.x = cell.X;
  entry.y = cell.Y;
  return entry;
}

}  // namespace

Sortie::Sortie()
    : Area(Share(MissionAreaInformation{.AreaId = 7, .MissionId = 3, .AreaName = "Proving ground"})),
      Team(Share(OrganizationInformation{.SetNumber = 1})),
      Support(std::make_shared<SupportPlayerInformation>()) {
  // Master rows come first; the members and the selections after them build on those.
  AddEnemyKinds();
  AddFieldKinds();
  AddProtagonist(*Team);
  AddMembers(*Team);
  Support->UserId = 99;
  // Character 5 is the row that AddMembers adds without making a member of it.
  Support->CharacterId = 5;
  Support->CharacterLevel = 1;
  Support->FriendStatus = 1;

  // Makes the same selections that the player would make on the screens before a battle. Area and
  // Team are shared with the repositories, so later changes to them, such as Npc's, show there as
  // well.
  const auto mission = Share(MissionInformation{.MissionId = Area->MissionId});
  MissionInformationRepository().Set(mission);
  SelectMissionInformationRepository().SetSelectMission(mission);
  MissionAreaInformationRepository().Set(Area);
  MissionAreaInformationRepository().SetSelectArea(Area);
  OrganizationInformationRepository().SetSelect(Team);
  SupportPlayerInformationRepository().SetSelectSupportPlayer(Support);
}

Sortie& Sortie::Wave(PuzzleBoardPoint playerCell, WaveType type, int turns) {
  // Waves count from 1, and their ids are ten times that, so the second wave has id 20. The row
  // and the layout are added together, which keeps both lists the same length and in the same
  // order.
  const int number = static_cast<int>(layouts.size()) + 1;
  Reply.inGameAreaWaveDtoList.push_back(
      {.id = 10 * number, .waveTypeId = Id(type), .orderNumber = number, .turnCount = turns});
  layouts.emplace_back().player = Share(PlayerLayoutInformation{{1, playerCell.X, playerCell.Y}});
  return *this;
}

Sortie& Sortie::Enemy(int kind, PuzzleBoardPoint cell) {
  // Numbered through all waves and not from 1 in each: with two enemies in the first wave, the
  // first of the second wave gets 3. The id links the row, which says what the enemy is, to the
  // layout entry, which says where it stands.
  const int rowId = static_cast<int>(Reply.inGameAreaWaveEnemyDtoList.size()) + 1;
  Reply.inGameAreaWaveEnemyDtoList.push_back({.areaWaveEnemyId = rowId,
                                              .areaWaveId = Reply.inGameAreaWaveDtoList.back().id,
                                              .enemyId = kind,
                                              .enemyLevelNumber = 1,
                                              .dropGameMoney = 50,
                                              .gameAreaWaveEnemyItemId = rowId,
                                              .bossFlag = kind == Giant,
                                              .attackTargetTypeId = 4});
  // The layout takes just the cell and this id; the kind has gone into the reply's row.
  AddEntry(layouts.back().enemies, cell).areaWaveEnemyId = rowId;
  return *this;
}

// Gimmicks, barricades and items stand in the layout alone, with their kind as the id of a master
// row. The reply has no rows for them.
Sortie& Sortie::Gimmick(int kind, PuzzleBoardPoint cell) {
  AddEntry(layouts.back().gimmicks, cell).gimmickId = kind;
  return *this;
}

Sortie& Sortie::Barricade(int kind, PuzzleBoardPoint cell) {
  AddEntry(layouts.back().barricades, cell).barricadeId = kind;
  return *this;
}

Sortie& Sortie::Item(int kind, PuzzleBoardPoint cell) {
  AddEntry(layouts.back().items, cell).itemId = kind;
  return *this;
}

Sortie& Sortie::Npc(PuzzleBoardPoint cell) {
  // Placed in this wave only. To have the NPC in the next wave too, Npc must be called again after
  // it.
  auto& entry = AddEntry(layouts.back().nonPlayerCharacters, cell);
  entry.enemyId = Escort;
  entry.level = 1;
  // The reply has one NPC for the whole battle, so a second call writes the same row again and
  // adds just another place.
  Reply.inGameAreaWaveEnemyDto = InGameAreaWaveEnemyDto{.attackTargetTypeId = 4};
  // Adds the condition to guard the NPC, named by its enemy id as text. It replaces the area's
  // earlier evaluations and does not add to them.
  Area->EvaluationInformations = {
      Share(MissionEvaluationInformation{"Guard", MissionEvaluationType::Guard, {std::to_string(Escort)}})};
  return *this;
}

AreaStartResult Sortie::FinishReply() const {
  // Fills in a copy, so a Sortie can be started again or given more waves after a start.
  AreaStartResult reply = Reply;
  // Pairs each wave's row with the layout of the same index. Writing the layouts out only now lets
  // pieces be added up to the start.
  for (std::size_t i = 0; i < layouts.size(); ++i) reply.inGameAreaWaveDtoList[i].fieldData = ToJson(layouts[i]);
  return reply;
}

std::shared_ptr<InGameStartPayload> Sortie::Start(BattleSession& session) const {
  // The selections are already in the stores, but the area, team and support member are passed on
  // directly as well.
  return BattleSetup(session).Build(FinishReply(), Area, *Team, Support);
}

// Wins a wave without a fight, for tests that care about what comes after it.
WaveAdvanceStatus ClearWave() {
  const CurrentBattle battle(TestSession().Battle);
  // Sets the hit points of all before removing any, so the list does not change while it is
  // walked.
  for (const auto& enemy : battle.Field->Enemies) enemy->Hitpoint.Value = 0;
  battle.Field->RemoveDeadEnemies();
  // The dead have to be off the field by now, as the service decides by what is left there. The
  // status tells whether another wave follows or the battle is over.
  return WaveAdvanceService(TestSession()).Advance(false);
}

}  // namespace Vantle
