// Where everything stands at the start of a wave. The server sends it as JSON, whose keys are the field names.
#pragma once

#include <memory>
#include <vector>

#include "base/fields.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

// Holds what the layout entries below have in common. Each derived type names id, x and y in its
// own VANTLE_FIELDS list, so a field added here has to be named there as well.
struct LayoutInformationBase {
  // One zero coordinate is enough for the cell to count as missing: (3, 0) gives false, so row 0
  // and column 0 cannot be given.
  bool HasCell() const { return x != 0 && y != 0; }
  // Makes no check of its own and gives (0, 0) when nothing was sent, so ask HasCell first.
  PuzzleBoardPoint Cell() const { return {x, y}; }

  int id = 0;
  int x = 0;  // The top-left cell; 0 means that none is given.
  int y = 0;
};

struct PlayerLayoutInformation : LayoutInformationBase {
  VANTLE_FIELDS(id, x, y)
};

struct NonPlayerCharacterLayoutInformation : LayoutInformationBase {
  int areaWaveEnemyId = 0;
  int enemyId = 0;
  int level = 0;
  VANTLE_FIELDS(id, x, y, areaWaveEnemyId, enemyId, level)
};

struct EnemyLayoutInformation : LayoutInformationBase {
  int areaWaveEnemyId = 0;
  int enemyId = 0;
  int level = 0;
  VANTLE_FIELDS(id, x, y, areaWaveEnemyId, enemyId, level)
};

struct GimmickLayoutInformation : LayoutInformationBase {
  int gimmickId = 0;
  VANTLE_FIELDS(id, x, y, gimmickId)
};

struct ItemLayoutInformation : LayoutInformationBase {
  int itemId = 0;
  VANTLE_FIELDS(id, x, y, itemId)
};

struct BarricadeLayoutInformation : LayoutInformationBase {
  int barricadeId = 0;
  VANTLE_FIELDS(id, x, y, barricadeId)
};

struct FieldLayoutInformation {
  // Null until a player is read in, while the lists below start empty.
  std::shared_ptr<PlayerLayoutInformation> player;
  std::vector<EnemyLayoutInformation> enemies;
  std::vector<GimmickLayoutInformation> gimmicks;
  std::vector<ItemLayoutInformation> items;
  std::vector<BarricadeLayoutInformation> barricades;
  std::vector<NonPlayerCharacterLayoutInformation> nonPlayerCharacters;
  VANTLE_FIELDS(player, enemies, gimmicks, items, barricades, nonPlayerCharacters)
};

// Layout ids: the player 1, NPCs from 10, enemies from 100, gimmicks from 200, items from 300, barricades from 400.
class FieldLayoutIdSpecification {
 public:
  static constexpr int PlayerLayoutId = 1;
  // Has room for one digit: index 0 gives 10 and index 9 gives 19.
  static constexpr const char* NPCLayoutIdFormat = "1{0}";
  // D2 pads the index to two digits, so index 7 gives 107. Unpadded it would give 17, which is an
  // NPC's id.
  static constexpr const char* EnemyLayoutIdFormat = "1{0:D2}";
  static constexpr const char* GimmickLayoutIdFormat = "2{0:D2}";
  static constexpr const char* ItemLayoutIdFormat = "3{0:D2}";
  static constexpr const char* BarricadeLayoutIdFormat = "4{0:D2}";

  int CreatePlayerLayoutId() const { return PlayerLayoutId; }
  int CreateNPCLayoutId(int npcIndex) const;
  int CreateEnemyLayoutId(int enemyIndex) const;
  int CreateGimmickLayoutId(int gimmickIndex) const;
  int CreateItemLayoutId(int itemIndex) const;
  int CreateBarricadeLayoutId(int barricadeIndex) const;
};

}  // namespace Vantle
