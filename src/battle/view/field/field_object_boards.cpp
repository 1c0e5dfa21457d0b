/*
 * Shows gimmicks, items and barricades by lending each a square from a fixed pool, and switches
 * the C-Ball's glow on and off. Placing an object puts its model under the square, stands the
 * square on the object's cell and enters it in a table by Id. The getters read only that table.
 * Items and barricades are replaced as a whole set, while gimmicks can also be added and removed
 * one by one, with the table deciding which squares are free.
 */
#include "battle/view/field/field_object_boards.h"

#include <algorithm>

#include "base/log.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/view/field/cell_table.h"
#include "core/board/puzzle_utility.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

using ModelGetter = TemplatePtr (InGameResourceContainer::*)(const std::string&) const;

// Empty, with an error in the log, when the model was not loaded.
Ref<Node> InstantiateObject(ModelGetter getter, int assetBundleId, const char* kind, const Component& square) {
  // The key is the number as text, so 12 is looked up as "12"; the getter decides which kind of
  // model is searched.
  const std::string id = std::to_string(assetBundleId);
  if (const TemplatePtr model = (*InGameResourceContainer::GetInstance().*getter)(id)) {
    return model->Instantiate(square.GetNode());
  }
  // The callers carry on with the empty reference: the square is still placed and entered in the
  // table, so the object's getter finds it.
  Log::Error("Not Found {0}:{1}", kind, id);
  return nullptr;
}

void StandOnCell(FieldObjectSquareBase& square, PuzzleBoardPoint position, Size size) {
  square.SetActive(true);
  square.GetNode()->SetLocalPosition(PuzzleUtility::PointToVector3(position));
  square.SetModelOffsetPosition(size.Width, size.Height);
}

// Applied to gimmicks and items; barricades are placed by cell and size alone.
void ShiftModel(FieldObjectSquareBase& square, ModelOffset position, ModelOffset rotation) {
  square.SetOffsetRotation({rotation.x, rotation.y, rotation.z});
  square.SetOffsetPosition({position.x, position.y, position.z});
}

// Empties the whole pool, not just the squares in a table, so it also reaches a square that
// RemoveGimmick freed but left showing. The table is the caller's to clear.
template <class Square>
void EmptySquares(const std::vector<Ref<Square>>& squares) {
  for (const Ref<Square>& square : squares) {
    square->Clear();
    square->SetActive(false);
  }
}

}  // namespace

VANTLE_COMPONENT(GimmickBoardView)
VANTLE_COMPONENT(FieldItemBoardView)
VANTLE_COMPONENT(BarricadeBoardView)
VANTLE_COMPONENT(CBallActiveBoard)

void GimmickBoardView::Bind(Binder& bind) {
  Component::Bind(bind);
  // The layout fixes the size of the pool here; no square is added later.
  BIND_FIELDS(fieldGimmicks);
}

void GimmickBoardView::ResetGimmicks() {
  table.clear();
  EmptySquares(fieldGimmicks);
}

// Starts from the first square without looking at the table, so ResetGimmicks has to come first if
// the board is in use. With five gimmicks and three squares, the last two are left out without a
// log entry.
void GimmickBoardView::SetGimmicks(const GimmickList& gimmicks) {
  for (size_t index = 0; index < std::min(gimmicks.size(), fieldGimmicks.size()); ++index) {
    Place(gimmicks[index], fieldGimmicks[index]);
  }
}

// Place enters each square in the table before the next search, so no two gimmicks get the same
// one. When the pool runs out, the rest of the list is dropped.
void GimmickBoardView::AddGimmicks(const GimmickList& gimmicks) {
  for (const GimmickPtr& gimmick : gimmicks) {
    const auto square = GetEmptySquare();
    if (!square) return;
    Place(gimmick, square);
  }
}

// Free means absent from the table, whether or not the square is still shown. The first in pool
// order is taken: with the first and third in use, the second is given.
Ref<FieldGimmickSquare> GimmickBoardView::GetEmptySquare() const {
  const auto taken = table.Values();
  for (const auto& square : fieldGimmicks) {
    if (std::find(taken.begin(), taken.end(), square) == taken.end()) return square;
  }
  return nullptr;
}

Ref<FieldGimmickSquare> GimmickBoardView::GetGimmick(const GimmickPtr& gimmick) const {
  return gimmick ? table.Get(gimmick->Id) : nullptr;
}

