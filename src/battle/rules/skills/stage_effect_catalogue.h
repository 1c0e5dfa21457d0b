// The presentation steps (cut-ins, screen effects, motions) of the skills and gimmicks of a battle.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "battle/rules/battle_types.h"

namespace Vantle {

struct MasterSkillEffectDto;

enum class SkillStageEffectType : int {
  None = 0,
  CharacterCutIn = 1,
  EquipmentCutIn = 2,
  FullScreen = 3,
  CharacterCenter = 4,
  Target = 5,
  Pattern = 6,
  SkillMotion = 7,
  AttackMotion = 8,
  SkillMotion2 = 9,
};

// Delays by row offset, then column offset, from the firing cell.
using SkillEffectTimingTable = std::map<int, std::map<int, float>>;

// The JSON text of a master timing row: every offset that two board cells can have, row by row.
struct SkillEffectTimingData {
  static constexpr int MaxColumnOffset = 6;
  static constexpr int MaxRowOffset = 8;
  static constexpr int ValueCount = (2 * MaxColumnOffset + 1) * (2 * MaxRowOffset + 1);

  // None, with an error in the log, unless the array has exactly ValueCount values.
  std::optional<SkillEffectTimingTable> CreateTable() const;

  std::optional<std::vector<float>> array = std::vector<float>();
  VANTLE_FIELDS(array)
};

class InGameSkillStageEffectData {
 public:
  InGameSkillStageEffectData() = default;
  InGameSkillStageEffectData(const MasterSkillEffectDto& dto, std::optional<SkillEffectTimingTable> timings);

  // The delay for the cell `x` columns and `y` rows from the firing cell. 0 plays nothing there,
  // and is also the answer of a step without a timing table.
  float GetTiming(int x, int y) const;

  int Id = 0;
  int GroupId = 0;
  SkillStageEffectType Type = SkillStageEffectType::None;
  float StartTime = 0.0f;
  int PrefabAssetBundleId = 0;
  int SoundId = 0;

 private:
  std::optional<SkillEffectTimingTable> table;
};

using StageEffectList = std::vector<std::shared_ptr<InGameSkillStageEffectData>>;

class InGameSkillStageEffectFactory {
 public:
  std::shared_ptr<InGameSkillStageEffectData> Create(int effectId) const;
};

// The stage effects of a battle, filled when it is set up.
class InGameSkillStageEffectRepository {
 public:
  explicit InGameSkillStageEffectRepository(Battle& battle) : battle(&battle) {}

  void Set(std::shared_ptr<InGameSkillStageEffectData> effect) const;
  std::shared_ptr<InGameSkillStageEffectData> Find(int id) const;
  StageEffectList FindByGroupId(int groupId) const;
  bool Exist(int id) const { return Find(id) != nullptr; }
  const StageEffectList& All() const;
  void Clear() const;

 private:
  Battle* battle;
};

// Those of one group, in the order of the battle's list.
StageEffectList StageEffectsOfGroup(const StageEffectList& effects, int groupId);

}  // namespace Vantle
