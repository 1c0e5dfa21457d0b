// The commands that play a battle with the finger, and check what it shows.
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/format.h"
#include "base/planted_fault.h"
#include "base/text.h"
#include "battle/flow/commands/battle_input_log.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/auto_play_routing_service.h"
#include "battle/rules/board/block_selection_rules.h"
#include "battle/rules/current_battle.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/input/block_input_board.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "pilot/battle_agreement.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"

namespace Vantle::Piloting {
namespace {

constexpr float TurnPatience = 60;
// An item's or a gimmick's last animation may run on into the player's turn.
constexpr float SettleSeconds = 1.5f;

// Searching the stage is slow, and these are asked for in every frame.
template <class T>
Ref<T> Cached() {
  static Ref<T> found;
  if (!found) found = Stage::FindFirst<T>();
  return found;
}

bool IsPlayersTurn() {
  const auto screen = Cached<BattleConductor>();
  return screen && screen->GetStatus() == BattleConductor::Status::PlayerInputWait && BattleOnStage() &&
         InGameStatusRepository(*BattleOnStage()).Status();
}

Vec2 MiddleOf(PuzzleBoardPoint cell) {
  const Vec3 middle = Cached<BlockInputBoard>()->GetPanel(cell.X, cell.Y)->GetNode()->WorldPosition();
  return {middle.x, middle.y};
}

bool TakesRoute() {
  if (!IsPlayersTurn()) return false;
  const CurrentBattle battle(*BattleOnStage());
  const PuzzleBoardPoint start = battle.Player->Position;
  return battle.Board->SelectedBlocks.empty() &&
         HitTest(MiddleOf(start)).Pressed == Cached<BlockInputBoard>()->GetPanel(start.X, start.Y)->GetNode();
}

// The cells after the player's own, which must be selected.
std::vector<PuzzleBoardPoint> PlanSteps() {
  if (const auto& forced = Cached<BlockInputBoard>()->ForceRoot(); forced && !forced->empty()) {
    return {forced->begin() + 1, forced->end()};
  }
  const Battle& shown = Deref(BattleOnStage(), "the battle");
  const BattleAsItStands battle(shown);
  AutoPlayRoutingService planner(shown);
  planner.Routing(PuzzleBlockExtractService().Extract(battle.Player->Position, battle.Board->SelectedBlocks,
                                                      *battle.Status, *battle.Board, *battle.Field, *battle.Player));
  std::vector<PuzzleBoardPoint> steps;
  for (const auto point : planner.Route.value_or(AutoPlayRoutingService::Path{}))
    steps.emplace_back(point.x + 1, point.y + 1);
  return steps;
}

void LiftFinger(Pilot& pilot) {
  Input::PointerUp(Input::PointerPosition());
  pilot.Step();
}

// Leaves the finger down, where lifting it decides the route.
void DrawRoute(Pilot& pilot) {
  const Ref<BlockInputBoard> board = Cached<BlockInputBoard>();
  std::vector route{CurrentBattle(Deref(BattleOnStage(), "the battle")).Player->Position};
  Input::PointerDown(MiddleOf(route.front()));
  for (const PuzzleBoardPoint cell : PlanSteps()) {
    // Paralysis, or the end of a C-Ball, allows less than was planned.
    if (!board->GetPanel(cell.X, cell.Y)->IsArmed()) break;
    pilot.Slide(MiddleOf(cell));
    if (!IsPlayersTurn() || CurrentBattle(*BattleOnStage()).Board->SelectedBlocks.empty()) return;
    route.push_back(cell);
    Require(board->GetMoveRoute() == route, Format("the route did not follow the finger to {0},{1}", cell.X, cell.Y));
  }
  if (route.size() > 1) return;
  LiftFinger(pilot);
  if (TakesRoute()) Input::PointerDown(MiddleOf(route.front()));
}

// A battle that the server refused to start, or that lost an exchange, waits behind a notice.
std::string WhatTheGameSays() {
  const std::optional<std::string> notice = OpenNotice();
  return notice ? "; the game says: " + *notice : "";
}

void AwaitBoard(Pilot& pilot, float seconds = TurnPatience) {
  if (!pilot.WaitUntil(TakesRoute, seconds)) throw std::runtime_error("the board takes no route" + WhatTheGameSays());
}

void RequireAgreement(const std::vector<std::string>& differences) {
  Require(differences.empty(), "the screen and the rules disagree: " + Join(differences, "; "));
}

void AwaitAgreement(Pilot& pilot) {
  if (!pilot.WaitUntil(IsPlayersTurn, TurnPatience))
    throw std::runtime_error("the player's turn did not come" + WhatTheGameSays());
  std::vector<std::string> differences;
  pilot.WaitUntil([&] { return !IsPlayersTurn() || (differences = FindBattleDisagreements()).empty(); }, SettleSeconds);
  RequireAgreement(differences);
}

// Each turn of the player must have a frame in which everything agrees.
class AgreementWatch {
 public:
  void operator()() {
    if (!IsPlayersTurn()) {
      RequireAgreement(differences);
      hasAgreed = false;
    } else if (!hasAgreed) {
      differences = FindBattleDisagreements();
      hasAgreed = differences.empty();
    }
  }

