/*
 * Builds the numeric layout id of a field object by formatting its index into the text pattern of
 * its kind and parsing the result, so gimmick index 7 becomes "207" and then 207.
 */
#include "battle/rules/field/field_layout.h"

#include <string>

#include "base/format.h"
#include "base/require.h"

namespace Vantle {
namespace {

int LayoutId(const char* format, const char* indexName, int index, int limit) {
  // The limit keeps the kinds apart: NPC index 10 would be formatted as 110, which is the id of
  // enemy index 10.
  Require(index >= 0 && index < limit, Format("使用できないインデックス {0}={1}", indexName, index));
  return std::stoi(Format(format, index));
}

}  // namespace

int FieldLayoutIdSpecification::CreateNPCLayoutId(int npcIndex) const {
  return LayoutId(NPCLayoutIdFormat, "npcIndex", npcIndex, 10);
}

int FieldLayoutIdSpecification::CreateEnemyLayoutId(int enemyIndex) const {
  return LayoutId(EnemyLayoutIdFormat, "enemyIndex", enemyIndex, 100);
}

int FieldLayoutIdSpecification::CreateGimmickLayoutId(int gimmickIndex) const {
  return LayoutId(GimmickLayoutIdFormat, "gimmickIndex", gimmickIndex, 100);
}

int FieldLayoutIdSpecification::CreateItemLayoutId(int itemIndex) const {
  return LayoutId(ItemLayoutIdFormat, "itemIndex", itemIndex, 100);
}

int FieldLayoutIdSpecification::CreateBarricadeLayoutId(int barricadeIndex) const {
  return LayoutId(BarricadeLayoutIdFormat, "barricadeIndex", barricadeIndex, 100);
}

}  // namespace Vantle