void GimmickBoardView::RemoveGimmick(const GimmickPtr& gimmick) {
  if (gimmick) table.Remove(gimmick->Id);
}

// The gimmick must not be null, unlike in GetGimmick and RemoveGimmick. One AssetBundleId serves
// for both the model and the break effect, which come from separate getters.
void GimmickBoardView::Place(const GimmickPtr& gimmick, const Ref<FieldGimmickSquare>& square) {
  const int id = gimmick->AssetBundleId;
  square->SetFieldObject(InstantiateObject(&InGameResourceContainer::GetGimmick, id, "Gimmick Model", *square));
  square->SetBreakEffectObject(
      InstantiateObject(&InGameResourceContainer::GetGimmickBreakEffect, id, "Gimmick BreakEffect", *square));
  square->SetBootSpan(gimmick->BootSpan);
  square->Restart();
  // Characters walk over a floor gimmick, and behind or in front of any other.
  square->GetNode()->SetSortingLayer(gimmick->Type == GimmickData::GimmickType::Floor ? "PuzzleBlockFront"
                                                                                      : "Character");
  StandOnCell(*square, gimmick->Position, gimmick->Size);
  ShiftModel(*square, gimmick->offsetPosition, gimmick->offsetRotation);
  square->SetDirection(gimmick->Direction);
  // A second gimmick with the same Id takes over the entry, and the earlier square then counts as
  // free.
  table[gimmick->Id] = square;
}

void FieldItemBoardView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(fieldItems);
}

// Replaces the whole set; an empty list just clears the board, which is how Initialize uses it.
void FieldItemBoardView::SetItems(const FieldItemList& items) {
  table.clear();
  EmptySquares(fieldItems);
  for (size_t index = 0; index < items.size(); ++index) {
    // With three squares and five items, the first three are placed, then index 3 logs one error
    // and ends the loop. Exactly three items log nothing.
    if (index == fieldItems.size()) return Log::Error("SetItems Orver:{0}/{1}", items.size(), fieldItems.size());
    const FieldItemPtr& item = items[index];
    const Ref<FieldItemSquare>& square = fieldItems[index];
    square->SetFieldObject(
        InstantiateObject(&InGameResourceContainer::GetFieldItem, item->AssetBundleId, "FieldItem Model", *square));
    StandOnCell(*square, item->Position, item->Size);
    ShiftModel(*square, item->offsetPosition, item->offsetRotation);
    table[item->Id] = square;
  }
}

Ref<FieldItemSquare> FieldItemBoardView::GetFieldItem(const FieldItemPtr& item) const {
  return item ? table.Get(item->Id) : nullptr;
}

void BarricadeBoardView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(fieldBarricades);
}

void BarricadeBoardView::SetBarricades(const BarricadeList& barricades) {
  table.clear();
  EmptySquares(fieldBarricades);
  // Barricades beyond the pool are skipped silently, where SetItems logs an error.
  for (size_t index = 0; index < std::min(barricades.size(), fieldBarricades.size()); ++index) {
    const BarricadePtr& barricade = barricades[index];
    const Ref<FieldBarricadeSquare>& square = fieldBarricades[index];
    square->SetFieldObject(InstantiateObject(&InGameResourceContainer::GetBarricade, barricade->AssetBundleId,
                                             "Barricade Model", *square));
    StandOnCell(*square, barricade->Position, barricade->Size);
    table[barricade->Id] = square;
  }
}

Ref<FieldBarricadeSquare> BarricadeBoardView::GetBarricade(const BarricadePtr& barricade) const {
  return barricade ? table.Get(barricade->Id) : nullptr;
}

void CBallActiveBoard::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(activeCBallEffects);
}

// Each effect's cell follows from its index alone, so the order of the bound list must match
// CellOfIndex. The positions are set only here; Play and Stop merely show and hide.
void CBallActiveBoard::Initialize() {
  for (size_t index = 0; index < activeCBallEffects.size(); ++index) {
    const PuzzleBoardPoint cell = CellOfIndex(index);
    activeCBallEffects[index]->SetLocalPosition(PuzzleUtility::PointToVector3(cell));
    activeCBallEffects[index]->Name = Format("ActiveCBallEffect({0},{1})", cell.X, cell.Y);
  }
  // Leaves the glow dark until Play is called, whatever state the layout gave the effects.
  Stop();
}

void CBallActiveBoard::SetEffects(bool shown) {
  for (const Ref<Node>& effect : activeCBallEffects) effect->SetActive(shown);
}

}  // namespace Vantle