 private:
  std::vector<std::string> differences;
  bool hasAgreed = false;
};

std::string DescribeBattle() {
  Battle* shown = BattleOnStage();
  const auto status = shown ? InGameStatusRepository(*shown).Status() : nullptr;
  const auto screen = status ? Cached<BattleConductor>() : nullptr;
  return screen ? Format(" turn {0} phase {1}", status->TurnCount, static_cast<int>(screen->GetStatus())) : "";
}

[[maybe_unused]] const bool addedBattleSign = Pilot::AddSignOfLife(DescribeBattle);

void RequireNoted(const BattleInputLog& inputs) {
  Require(inputs.UnnotedPhases() == 0,
          Format("{0} phases ran on the battle with no input noted before them, which a replay cannot make",
                 inputs.UnnotedPhases()));
  inputs.RequireNoChangeOutsidePhases();
}

// Every phase of a battle is one that an input noted, and nothing changes it but its commands, in every script: that of
// the battle on the screen as it goes, and that of a battle that has left it, with what it ran as it left. A battle
// keeps its inputs in a development build.
void WatchForUnnotedPhases() {
  static std::shared_ptr<const BattleInputLog> watched;
  const Battle* shown = BattleOnStage();
  std::shared_ptr<const BattleInputLog> inputs =
      shown ? std::dynamic_pointer_cast<const BattleInputLog>(shown->Inputs) : nullptr;
  if (const auto left = std::exchange(watched, inputs); left && left != watched) RequireNoted(*left);
  if (watched) RequireNoted(*watched);
}

[[maybe_unused]] const bool addedUnnotedWatch = Pilot::AddWatch(WatchForUnnotedPhases);

bool HasWord(const Command& command, const char* word) {
  if (command.Words.empty()) return false;
  Require(command.At(0).Text == word, Format("only '{0}' may follow", word));
  return true;
}

BattleConductor::Status ParseStatus(const std::string& name) {
#define VANTLE_STATUS_ENTRY(status) {#status, BattleConductor::Status::status},
  static const std::vector<std::pair<std::string, BattleConductor::Status>> statuses{
      VANTLE_BATTLE_STATUSES(VANTLE_STATUS_ENTRY)};
#undef VANTLE_STATUS_ENTRY
  for (const auto& [statusName, status] : statuses) {
    if (statusName == name) return status;
  }
  throw std::runtime_error("fail-at takes a battle phase, such as PlayerInAction or WaveChange: " + name);
}

}  // namespace

// fail-at PHASE: once the battle is in that phase, the next battle phase throws part-way, as fail-next battle has it.
// The phases that come after that place, and not the planting, are what a script chooses with it.
PILOT_COMMAND(FailAt, "fail-at") {
  const BattleConductor::Status phase = ParseStatus(command.At(0).Text);
  pilot.AllowError(PlantedFaults::TextOf(FaultKind::Battle), true);
  pilot.FrameChecks.emplace_back([phase, planted = false]() mutable {
    if (planted || !BattleOnStage() || InGameStatusRepository(*BattleOnStage()).Status() == nullptr) return;
    const auto screen = Cached<BattleConductor>();
    if (!screen || screen->GetStatus() != phase) return;
    PlantedFaults::Plant(FaultKind::Battle);
    planted = true;
  });
}

PILOT_COMMAND(AwaitTurn, "turn") { AwaitBoard(pilot, command.NumberOr(0, TurnPatience)); }

PILOT_COMMAND(DragRoute, "route") {
  AwaitBoard(pilot);
  DrawRoute(pilot);
  if (!HasWord(command, "hold")) LiftFinger(pilot);
}

PILOT_COMMAND(ReleaseFinger, "release") { LiftFinger(pilot); }

PILOT_COMMAND(Agree, "agree") {
  if (HasWord(command, "always")) {
    pilot.FrameChecks.emplace_back(AgreementWatch());
  } else {
    AwaitAgreement(pilot);
  }
}

PILOT_COMMAND(Fight, "fight") {
  if (!TakesRoute()) return;
  AwaitAgreement(pilot);
  if (!TakesRoute()) return;
  DrawRoute(pilot);
  if (!HasWord(command, "hold")) LiftFinger(pilot);
}

}  // namespace Vantle::Piloting
