// The copy that each battle phase keeps of its battle: a typical battle, and a crowded one of five full waves.
#include <algorithm>

#include "battle/rules/battle.h"
#include "battle/rules/board/puzzle_block.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/catalogues/all_attribute.h"
#include "measures.h"

namespace Vantle::Bench {
namespace {

// Builds made-up battles in memory and times Battle::Clone on each. MakeBattle fills the parts in
// an order that matters: the status takes the first wave, the field takes the player and the
// enemies of wave 1, and the recorded targets are those same enemies. CopyMicroseconds then clones
// the finished battle again and again, without changing it, and reduces the timings to one median.
constexpr int Copies = 2000;

using Kind = InGameCharacterData::CharacterType;

// `effects` counts each of the two lists, so a figure made with 4 carries four buffers and four
// ailments, each an object of its own.
CharacterPtr Figure(Kind kind, int id, PuzzleBoardPoint cell, int effects) {
  auto character = std::make_shared<InGameCharacterData>(kind);
  character->Id = id;
  character->Hitpoint = Hitpoint(100);
  character->Position = cell;
  character->Size = {1, 1};
  character->AttackRange = AttackRangeFactory().Create(AttackRangeType::Cross1_1x1, FieldDirection::None);
  character->LastAttackedDamage = std::make_shared<DamageInformation>();
  character->DropItems.resize(2);
  for (int index = 0; index < effects; ++index) {
    character->StatusBuffers.push_back(
        std::make_shared<InGameBufferData>(StatusBufferEffectType::Attack, InGameBufferData::ParameterStatus::Up,
                                           Attribute::None, CharacteristicType::None, 10.0f, 3));
    character->StatusAilments.push_back(std::make_shared<InGameStatusAilmentData>(StatusAilmentEffectType::Poison));
  }
  return character;
}

// `waves` waves of `enemies` enemies each, the first on the field with `pieces` gimmicks, items and barricades, and a
// route of `route` blocks whose targets are recorded.
Battle MakeBattle(int waves, int enemies, int pieces, int route, int effects) {
  Battle battle;
  for (int order = 1; order <= waves; ++order) {
    battle.Waves.push_back(std::make_shared<WaveInformation>(WaveInformation{order, WaveType::Nomal, order, {}, 10}));
  }
  // front() needs at least one wave, so `waves` must be 1 or more.
  battle.Status =
      std::make_shared<InGameStatus>(std::make_shared<MissionAreaInformation>(), waves, waves, battle.Waves.front());
  battle.Statistics = std::make_shared<InGameStatistics>();
  battle.PlayerCharacter = Figure(Kind::PlayerCharacter, 0, {4, 8}, effects);
  for (int wave = 1; wave <= waves; ++wave) {
    // Ids run on across the waves, as the list's size is read before the enemy is added: with four
    // to a wave, wave 2 starts at id 5. Cells start again with each wave.
    for (int index = 0; index < enemies; ++index) {
      // Only those on the field can have been buffed or struck.
      auto enemy = Figure(Kind::EnemyCharacter, static_cast<int>(battle.Enemies.size()) + 1,
                          {index % BoardColumns + 1, index / BoardColumns + 1}, wave == 1 ? effects : 0);
      enemy->WaveId = wave;
      battle.Enemies.push_back(std::move(enemy));
    }
  }
  battle.NonPlayerCharacters.push_back(Figure(Kind::NonPlayerCharacter, 1, {4, 9}, effects));
  // A second list of the same characters; erasing from it leaves the battle's own list whole. Of
  // the crowded battle's 60 enemies 12 stay here.
  CharacterList onField = battle.Enemies;
  std::erase_if(onField, [](const CharacterPtr& enemy) { return enemy->WaveId != 1; });

  PuzzleField field(battle.PlayerCharacter, onField, battle.NonPlayerCharacters);
  for (int index = 0; index < pieces; ++index) {
    // Pieces fill rows from BoardRows - 2 towards smaller Y, while the enemies fill theirs from
    // row 1 upwards.
    const PuzzleBoardPoint cell{index % BoardColumns + 1, BoardRows - index / BoardColumns - 2};
    auto gimmick = std::make_shared<GimmickData>();
    gimmick->Type = index % 2 == 0 ? GimmickData::GimmickType::Floor : GimmickData::GimmickType::Wall;
    gimmick->Position = cell;
    gimmick->Size = {1, 1};
    field.AddGimmick(gimmick);
    field.Items.push_back(std::make_shared<PuzzleFieldItemData>());
    field.Barricades.push_back(std::make_shared<BarricadeData>(BarricadeData{1, 1, {1, 1}, cell, false}));
  }
  // Copies the local field, so pieces must be added before this line to reach the battle.
  battle.Field = std::make_shared<PuzzleField>(field);

  BlockList blocks;
  for (const auto cell : AllBoardCells()) {
    blocks.push_back(
        PuzzleBlockFactory().Create(static_cast<int>(blocks.size()) + 1, Attribute::Spade, cell.X, cell.Y));
  }
  battle.Board =
      std::make_shared<PuzzleBoard>(PuzzleBlockAttributeSpecification(AllAttribute::Get()), blocks, BlockList{});
  // `route` must not exceed the number of cells, as the index is unchecked. Each block gets its
  // own list of targets: 20 blocks with 12 enemies make 240 entries.
  for (int index = 0; index < route; ++index) {
    const BlockPtr& block = blocks[static_cast<std::size_t>(index)];
    battle.Board->Select(block->Position.X, block->Position.Y);
    battle.TargetsByBlock[block] = onField;
  }

  battle.Team = std::make_shared<InGameEntryTeam>();
  for (int index = 1; index <= 4; ++index) {
    auto member = std::make_shared<InGameTeamMemberData>();
    member->UserCharacterId = index;
    battle.Team->Members.push_back(std::move(member));
  }
  battle.Team->SupportMember = std::make_shared<InGameTeamMemberData>();
  return battle;
}

// The median, in microseconds.
double CopyMicroseconds(const Battle& battle) {
  std::vector<double> samples;
  samples.reserve(Copies);
  for (int index = 0; index < Copies; ++index) {
    const auto start = Clock::now();
    const Battle copy = battle.Clone();
    // The clock is read while the copy still lives, so destroying it is not part of the sample.
    samples.push_back(Milliseconds(Clock::now() - start) * 1000.0);
  }
  // With 2000 samples the rank is 0.5 * 1999 = 999.5, rounded to 1000: the upper of the two middle
  // samples.
  return Percentile(samples, 0.5);
}

}  // namespace

BattleCopyFigures MeasureBattleCopies() {
  return {.TypicalMicroseconds = CopyMicroseconds(MakeBattle(3, 4, 4, 6, 1)),
          .CrowdedMicroseconds = CopyMicroseconds(MakeBattle(5, 12, 12, 20, 4))};
}

}  // namespace Vantle::Bench
