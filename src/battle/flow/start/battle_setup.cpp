#include "battle/flow/start/battle_setup.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/information/navigation_messages.h"
#include "battle/flow/replay/battle_record.h"
#include "battle/flow/resources/battle_contents.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/characters/character_factories.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/characters/team_factories.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/field/puzzle_field_factory.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "core/random/math_util.h"
#include "data/master/field_repositories.h"
#include "data/master/skill_repositories.h"
#include "data/wire/endpoints/mission_dto.h"
#include "domain/tutorial/tutorial_state.h"

namespace Vantle {
namespace {

void StoreEnemiesOfWave(Battle& battle, const WaveInformation& wave, const AreaStartResult& reply) {
  InGameEnemyCharacterRepository enemies(battle);
  const auto& rows = reply.inGameAreaWaveEnemyDtoList;
  for (const auto& entry : wave.Layout.enemies) {
    const auto row = std::ranges::find(rows, entry.areaWaveEnemyId, &InGameAreaWaveEnemyDto::areaWaveEnemyId);
    if (row == rows.end()) {
      Log::Error("見つからないInGameAreaWaveEnemyDto　areaWaveEnemyId={0}", entry.areaWaveEnemyId);
      continue;
    }
    auto drops = reply.inGameAreaWaveEnemyItemDtoList;
    std::erase_if(drops,
                  [&](const auto& drop) { return drop.gameAreaWaveEnemyItemId != row->gameAreaWaveEnemyItemId; });
    const int id = static_cast<int>(enemies.All().size()) + 1;
    enemies.Set(InGameEnemyCharacterFactory().Create(id, *row, entry, drops));
  }
}

std::shared_ptr<InGameStatus> CreateOpeningStatus(Battle& battle, const std::shared_ptr<MissionAreaInformation>& area) {
  const WaveList& waves = WaveInformationRepository(battle).All();
  const auto firstWave = WaveInformationRepository(battle).FindFromOrderNumber(1);
  Require(firstWave != nullptr, "the area has no first wave.");
  const auto normalWaves = std::ranges::count(waves, WaveType::Nomal, &WaveInformation::Type);
  return InGameStatusFactory().Create(area, static_cast<int>(normalWaves), static_cast<int>(waves.size()), firstWave);
}

// An area has an NPC when one of its conditions is to guard it.
void StoreGuardedCharacter(Battle& battle, const InGameStatus& status, const AreaStartResult& reply) {
  const auto guard = FirstRecordWhere(status.MissionArea->EvaluationInformations, [](const auto& condition) {
    return condition.Type == MissionEvaluationType::Guard;
  });
  if (!guard || !reply.inGameAreaWaveEnemyDto) return;

  const auto& entries = status.CurrentWave->Layout.nonPlayerCharacters;
  const auto entry = std::ranges::find(entries, std::stoi(guard->ConditionValues.at(0)),
                                       &NonPlayerCharacterLayoutInformation::enemyId);
  InGameNonPlayerCharacterRepository(battle).Set(InGameNonPlayerCharacterFactory().Create(
      1, *reply.inGameAreaWaveEnemyDto, *guard, entry == entries.end() ? nullptr : &*entry));
}

void StoreStageEffects(Battle& battle, int effectGroupId) {
  const InGameSkillStageEffectRepository effects(battle);
  for (const auto& row : MasterSkillEffectRepository().FindByGroupId(effectGroupId)) {
    if (effects.Exist(row->id)) continue;
    if (auto effect = InGameSkillStageEffectFactory().Create(row->id)) effects.Set(std::move(effect));
  }
}

// A server or a checkpoint that puts a piece off the board would break the battle at its first turn, or at a later
// wave; refused here, it takes the player home with a message instead.
void RequireOnBoard(PuzzleBoardPoint anchor, Size size, const char* what) {
  Require(size.Width >= 1 && size.Height >= 1 && FitsOnBoard(anchor, size),
          Format("{0} lies off the board at {1},{2}", what, anchor.X, anchor.Y));
}

template <class Pieces>
void RequireAllOnBoard(const Pieces& pieces, const char* what) {
  for (const auto& piece : pieces) RequireOnBoard(piece->Position, piece->Size, what);
}

template <class Entries, class Repository>
void RequireLaidOnBoard(const Entries& entries, int(Entries::value_type::*id), const Repository& rows,
                        const char* what) {
  for (const auto& entry : entries) {
    if (const auto row = rows.Find(entry.*id))
      RequireOnBoard(entry.Cell(), {row->widthSizeValue, row->heightSizeValue}, what);
  }
}

// The field in play, every enemy of the battle, and the layouts of the waves still to come.
void RequirePlayableField(Battle& battle, const PuzzleField& field, int currentWave) {
  RequireAllOnBoard(field.Characters, "a character");
  RequireAllOnBoard(InGameEnemyCharacterRepository(battle).All(), "an enemy");
  RequireAllOnBoard(field.FloorGimmicks, "a gimmick");
  RequireAllOnBoard(field.BuildingGimmicks, "a gimmick");
  RequireAllOnBoard(field.WallGimmicks, "a gimmick");
  RequireAllOnBoard(field.Items, "an item");
  RequireAllOnBoard(field.Barricades, "a barricade");
  for (const auto& wave : WaveInformationRepository(battle).All()) {
    if (wave->OrderNumber <= currentWave) continue;
    const FieldLayoutInformation& layout = wave->Layout;
    if (layout.player && layout.player->HasCell()) RequireOnBoard(layout.player->Cell(), {1, 1}, "the player");
    RequireLaidOnBoard(layout.gimmicks, &GimmickLayoutInformation::gimmickId, MasterGimmickRepository(), "a gimmick");
    RequireLaidOnBoard(layout.items, &ItemLayoutInformation::itemId, MasterFieldItemRepository(), "an item");
    RequireLaidOnBoard(layout.barricades, &BarricadeLayoutInformation::barricadeId, MasterBarricadeRepository(),
                       "a barricade");
  }
}

// What both roads end with. None of it is in the checkpoint.
std::shared_ptr<InGameStartPayload> FinishSetup(BattleSession& session, bool resume) {
  const CurrentBattle battle(session.Battle);
  auto payload = std::make_shared<InGameStartPayload>(battle);
  payload->Resume = resume;
  payload->MissionArea = battle.Status->MissionArea;
  payload->CurrentTurnNum = battle.Status->TurnCount;
  payload->Members = battle.Team->GetAll();

  for (const auto& member : payload->Members) {
    InGameNavigationMessageRepository(session).Set(InGameNavigationMessageFactory().CreateList(member->CharacterId));
  }
  // More than the four passes of the set-up: every skill that anyone of the battle carries, the NPCs' emergency skills
  // too, and every gimmick that a wave lays or a skill sets. A gimmick's launch plays its group's stage effect as a
  // skill does, and the view plays only what the battle holds: without these records a launch would pass unseen.
  // The same list of gimmicks decides what the battle loads for them, so that none is shown without its record.
  for (const auto& skill : SkillsOfCurrentBattle(session.Battle))
    StoreStageEffects(session.Battle, skill->StageEffectGroupId);
  for (const int gimmickId : FieldObjectsOfCurrentBattle(session.Battle).Gimmicks) {
    if (const auto row = MasterGimmickRepository().Find(gimmickId))
      StoreStageEffects(session.Battle, row->effectGroupId);
  }
  StartBattleRecord(session.Battle);
  return payload;
}

// The blocks that the tutorial's script fixes, read once, so that no phase reads the tutorial's state.
ReservedBlockList TutorialReservedBlocks() {
  ReservedBlockList reserved;
  for (const TutorialScriptParam& entry : TutorialState().GetAllAddBlocks())
    reserved.push_back({.Wave = entry.Wave, .Turn = entry.Turn, .Attributes = entry.ValueList});
  return reserved;
}

// A session's battle is set up once; one that failed leaves nothing behind.
Battle& StartAfresh(BattleSession& session) {
  session.Battle = Battle{};
  session.NavigationMessages.clear();
  session.Battle.ReservedBlocks = TutorialReservedBlocks();
  return session.Battle;
}

}  // namespace

std::shared_ptr<InGameStartPayload> BattleSetup::Build(
    const AreaStartResult& reply, const std::shared_ptr<MissionAreaInformation>& area,
    const OrganizationInformation& organization, const std::shared_ptr<SupportPlayerInformation>& supportPlayer) const {
  Battle& battle = StartAfresh(*session);
  battle.Random = MathUtil::HandToBattle();
  return BattlePhase::Run(battle, [&] {
    for (const auto& wave : WaveInformationFactory().CreateList(reply.inGameAreaWaveDtoList)) {
      WaveInformationRepository(battle).Set(wave);
      StoreEnemiesOfWave(battle, *wave, reply);
    }
    const auto status = CreateOpeningStatus(battle, area);
    InGameStatusRepository(battle).Set(status);
    const WaveInformation& wave = *status->CurrentWave;

    const auto team = InGameEntryTeamFactory().Create(organization, supportPlayer);
    InGameEntryTeamRepository(battle).Set(team);
    const CharacterPtr player = InGamePlayerCharacterFactory().Create(organization, *team, wave.Layout.player.get());
    InGamePlayerCharacterRepository(battle).Set(player);
    StoreGuardedCharacter(battle, *status, reply);

    const FieldPtr field =
        PuzzleFieldFactory().Create(player, InGameEnemyCharacterRepository(battle).FindByWaveId(wave.WaveId),
                                    InGameNonPlayerCharacterRepository(battle).All(), wave);
    RequirePlayableField(battle, *field, wave.OrderNumber);
    PuzzleFieldRepository(battle).Set(field);
    PuzzleBoardRepository(battle).Set(PuzzleBoardFactory().CreateForWave(battle, wave.OrderNumber, field->Barricades));
    InGameStatisticsRepository(battle).Set(std::make_shared<InGameStatistics>());

    auto payload = FinishSetup(*session, false);
    SuspendDataSaveService(*session).Save();
    return payload;
  });
}

std::shared_ptr<InGameStartPayload> BattleSetup::Resume(const InGameSuspendData& checkpoint) const {
  Battle& battle = StartAfresh(*session);
  battle.Random = MathUtil::HandToBattle();
  if (checkpoint.RandomState) battle.Random.SetState(static_cast<std::uint64_t>(*checkpoint.RandomState));
  return BattlePhase::Run(battle, [&] {
    const auto& status = checkpoint.InGameStatus;
    status->ReloadMissionAreaInformation();
    // Only a C-Ball picked up starts the timer, and nothing starts it on a resume: a time that the checkpoint holds
    // (one written inside the phase in which the player fell) would never run out, and the player would act again and
    // again with no enemy ever acting.
    status->SetCBallRemainingTime(0.0f);
    InGameStatusRepository(battle).Set(status);
    for (const auto& wave : checkpoint.WaveInformationList) WaveInformationRepository(battle).Set(wave);
    for (const auto& enemy : checkpoint.InGameEnemyCharacterList) InGameEnemyCharacterRepository(battle).Set(enemy);
    for (const auto& npc : checkpoint.InGameNonPlayerCharacterList) InGameNonPlayerCharacterRepository(battle).Set(npc);
    PuzzleBoardRepository(battle).Set(checkpoint.PuzzleBoard->Clone());

    const FieldPtr& field = checkpoint.PuzzleField;
    field->SetResumeParamater(InGameEnemyCharacterRepository(battle).FindByWaveId(status->CurrentWave->WaveId),
                              checkpoint.InGameNonPlayerCharacterList);
    RequirePlayableField(battle, *field, status->CurrentWave->OrderNumber);
    PuzzleFieldRepository(battle).Set(field);
    InGamePlayerCharacterRepository(battle).Set(field->PlayerCharacter);
    InGameEntryTeamRepository(battle).Set(checkpoint.InGameEntryTeam);
    InGameStatisticsRepository(battle).Set(checkpoint.InGameStatistics);

    // What stays process-wide is written once the whole battle is in place: a resume that fails leaves the
    // configuration and the selections as they were.
    BattlePhase::AtEnd(battle, [&checkpoint, area = status->MissionArea] {
      InGameConfigurationRepository().Set(checkpoint.InGameConfiguration);
      SelectMissionInformationRepository().SetSelectMission(checkpoint.SelectedMission);
      MissionAreaInformationRepository().SetSelectArea(area);
    });
    return FinishSetup(*session, true);
  });
}

}  // namespace Vantle
