// The pools of squares for gimmicks, items and barricades, and the glow on every cell while the C-Ball runs.
// An object beyond its pool's size is not shown, and its getter answers with an empty reference. Each pool finds an
// object's square by the object's id, which a battle put back from a copy keeps.
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "battle/rules/battle_types.h"
#include "battle/view/field/field_object_squares.h"

namespace Vantle {

class GimmickBoardView : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize() { ResetGimmicks(); }
  void ResetGimmicks();
  // On the first squares; on the free ones.
  void SetGimmicks(const GimmickList& gimmicks);
  void AddGimmicks(const GimmickList& gimmicks);
  Ref<FieldGimmickSquare> GetEmptySquare() const;
  Ref<FieldGimmickSquare> GetGimmick(const GimmickPtr& gimmick) const;
  // Frees the square, but leaves it as it is shown.
  void RemoveGimmick(const GimmickPtr& gimmick);

 private:
  void Place(const GimmickPtr& gimmick, const Ref<FieldGimmickSquare>& square);

  std::vector<Ref<FieldGimmickSquare>> fieldGimmicks;
  OrderedMap<int, Ref<FieldGimmickSquare>> table;
};

class FieldItemBoardView : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize() { SetItems({}); }
  void SetItems(const FieldItemList& items);
  Ref<FieldItemSquare> GetFieldItem(const FieldItemPtr& item) const;

 private:
  std::vector<Ref<FieldItemSquare>> fieldItems;
  OrderedMap<int, Ref<FieldItemSquare>> table;
};

class BarricadeBoardView : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize() { SetBarricades({}); }
  void SetBarricades(const BarricadeList& barricades);
  Ref<FieldBarricadeSquare> GetBarricade(const BarricadePtr& barricade) const;

 private:
  std::vector<Ref<FieldBarricadeSquare>> fieldBarricades;
  OrderedMap<int, Ref<FieldBarricadeSquare>> table;
};

class CBallActiveBoard : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize();
  void Play() { SetEffects(true); }
  void Stop() { SetEffects(false); }

 private:
  void SetEffects(bool shown);

  std::vector<Ref<Node>> activeCBallEffects;
};

}  // namespace Vantle
