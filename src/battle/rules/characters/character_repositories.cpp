/*
 * Keeps the battle's characters inside the Battle object that each repository points to: one slot
 * for the player and a list each for NPCs and enemies. The repositories hold no characters
 * themselves, so two of them built on the same Battle see each other's changes. Setting the player
 * replaces the previous one, while setting an NPC or enemy appends to its list.
 */
#include "battle/rules/characters/character_repositories.h"

#include <utility>

#include "battle/rules/battle.h"
#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {
namespace {

// The first match wins, so of two characters sharing an id the later one is never found. An
// unknown id gives null. Entries are dereferenced unchecked, so the list must not hold null.
CharacterPtr FindCharacterById(const CharacterList& characters, int id) {
  for (const auto& character : characters) {
    if (character->Id == id) return character;
  }
  return nullptr;
}

}  // namespace

void InGamePlayerCharacterRepository::Set(CharacterPtr character) { battle->PlayerCharacter = std::move(character); }

CharacterPtr InGamePlayerCharacterRepository::PlayerCharacter() const { return battle->PlayerCharacter; }

void InGamePlayerCharacterRepository::Clear() { battle->PlayerCharacter = nullptr; }

void InGameNonPlayerCharacterRepository::Set(CharacterPtr character) {
  battle->NonPlayerCharacters.push_back(std::move(character));
}

CharacterPtr InGameNonPlayerCharacterRepository::Find(int id) const { return FindCharacterById(All(), id); }

const CharacterList& InGameNonPlayerCharacterRepository::All() const { return battle->NonPlayerCharacters; }

void InGameNonPlayerCharacterRepository::Clear() { battle->NonPlayerCharacters.clear(); }

void InGameEnemyCharacterRepository::Set(CharacterPtr character) { battle->Enemies.push_back(std::move(character)); }

CharacterPtr InGameEnemyCharacterRepository::Find(int id) const { return FindCharacterById(All(), id); }

// Filters a copy, so the battle's own list keeps its enemies of the other waves.
CharacterList InGameEnemyCharacterRepository::FindByWaveId(int waveId) const {
  CharacterList enemies = All();
  std::erase_if(enemies, [waveId](const CharacterPtr& enemy) { return enemy->WaveId != waveId; });
  return enemies;
}

const CharacterList& InGameEnemyCharacterRepository::All() const { return battle->Enemies; }

void InGameEnemyCharacterRepository::Clear() { battle->Enemies.clear(); }

}  // namespace Vantle
