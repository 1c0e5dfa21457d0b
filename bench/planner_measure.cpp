// Auto-play plans on random boards: open and crowded ones, in C-Ball time or not, and with the player penned in.
#include <algorithm>
#include <random>

#include "base/static_store.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/auto_play_routing_service.h"
#include "battle/rules/board/block_selection_rules.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/catalogues/all_attribute.h"
#include "measures.h"

namespace Vantle::Bench {
namespace {

// Times auto-play's planning on 6,000 boards, 1,500 of each of four kinds, and reports the
// slowest. BoardMaker refills one Battle for each board, marking cells as it hands them out so
// that no two pieces overlap. PlanMilliseconds then plans on that battle several times without
// remaking it. The smallest timing stands for the board, and the largest of those is the result.
constexpr int BoardsPerKind = 1500;
constexpr int TimingsPerBoard = 3;

using Kind = InGameCharacterData::CharacterType;

// Filled by position in PlannerWorstMilliseconds, so the order of the fields matters: {true,
// false} is C-Ball time without the pen.
struct BoardKind {
  bool IsCBallTime = false;
  bool IsPennedIn = false;
};

// One maker serves the whole run: `random` carries on from board to board, while `taken` starts
// afresh in each Make. An added or removed draw therefore changes every board after it.
class BoardMaker {
 public:
  explicit BoardMaker(uint32_t seed) : random(seed) {}

  // Fills the battle's stores with a random board of that kind.
  void Make(Battle& battle, BoardKind kind) {
    taken.assign(std::size_t{BoardColumns} * BoardRows, false);
    PuzzleField pieces;
    const PuzzleBoardPoint playerCell = FreeCell();
    pieces.PlayerCharacter = Figure(Kind::PlayerCharacter, playerCell, 1);
    const int enemies = Between(1, 6);
    for (int index = 0; index < enemies; ++index) {
      // One enemy in four, on average, covers two by two cells. An enemy for which no area is
      // found is left out, so there may be fewer than were drawn.
      const int size = Between(0, 3) == 0 ? 2 : 1;
      if (const auto cell = FreeArea(size)) pieces.Enemies.push_back(Figure(Kind::EnemyCharacter, *cell, size));
    }
    // Comes after the enemies, whose cells the ring must skip, and before the loose pieces, which
    // could otherwise take its cells. Gaps are not marked as taken, so a later barricade or
    // gimmick may still fill one.
    if (kind.IsPennedIn) PenIn(pieces, playerCell);
    for (int count = Between(0, 6); count > 0; --count) AddBarricade(pieces, FreeCell());
    for (int count = Between(0, 3); count > 0; --count) {
      const auto type = Between(0, 1) == 0 ? GimmickData::GimmickType::Floor : GimmickData::GimmickType::Wall;
      pieces.AddGimmick(Device(type, FreeCell()));
    }

    std::vector<float> suits(std::size_t{BoardColumns} * BoardRows);
    for (float& suit : suits) suit = static_cast<float>(Between(1, 4));
    PuzzleFieldRepository(battle).Set(std::make_shared<PuzzleField>(
        pieces.PlayerCharacter, pieces.Enemies, pieces.NonPlayerCharacters, pieces.FloorGimmicks,
        pieces.BuildingGimmicks, pieces.WallGimmicks, pieces.Items, pieces.Barricades));
    InGamePlayerCharacterRepository(battle).Set(pieces.PlayerCharacter);
    PuzzleBlockAttributeSpecification attributes(AllAttribute::Get());
    attributes.SetReserveList(suits);
    // The same Battle held the previous board, so that one is cleared before the new one is set.
    // The barricades go into the board too, which is why all pieces are placed by now.
    PuzzleBoardRepository(battle).Clear();
    PuzzleBoardRepository(battle).Set(PuzzleBoardFactory().Create(battle.Random, attributes, pieces.Barricades));

    const auto wave = std::make_shared<WaveInformation>(WaveInformation{1, WaveType::Nomal, 1, {}, 10});
    InGameStatusRepository(battle).Set(
        InGameStatusFactory().Create(std::make_shared<MissionAreaInformation>(), 1, 1, wave));
    // Each board gets a new status above, so C-Ball time set for one board doesn't carry over to
    // the next.
    if (kind.IsCBallTime) InGameStatusRepository(battle).Status()->SetCBallRemainingTime(5.0f);
    InGameStatisticsRepository(battle).Set(std::make_shared<InGameStatistics>());
    InGameEntryTeamRepository(battle).Clear();
    auto team = std::make_shared<InGameEntryTeam>();
    for (int index = Between(1, 5); index > 0; --index) team->Members.push_back(Member(team->Members.size() + 1));
    InGameEntryTeamRepository(battle).Set(team);
  }

 private:
  // Both ends are included: Between(0, 3) gives four values.
  int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }

  bool IsTaken(PuzzleBoardPoint cell) const {
    // Cells lie column by column: (1, 1) is 0, (1, 2) is 1 and (2, 1) is BoardRows. Nothing checks
    // the range, so the cell must be on the board. Take uses the same formula.
    return taken[static_cast<std::size_t>((cell.X - 1) * BoardRows + cell.Y - 1)];
  }
  void Take(PuzzleBoardPoint cell) { taken[static_cast<std::size_t>((cell.X - 1) * BoardRows + cell.Y - 1)] = true; }

  // Draws until it hits a free cell, so it would never return on a full board. Make takes at most
  // 1 + 24 + 8 + 6 + 3 = 42 cells: player, six large enemies, ring, barricades and gimmicks.
  PuzzleBoardPoint FreeCell() {
    for (;;) {
      const PuzzleBoardPoint cell{Between(1, BoardColumns), Between(1, BoardRows)};
      if (!IsTaken(cell)) return Take(cell), cell;
    }
  }

