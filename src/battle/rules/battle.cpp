/*
 * Makes an independent copy of a whole battle. Characters and blocks are reached from several
 * places, so one Copier remembers the copy of each and hands it out again at every later meeting.
 * Objects that belong to a single list are copied straight away without being remembered. Clone
 * runs it all through the same Copier, which is what keeps the battle, its field, its board and
 * its targets pointing to the same copies.
 */
#include "battle/rules/battle.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"

namespace Vantle {
namespace {

// Copies one level only: pointers inside the object still lead to the original's objects unless
// the caller replaces them. Null stays null.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& original) {
  return original ? std::make_shared<T>(*original) : nullptr;
}

// Keeps length, order and null entries. The same pointer listed twice would become two copies, so
// use Copier for shared objects.
template <class T>
std::vector<std::shared_ptr<T>> CopiesOf(const std::vector<std::shared_ptr<T>>& originals) {
  std::vector<std::shared_ptr<T>> copies;
  copies.reserve(originals.size());
  for (const auto& original : originals) copies.push_back(CopyOf(original));
  return copies;
}

// The copy made of each original, in a table with open addressing: a battle's copy is made at every phase, and a node
// for each entry would cost more than the copies themselves.
template <class T>
class Copies {
 public:
  // The size must be a power of two, since Find uses size minus one as a mask. 20 expected entries
  // give 40, rounded up to 64; 3 give the minimum of 16.
  explicit Copies(std::size_t expected) : slots(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {}

  // Null until the caller has made it. Good until the next call.
  std::shared_ptr<T>& Of(const T* original) {
    // Keeps the table at most half full, so Find always meets an empty slot and ends. With 16
    // slots the eighth entry still fits, and a call after it doubles the table to 32.
    if ((used + 1) * 2 > slots.size()) Grow();
    Slot& slot = Find(original);
    // Null marks an empty slot, so a null original must never be passed in; Copier returns before
    // that.
    if (slot.first == nullptr) {
      slot.first = original;
      ++used;
    }
    return slot.second;
  }

 private:
  using Slot = std::pair<const T*, std::shared_ptr<T>>;

  Slot& Find(const T* original) {
    const std::size_t mask = slots.size() - 1;
    // The lowest bits of aligned addresses hardly differ, so they are dropped: 0x1000 and 0x1010
    // start at slots 0 and 1 of 16.
    std::size_t index = (reinterpret_cast<std::uintptr_t>(original) >> 4) & mask;
    while (slots[index].first != nullptr && slots[index].first != original) index = (index + 1) & mask;
    return slots[index];
  }

  // Every entry has to be placed again, because its slot depends on the mask, which changes with
  // the size.
  void Grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    for (auto& slot : old) {
      if (slot.first != nullptr) Find(slot.first) = std::move(slot);
    }
  }

  std::vector<Slot> slots;
  std::size_t used = 0;
};

// Copies each of the objects that several parts of a battle point to once, so that two pointers to one object
// become two pointers to one copy. The rest belongs to one part alone and is copied with it.
class Copier {
 public:
  Copier(std::size_t characters, std::size_t blocks) : characterCopies(characters), blockCopies(blocks) {}

  CharacterPtr operator()(const CharacterPtr& original) {
    if (!original) return nullptr;
    auto& copy = characterCopies.Of(original.get());
    if (!copy) {
      // Still shares the last damage and the status effects with the original, hence the three
      // replacements below. None of them calls Of, so the reference stays good.
      copy = std::make_shared<InGameCharacterData>(*original);
      copy->LastAttackedDamage = CopyOf(original->LastAttackedDamage);
      copy->StatusBuffers = CopiesOf(original->StatusBuffers);
      copy->StatusAilments = CopiesOf(original->StatusAilments);
    }
    return copy;
  }

  BlockPtr operator()(const BlockPtr& original) {
    if (!original) return nullptr;
    auto& copy = blockCopies.Of(original.get());
    if (!copy) copy = std::make_shared<PuzzleBlock>(*original);
    return copy;
  }

  template <class T>
  std::vector<std::shared_ptr<T>> operator()(const std::vector<std::shared_ptr<T>>& originals) {
    std::vector<std::shared_ptr<T>> list;
    list.reserve(originals.size());
    for (const auto& original : originals) list.push_back((*this)(original));
    return list;
  }

  // Starts from a plain copy and replaces each pointer. The characters go through the Copier, so
  // an enemy already copied for the battle is the same object here.
  FieldPtr Field(const PuzzleField& original) {
    auto copy = std::make_shared<PuzzleField>(original);
    copy->PlayerCharacter = (*this)(original.PlayerCharacter);
    copy->Enemies = (*this)(original.Enemies);
    copy->NonPlayerCharacters = (*this)(original.NonPlayerCharacters);
    copy->Characters = (*this)(original.Characters);
    copy->FloorGimmicks = CopiesOf(original.FloorGimmicks);
    copy->BuildingGimmicks = CopiesOf(original.BuildingGimmicks);
    copy->WallGimmicks = CopiesOf(original.WallGimmicks);
    copy->Items = CopiesOf(original.Items);
    copy->Barricades = CopiesOf(original.Barricades);
    return copy;
  }

  BoardPtr Board(const PuzzleBoard& original) {
    return original.CopyWith([this](const BlockPtr& block) { return (*this)(block); });
  }

 private:
  Copies<InGameCharacterData> characterCopies;
  Copies<PuzzleBlock> blockCopies;
};

std::shared_ptr<InGameEntryTeam> CopyOfTeam(const InGameEntryTeam& original) {
  auto copy = std::make_shared<InGameEntryTeam>(original);
  copy->Members = CopiesOf(original.Members);
  copy->SupportMember = CopyOf(original.SupportMember);
  return copy;
}

}  // namespace

Battle Battle::Clone() const {
  const std::size_t characters = 1 + NonPlayerCharacters.size() + Enemies.size();
  // The counts only set the starting sizes; the tables grow if the field or the targets bring in
  // more.
  Copier copyOf(characters, Board ? Board->Blocks.size() + Board->UnusedBlocks.size() : 0);
  Battle copy;
  copy.Status = CopyOf(Status);
  copy.Statistics = CopyOf(Statistics);
  copy.Waves = Waves;
  copy.PlayerCharacter = copyOf(PlayerCharacter);
  copy.NonPlayerCharacters = copyOf(NonPlayerCharacters);
  copy.Enemies = copyOf(Enemies);
  if (Field) copy.Field = copyOf.Field(*Field);
  if (Board) copy.Board = copyOf.Board(*Board);
  if (Team) copy.Team = CopyOfTeam(*Team);
  copy.TargetsByBlock.reserve(TargetsByBlock.size());
  // The keys are pointers, so the map is built anew from the copied blocks; the original keys
  // would not match the blocks on the new board.
  for (const auto& [block, targets] : TargetsByBlock) copy.TargetsByBlock.emplace(copyOf(block), copyOf(targets));
  copy.StageEffects = StageEffects;
  copy.ReservedBlocks = ReservedBlocks;
  // Copied as a value, so the clone draws on from the same state without advancing the original's
  // generator.
  copy.Random = Random;
  return copy;
}

}  // namespace Vantle
