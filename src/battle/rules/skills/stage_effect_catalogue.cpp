/*
 * Turns master rows into presentation steps and keeps them in the battle. The factory finds a
 * step's row, loads its optional timing table and builds a new object, which joins the battle only
 * when it is passed to the repository's Set. The repository holds no list of its own, so all
 * repositories on one battle see the same steps. A missing row fails a Require, while unreadable
 * timings are logged and leave the step without a table.
 */
#include "battle/rules/skills/stage_effect_catalogue.h"

#include <algorithm>

#include "base/codec/json.h"
#include "base/codec/value.h"
#include "base/format.h"
#include "base/log.h"
#include "base/require.h"
#include "battle/rules/battle.h"
#include "data/master/skill_repositories.h"
#include "data/wire/master/skill_records.h"

namespace Vantle {
namespace {

std::optional<SkillEffectTimingTable> LoadTimingTable(int timingId) {
  // Must come before the lookup: an ID below 1 means a step without timings, and would otherwise
  // fail the Require below.
  if (timingId < 1) return std::nullopt;
  const auto row = MasterSkillEffectTimeRepository::GetInstance()->Find(timingId);
  Require(row != nullptr, Format("Not Found SkillEffectTime:{0}", timingId));
  if (row->timing.empty()) return std::nullopt;
  try {
    const auto timing = FromJson<std::optional<SkillEffectTimingData>>(row->timing);
    return timing ? timing->CreateTable() : std::nullopt;
  } catch (const DecodeError& error) {
    // A step without its timings only looks poorer; it must not keep the battle from starting.
    Log::Error("Unreadable SkillEffectTime:{0} {1}", timingId, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<SkillEffectTimingTable> SkillEffectTimingData::CreateTable() const {
  if (!array) {
    Log::Error("array is null");
    return std::nullopt;
  }
  // The loops below advance the iterator without checking for the end, so the count must match
  // exactly: 13 columns times 17 rows, 221 values. An empty array is rejected here too.
  if (std::ssize(*array) != ValueCount) {
    Log::Error("array:{0}/{1}", static_cast<int>(array->size()), ValueCount);
    return std::nullopt;
  }
  SkillEffectTimingTable table;
  auto delay = array->begin();
  // Values run from the top left offset, so an offset's index is (row + 8) * 13 + (column + 6).
  // Row 0, column 0 is index 110, the middle value.
  for (int row = -MaxRowOffset; row <= MaxRowOffset; ++row) {
    for (int column = -MaxColumnOffset; column <= MaxColumnOffset; ++column) table[row][column] = *delay++;
  }
  return table;
}

// The category number is cast straight to the enum, so the enumerators must keep the numbers used
// in the master data.
InGameSkillStageEffectData::InGameSkillStageEffectData(const MasterSkillEffectDto& dto,
                                                       std::optional<SkillEffectTimingTable> timings)
    : Id(dto.id),
      GroupId(dto.effectGroupId),
      Type(static_cast<SkillStageEffectType>(dto.effectCategoryId)),
      StartTime(static_cast<float>(dto.startTime)),
      PrefabAssetBundleId(dto.assetbundleId),
      SoundId(dto.soundId),
      table(std::move(timings)) {}

// The table is keyed by row first, hence y before x: GetTiming(1, -2) reads row -2, column 1,
// which was value 85 of the array. With a table, an offset beyond 6 columns or 8 rows makes at()
// throw.
float InGameSkillStageEffectData::GetTiming(int x, int y) const { return table ? table->at(y).at(x) : 0.0f; }

std::shared_ptr<InGameSkillStageEffectData> InGameSkillStageEffectFactory::Create(int effectId) const {
  const auto dto = MasterSkillEffectRepository::GetInstance()->Find(effectId);
  Require(dto != nullptr, Format("Not Found SkillEffect:{0}", effectId));
  return std::make_shared<InGameSkillStageEffectData>(*dto, LoadTimingTable(dto->timingId));
}

void InGameSkillStageEffectRepository::Set(std::shared_ptr<InGameSkillStageEffectData> effect) const {
  // Duplicates are not checked for; if two steps share an ID, Find returns the one added first.
  battle->StageEffects.push_back(std::move(effect));
}

std::shared_ptr<InGameSkillStageEffectData> InGameSkillStageEffectRepository::Find(int id) const {
  // Id is read through each pointer passed on the way, so the list must not hold null.
  const auto found = std::ranges::find(All(), id, &InGameSkillStageEffectData::Id);
  return found == All().end() ? nullptr : *found;
}

StageEffectList StageEffectsOfGroup(const StageEffectList& effects, int groupId) {
  // Copies the pointers, not the steps: the result is a separate list, but its steps are shared
  // with the battle. An unknown group gives an empty list.
  StageEffectList group = effects;
  std::erase_if(group, [&](const auto& effect) { return effect->GroupId != groupId; });
  return group;
}

StageEffectList InGameSkillStageEffectRepository::FindByGroupId(int groupId) const {
  return StageEffectsOfGroup(All(), groupId);
}

// Refers to the battle's own list, so Set and Clear can invalidate iterators taken from it.
const StageEffectList& InGameSkillStageEffectRepository::All() const { return battle->StageEffects; }

void InGameSkillStageEffectRepository::Clear() const { battle->StageEffects.clear(); }

}  // namespace Vantle