  // The top left of a free square of that size, if one turns up in a few tries.
  std::optional<PuzzleBoardPoint> FreeArea(int size) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      // The upper bounds keep the whole square on the board: for size 2 the corner stops one short
      // of the last column and row.
      const PuzzleBoardPoint corner{Between(1, BoardColumns - size + 1), Between(1, BoardRows - size + 1)};
      bool isFree = true;
      for (int dx = 0; dx < size; ++dx) {
        for (int dy = 0; dy < size; ++dy) isFree = isFree && !IsTaken({corner.X + dx, corner.Y + dy});
      }
      // Cells are taken only once the whole square proved free, so a failed try leaves no marks.
      if (!isFree) continue;
      for (int dx = 0; dx < size; ++dx) {
        for (int dy = 0; dy < size; ++dy) Take({corner.X + dx, corner.Y + dy});
      }
      return corner;
    }
    return std::nullopt;
  }

  // Barricades on the free cells around the player, with none, one or two gaps.
  void PenIn(PuzzleField& pieces, PuzzleBoardPoint player) {
    std::vector<PuzzleBoardPoint> ring;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const PuzzleBoardPoint cell{player.X + dx, player.Y + dy};
        const bool isOnBoard = cell.X >= 1 && cell.X <= BoardColumns && cell.Y >= 1 && cell.Y <= BoardRows;
        // The board test comes first because IsTaken doesn't check its index. The player's own
        // cell is already taken and so stays out; a player at (1, 1) has a ring of three cells at
        // most.
        if (isOnBoard && !IsTaken(cell)) ring.push_back(cell);
      }
    }
    std::shuffle(ring.begin(), ring.end(), random);
    // Dropping cells from the end of the shuffled ring puts the gaps at random places. The minimum
    // keeps the unsigned size from wrapping: one cell and a draw of 2 leave 0.
    ring.resize(ring.size() - std::min<std::size_t>(ring.size(), Between(0, 2)));
    for (const auto cell : ring) {
      Take(cell);
      AddBarricade(pieces, cell);
    }
  }

  // Doesn't mark the cell as taken; the caller does, through FreeCell or Take.
  static void AddBarricade(PuzzleField& pieces, PuzzleBoardPoint cell) {
    pieces.Barricades.push_back(std::make_shared<BarricadeData>(BarricadeData{1, 1, {1, 1}, cell, false}));
  }

  static CharacterPtr Figure(Kind kind, PuzzleBoardPoint cell, int size) {
    auto character = std::make_shared<InGameCharacterData>(kind);
    character->Hitpoint = Hitpoint(100);
    character->Position = cell;
    character->Size = {size, size};
    character->AttackRange = AttackRangeFactory().Create(AttackRangeType::Cross1_1x1, FieldDirection::None);
    return character;
  }

  static GimmickPtr Device(GimmickData::GimmickType type, PuzzleBoardPoint cell) {
    auto gimmick = std::make_shared<GimmickData>();
    gimmick->Type = type;
    gimmick->Position = cell;
    gimmick->Size = {1, 1};
    return gimmick;
  }

  MemberPtr Member(std::size_t number) {
    auto member = std::make_shared<InGameTeamMemberData>();
    member->UserCharacterId = static_cast<int>(number);
    member->Attribute = static_cast<Attribute>(Between(1, 4));
    member->AttackRange = AttackRangeFactory().Create(AttackRangeType::Cross1_1x1, FieldDirection::None);
    member->ActiveSkillPower = {100, 0};
    return member;
  }

  std::mt19937 random;
  std::vector<bool> taken;
};

// One plan as auto-play makes it: the first steps, then the route.
double PlanMilliseconds(Battle& whole) {
  const CurrentBattle battle(whole);
  const PuzzleBoardPoint start = battle.Player->Position;
  // Sets the route back to the block under the player, outside the timed part, so each timing of a
  // board starts from the same selection.
  battle.Board->SelectedBlocks = {battle.Board->GetBlock(start)};
  const auto began = Clock::now();
  const BlockList firstSteps =
      PuzzleBlockExtractService().Extract(start.X, start.Y, battle.Status, battle.Board, battle.Field, battle.Player);
  AutoPlayRoutingService planner(whole);
  // With no first step there is nothing to route, and the time covers only the extraction and the
  // making of the planner.
  if (!firstSteps.empty()) planner.Routing(battle.Field.get(), battle.Board.get(), firstSteps);
  return Milliseconds(Clock::now() - began);
}

}  // namespace

double PlannerWorstMilliseconds() {
  BoardMaker maker(15);
  Battle battle;
  double worst = 0;
  for (const BoardKind kind :
       {BoardKind{false, false}, BoardKind{true, false}, BoardKind{false, true}, BoardKind{true, true}}) {
    for (int board = 0; board < BoardsPerKind; ++board) {
      maker.Make(battle, kind);
      // The fastest of a few timings of one board is its own cost; the others include the system's pauses.
      double fastest = PlanMilliseconds(battle);

      for (int timing = 1; timing < TimingsPerBoard; ++timing) fastest = std::min(fastest, PlanMilliseconds(battle));
      // Timings of 4.1, 9.0 and 4.3 ms count as 4.1, which replaces the worst only if it is
      // larger.
      worst = std::max(worst, fastest);
    }
  }
  ResetStaticStores();
  return worst;
}

}  // namespace Vantle::Bench
