/*
 * Holds the battle on the stage against the views that show it and gives back a sentence for each
 * mismatch. SessionOnStage finds the battle scene and BattleOnStage takes the battle out of its
 * session. FindBattleDisagreements then makes a Comparison, whose four passes over blocks,
 * characters, objects and gauges add to one shared list, so that one mismatch does not hide the
 * next.
 */
#include "pilot/battle_agreement.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/screen/in_game_scene.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "core/board/puzzle_utility.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "ui/framework/scene_names.h"

namespace Vantle::Piloting {
namespace {

// The small gauges add up ratios, and so gather rounding errors.
constexpr float GaugeTolerance = 0.002f;

// Serves for one run: the battle and the field are taken at construction, and Run gives its list
// away. A battle must be on the stage by then.
class Comparison {
 public:
  std::vector<std::string> Run() {
    CompareBlocks();
    CompareCharacters();
    CompareObjects();
    CompareGauges();
    return std::move(differences);
  }

 private:
  // Callers build the fault text before the call, even when the check holds, so whatever it reads
  // must be valid in both cases.
  void Expect(bool holds, const char* what, PuzzleBoardPoint cell, const std::string& fault) {
    if (!holds) differences.push_back(Format("the {0} at {1},{2} {3}", what, cell.X, cell.Y, fault));
  }

  // False when there is no view to look at further.
  bool ExpectOnCell(const Ref<Component>& view, const char* what, PuzzleBoardPoint cell) {
    const bool isShown = view && view->GetNode()->IsActiveInHierarchy();
    Expect(isShown, what, cell, "is not shown");
    if (!isShown) return false;
    // Only x and y count, not depth. A view off by 0.6 and 0.7 is 0.92 away and passes, while one
    // off by 1 and 0 is reported. A misplaced view still returns true, so that its other checks
    // run.
    const Vec3 off = view->GetNode()->LocalPosition() - PuzzleUtility::PointToVector3(cell);
    Expect(Vec2{off.x, off.y}.Length() < 1, what, cell, Format("is drawn {0},{1} away", off.x, off.y));
    return true;
  }

  // The other checks go from the rules to the views and so cannot notice a view left over from
  // something the rules have dropped. The count does: three enemies in the rules and four active
  // views give "4 enemies are shown instead of 3".
  template <class View>
  void ExpectCount(const char* what, size_t expected) {
    const auto views = field->GetNode()->GetComponentsInChildren<View>();
    const auto shown =
        static_cast<size_t>(std::ranges::count_if(views, [](const auto& view) { return view->IsActive(); }));
    if (shown != expected) differences.push_back(Format("{0} {1} are shown instead of {2}", shown, what, expected));
  }

  void CompareBlocks() {
    for (const BlockPtr& block : battle.Board->Blocks) {
      const PuzzleBoardPoint cell = block->Position;
      // The view is looked up by cell, so it may belong to another block; the comparison of Id and
      // Attribute below finds that out.
      const Ref<FieldBlock> view = field->blockBoard->GetBlock(cell.X, cell.Y);
      if (!ExpectOnCell(view, "block", cell)) continue;
      const bool isStart = view->Status() == FieldBlock::FieldBlockStatus::Stay;
      // Works both ways: a Stay block away from the player and a player's cell without Stay are
      // both reported. The check fails only when the two sides differ, so isStart alone picks the
      // right text.
      Expect(isStart == (cell == battle.Player->Position), "block", cell,
             isStart ? "is a false start point" : "is not the start point");
      Expect(view->Id() == block->Id && view->Attribute == block->Attribute, "block", cell, "shows another block");
      Expect(view->Status() != FieldBlock::FieldBlockStatus::Vanish, "block", cell, "has vanished");
    }
    ExpectCount<FieldBlock>("blocks", battle.Board->Blocks.size());
  }

  void CompareCharacters() {
    for (const CharacterPtr& character : battle.Field->Characters) {
      const auto view = field->characterBoard->GetCharacter(character);
      if (!ExpectOnCell(view, "character", character->Position)) continue;
      // The view is found by character and not by cell, so the place where it is drawn and the
      // cell that it keeps for itself can be wrong independently.
      Expect(view->GetPuzzleBoardPosition() == character->Position, "character", character->Position,
             "believes in another cell");
      Expect(!view->IsInAnimation(FieldInGameCharacterBase::DIE_ANIMATION_NAME), "character", character->Position,
             "lies fallen");
    }
    ExpectCount<FieldEnemyCharacter>("enemies", battle.Field->Enemies.size());
    ExpectCount<FieldNonPlayerCharacter>("NPCs", battle.Field->NonPlayerCharacters.size());
  }

