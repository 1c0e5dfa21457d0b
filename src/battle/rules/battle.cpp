#include "battle/rules/battle.h"

#include "base/static_store.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"

namespace Vantle {
namespace {

StaticStore<Battle> runningBattle;

// Copies each object once, so that two pointers to one object become two pointers to one copy.
class Copier {
 public:
  template <class T>
  std::shared_ptr<T> operator()(const std::shared_ptr<T>& original) {
    if (!original) return nullptr;
    auto& copy = copies[original.get()];
    if (!copy) copy = Fresh(*original);
    return std::static_pointer_cast<T>(copy);
  }

  template <class T>
  std::vector<std::shared_ptr<T>> operator()(const std::vector<std::shared_ptr<T>>& originals) {
    std::vector<std::shared_ptr<T>> list;
    list.reserve(originals.size());
    for (const auto& original : originals) list.push_back((*this)(original));
    return list;
  }

 private:
  template <class T>
  std::shared_ptr<T> Fresh(const T& original) {
    return std::make_shared<T>(original);
  }

  std::shared_ptr<InGameCharacterData> Fresh(const InGameCharacterData& original) {
    auto copy = std::make_shared<InGameCharacterData>(original);
    copy->LastAttackedDamage = (*this)(original.LastAttackedDamage);
    copy->StatusBuffers = (*this)(original.StatusBuffers);
    copy->StatusAilments = (*this)(original.StatusAilments);
    return copy;
  }

  std::shared_ptr<PuzzleField> Fresh(const PuzzleField& original) {
    auto copy = std::make_shared<PuzzleField>(original);
    copy->PlayerCharacter = (*this)(original.PlayerCharacter);
    copy->Enemies = (*this)(original.Enemies);
    copy->NonPlayerCharacters = (*this)(original.NonPlayerCharacters);
    copy->Characters = (*this)(original.Characters);
    copy->FloorGimmicks = (*this)(original.FloorGimmicks);
    copy->BuildingGimmicks = (*this)(original.BuildingGimmicks);
    copy->WallGimmicks = (*this)(original.WallGimmicks);
    copy->Items = (*this)(original.Items);
    copy->Barricades = (*this)(original.Barricades);
    return copy;
  }

  std::shared_ptr<PuzzleBoard> Fresh(const PuzzleBoard& original) {
    return original.CopyWith([this](const BlockPtr& block) { return (*this)(block); });
  }

  std::shared_ptr<InGameEntryTeam> Fresh(const InGameEntryTeam& original) {
    auto copy = std::make_shared<InGameEntryTeam>(original);
    copy->Members = (*this)(original.Members);
    copy->SupportMember = (*this)(original.SupportMember);
    return copy;
  }

  std::unordered_map<const void*, std::shared_ptr<void>> copies;
};

}  // namespace

Battle& RunningBattle() { return *runningBattle; }

Battle Battle::Clone() const {
  Copier copyOf;
  Battle copy;
  copy.Status = Status ? std::make_shared<InGameStatus>(*Status) : nullptr;
  copy.Statistics = Statistics ? std::make_shared<InGameStatistics>(*Statistics) : nullptr;
  copy.Waves = Waves;
  copy.PlayerCharacter = copyOf(PlayerCharacter);
  copy.NonPlayerCharacters = copyOf(NonPlayerCharacters);
  copy.Enemies = copyOf(Enemies);
  copy.Field = copyOf(Field);
  copy.Board = copyOf(Board);
  copy.Team = copyOf(Team);
  for (const auto& [block, targets] : TargetsByBlock) copy.TargetsByBlock.emplace(copyOf(block), copyOf(targets));
  copy.StageEffects = StageEffects;
  copy.Random = Random;
  return copy;
}

}  // namespace Vantle