  void CompareObjects() {
    const GimmickList gimmicks = battle.Field->GetAllGimmick();
    for (const GimmickPtr& gimmick : gimmicks)
      ExpectOnCell(field->gimmickBoard->GetGimmick(gimmick), "gimmick", gimmick->Position);
    for (const FieldItemPtr& item : battle.Field->Items)
      ExpectOnCell(field->fieldItemBoard->GetFieldItem(item), "item", item->Position);
    for (const BarricadePtr& barricade : battle.Field->Barricades) {
      ExpectOnCell(field->barricadeBoardView->GetBarricade(barricade), "barricade", barricade->Position);
    }
    ExpectCount<FieldGimmickSquare>("gimmicks", gimmicks.size());
    ExpectCount<FieldItemSquare>("items", battle.Field->Items.size());
    ExpectCount<FieldBarricadeSquare>("barricades", battle.Field->Barricades.size());
  }

  void CompareGauges() {
    const auto gauges = Stage::FindFirst<HitpointGauges>();
    // The player's gauge gives a whole number and must match exactly. The others give a ratio and
    // go through ExpectRatio.
    const int shown = gauges->PlayerHitpoint()->Hitpoint();
    Expect(shown == battle.Player->Hitpoint.Value, "player", battle.Player->Position,
           Format("shows {0} hit points instead of {1}", shown, battle.Player->Hitpoint.Value));
    for (const CharacterPtr& character : battle.Field->Characters) {
      if (character->IsPlayer()) continue;
      const auto gauge = gauges->PoolOf(character)->GetGauge(character);
      Expect(static_cast<bool>(gauge), "character", character->Position, "has no gauge");
      if (gauge) ExpectRatio(gauge->Value(), character->Hitpoint, "character", character->Position);
    }
    for (const GimmickPtr& gimmick : battle.Field->GetAllGimmick()) {
      // Unlike a character, a gimmick may lack a gauge without being reported.
      const auto gauge = gauges->GimmickHitpoint()->GetGauge(gimmick);
      if (gauge) ExpectRatio(gauge->Value(), gimmick->Hitpoint, "gimmick", gimmick->Position);
    }
  }

  // The tolerance is absolute: 0.5 shown for 0.5015 passes, for 0.503 it does not. A value that is
  // not a number fails the comparison and is reported too.
  void ExpectRatio(float shown, const Hitpoint& hitpoint, const char* what, PuzzleBoardPoint cell) {
    Expect(std::abs(shown - hitpoint.Percentage()) < GaugeTolerance, what, cell,
           Format("has its gauge at {0} instead of {1}", shown, hitpoint.Percentage()));
  }

  const CurrentBattle battle{Deref(BattleOnStage(), "the battle")};
  const Ref<Field> field = Field::Instance();
  std::vector<std::string> differences;
};

}  // namespace

// Searching the stage is slow, and this is asked for in every frame, in a battle or not: only the battle's own scene is
// searched, once it is loaded.
BattleSession* SessionOnStage() {
  // Kept between calls. While the scene has no root, this stays empty and the next call looks
  // again.
  static Ref<InGameScene> scene;
  if (!scene) {
    const Ref<Node> root = Scenes::RootOf(SceneNameOf<InGameScene>);
    if (root) scene = root->GetComponentInChildren<InGameScene>();
  }
  // The shared handle ends with this call, so the caller gets a plain pointer that keeps nothing
  // alive. Ask again in each frame instead of storing it.
  const auto session = scene ? scene->SharedSession() : nullptr;
  return session.get();
}

Battle* BattleOnStage() {
  BattleSession* session = SessionOnStage();
  return session ? &session->Battle : nullptr;
}

// A new Comparison for each call means that nothing found earlier is carried over; an empty list
// means agreement.
std::vector<std::string> FindBattleDisagreements() { return Comparison().Run(); }

}  // namespace Vantle::Piloting
